#include <pickwell/event_loop.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <deque>
#include <map>
#include <mutex>
#include <stdexcept>
#include <utility>
#include <vector>

#include <pickwell/conio.h>
#include <pickwell/ctrl_c.h>
#include <pickwell/input_wake.h>

#include "console/machine.h"
#include "library/modern/input_reader.h"

namespace pickwell {

namespace {

using TimePoint = console::PcClock::time_point;

// The most input queries that one step makes.
constexpr int kQueriesPerStep = 64;

struct Timer {
    TimePoint due;
    EventLoop::Duration period;  // zero for a timer that fires once
    std::function<void()> action;
};

// The size of the PC's screen in its present text mode.
Resize screen_size() {
    text_info screen{};
    gettextinfo(&screen);
    return Resize{screen.screenwidth, screen.screenheight};
}

}  // namespace

struct EventLoop::Impl {
    std::vector<Component*> components;  // the top one last
    std::array<Component*, 3> grabs{};   // the component that took each button's press
    std::function<void(const Event&)> handler;
    std::function<void()> redraw;
    std::map<TimerId, Timer> timers;
    TimerId last_timer = 0;
    modern::InputReader input;
    Resize size = screen_size();
    bool quit_requests = false;
    bool quitting = false;
    bool ending_step = false;  // end_step() was called during this step
    std::deque<Event> queued;  // events read and not yet handled
    bool pointer_shown = false;

    // What other threads hand over.
    std::mutex mutex;
    std::deque<std::function<void()>> posted;
    std::atomic<bool> redraw_asked{false};
    std::atomic<bool> quit_asked{false};

    bool contains(const Component* c) const {
        return std::find(components.begin(), components.end(), c) != components.end();
    }

    void dispatch(const Event& event) {
        // The release of a button goes where its press went.
        if (const auto* release = std::get_if<MouseRelease>(&event)) {
            Component* const owner = std::exchange(grabs[index(release->button)], nullptr);
            if (owner != nullptr && contains(owner)) {
                owner->handle(event);
                return;
            }
        }
        // A component may add, remove or destroy components (itself too) while it handles it.
        const std::vector<Component*> offered = components;
        for (auto it = offered.rbegin(); it != offered.rend(); ++it) {
            if (!contains(*it)) continue;
            Component* const c = *it;
            if (!c->handle(event)) continue;
            if (const auto* press = std::get_if<MousePress>(&event))
                grabs[index(press->button)] = c;
            return;
        }
        if (handler) handler(event);
    }

    static std::size_t index(MouseButton b) { return static_cast<std::size_t>(b); }

    void tell_waiting(bool before) {
        const std::vector<Component*> told = components;
        for (auto it = told.rbegin(); it != told.rend(); ++it)
            if (contains(*it)) (*it)->waiting(before);
    }

    // The timer due first (the earliest started among those due at once), if any.
    std::map<TimerId, Timer>::iterator first_due() {
        return std::min_element(timers.begin(), timers.end(), [](const auto& a, const auto& b) {
            return a.second.due < b.second.due ||
                   (a.second.due == b.second.due && a.first < b.first);
        });
    }

    bool fire_due_timers() {
        bool fired = false;
        const TimePoint now = console::machine().clock().now();
        for (auto it = first_due(); it != timers.end() && it->second.due <= now; it = first_due()) {
            const TimerId id = it->first;
            std::function<void()> action = it->second.action;
            if (it->second.period == Duration::zero()) {
                timers.erase(it);
            } else {
                // The next time is counted from when this one was due; times missed are skipped.
                Timer& t = it->second;
                do
                    t.due += t.period;
                while (t.due <= now);
            }
            fired = true;
            if (action)
                action();
            else
                dispatch(TimerFired{id});
            if (quitting) break;
        }
        return fired;
    }

    bool run_posted() {
        if (!console::take_input_wake()) return false;
        std::deque<std::function<void()>> work;
        {
            const std::lock_guard lock(mutex);
            work.swap(posted);
        }
        for (auto& w : work)
            w();
        if (redraw_asked.exchange(false) && redraw) redraw();
        if (quit_asked.exchange(false)) quitting = true;
        return true;
    }

    bool notice_resize() {
        const Resize now = screen_size();
        if (now.columns == size.columns && now.rows == size.rows) return false;
        size = now;
        dispatch(now);
        return true;
    }

    // Posted work, due timers, a new size: what is there without asking for input.
    bool run_pending() {
        bool handled = run_posted();
        if (!quitting) handled = fire_due_timers() || handled;
        if (!quitting) handled = notice_resize() || handled;
        return handled;
    }

    void show_pointer() {
        console::MouseDriver& driver = console::machine().mouse_driver();
        if (pointer_shown || driver.pointer_shown()) return;
        pointer_shown = true;
        REGS in{}, out{};
        in.x.ax = 0x01;
        driver.call(in, out, SREGS{});
    }

    // The time that a wait for input ends at, on the PC's clock: the next timer, or `max_wait`
    // from now if sooner; none for a wait without bound.
    std::optional<TimePoint> wait_end(std::optional<Duration> max_wait) {
        std::optional<TimePoint> end;
        if (max_wait) end = console::machine().clock().now() + *max_wait;
        if (const auto it = first_due(); it != timers.end())
            end = end ? std::min(*end, it->second.due) : it->second.due;
        return end;
    }

    // Hands out the events read and not yet handled, in order, until a step is to end. A
    // handler may step the loop itself (a modal dialog), which takes the next of them.
    bool dispatch_queued() {
        bool any = false;
        while (!queued.empty() && !ending_step) {
            const Event e = queued.front();
            queued.pop_front();
            dispatch(e);
            any = true;
        }
        return any;
    }

    // The input queries of a step; the first waits, when `may_wait`, until the next timer or
    // `max_wait`. Whether any event came.
    bool take_input(std::optional<Duration> max_wait, bool may_wait) {
        console::Machine& m = console::machine();
        bool handled = false;
        show_pointer();
        const std::optional<TimePoint> end = may_wait ? wait_end(max_wait) : m.clock().now();
        std::vector<Event> events;
        // The first query may wait; the host's further events, already there, are taken too
        // (up to a limit, so that a flood cannot hold the loop), since another loop that polls
        // the descriptor sees only what the host has not read yet.
        for (int query = 0; query < kQueriesPerStep && !quitting && !ending_step; ++query) {
            input.before_query();
            tell_waiting(true);
            const bool arrived = m.wait_for_input(query == 0 ? end : m.clock().now());
            tell_waiting(false);
            input.take(events);
            queued.insert(queued.end(), events.begin(), events.end());
            dispatch_queued();
            if (!arrived && events.empty()) break;
            handled = true;
            events.clear();
        }
        return handled;
    }
};

Component::~Component() {
    if (loop_ != nullptr) loop_->remove(*this);
}

void Component::raise() {
    if (loop_ != nullptr) loop_->add(*this);
}

EventLoop::EventLoop() : impl_(std::make_unique<Impl>()) {
    console::take_input_wake();  // a wake from before the loop is none of its business
}

EventLoop::~EventLoop() {
    for (Component* c : impl_->components)
        c->loop_ = nullptr;
    if (impl_->quit_requests) console::set_ctrl_c_ends_program(true);
}

void EventLoop::add(Component& component) {
    if (component.loop_ != nullptr) component.loop_->remove(component);
    component.loop_ = this;
    impl_->components.push_back(&component);
}

void EventLoop::remove(Component& component) {
    for (Component*& grab : impl_->grabs)
        if (grab == &component) grab = nullptr;
    auto& list = impl_->components;
    list.erase(std::remove(list.begin(), list.end(), &component), list.end());
    if (component.loop_ == this) component.loop_ = nullptr;
}

void EventLoop::on_event(std::function<void(const Event&)> handler) {
    impl_->handler = std::move(handler);
}

void EventLoop::on_redraw(std::function<void()> handler) {
    impl_->redraw = std::move(handler);
}

EventLoop::TimerId EventLoop::start_timer(Duration after, bool repeat,
                                          std::function<void()> action) {
    if (repeat && after <= Duration::zero())
        throw std::invalid_argument("a repeating timer needs a time above zero");
    const TimerId id = ++impl_->last_timer;
    const TimePoint now = console::machine().clock().now();
    impl_->timers.emplace(id, Timer{now + std::max(after, Duration::zero()),
                                    repeat ? after : Duration::zero(), std::move(action)});
    return id;
}

void EventLoop::stop_timer(TimerId id) {
    impl_->timers.erase(id);
}

std::optional<EventLoop::Duration> EventLoop::time_until_due() const {
    {
        const std::lock_guard lock(impl_->mutex);
        if (!impl_->posted.empty()) return Duration::zero();
    }
    std::optional<Duration> until;
    const auto no_later = [&until](auto left) {
        const Duration d = std::max(std::chrono::ceil<Duration>(left), Duration::zero());
        until = until ? std::min(*until, d) : d;
    };
    if (const auto it = impl_->first_due(); it != impl_->timers.end())
        no_later(it->second.due - console::machine().clock().now());
    if (const auto host = console::host_due()) no_later(*host - console::Deadline::Clock::now());
    return until;
}

void EventLoop::post(std::function<void()> work) {
    {
        const std::lock_guard lock(impl_->mutex);
        impl_->posted.push_back(std::move(work));
    }
    console::wake_input_wait();
}

void EventLoop::request_redraw() {
    impl_->redraw_asked = true;
    console::wake_input_wait();
}

void EventLoop::quit_from_any_thread() {
    impl_->quit_asked = true;
    console::wake_input_wait();
}

void EventLoop::take_quit_requests(bool take) {
    impl_->quit_requests = take;
    impl_->input.set_quit_requests(take);
    console::set_ctrl_c_ends_program(!take);
}

void EventLoop::run() {
    impl_->quitting = false;
    while (!impl_->quitting)
        step(std::nullopt);
}

void EventLoop::quit() {
    impl_->quitting = true;
}

bool EventLoop::quitting() const {
    return impl_->quitting;
}

void EventLoop::end_step() {
    impl_->ending_step = true;
}

bool EventLoop::step(std::optional<Duration> max_wait) {
    impl_->ending_step = false;
    const bool pending = impl_->run_pending();
    if (impl_->quitting) return pending;
    // Events that an earlier step read but left when it ended come first, without a wait.
    if (impl_->dispatch_queued()) return true;
    const bool may_wait = !pending && (!max_wait || *max_wait > Duration::zero());
    const bool input = impl_->take_input(max_wait, may_wait);
    const bool later = !impl_->quitting && impl_->run_pending();
    // The caller may wait next, in another loop: a frame held back for its pace is shown now.
    console::machine().present();
    return pending || input || later;
}

int EventLoop::descriptor() const {
    return console::ready_descriptor();
}

}  // namespace pickwell
