/// @file
/// The modern layer's event loop: input as events to components and to the program, timers on
/// the PC's clock, work posted from other threads, and ways to join another loop.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

#include <pickwell/event.h>

#pragma GCC visibility push(default)

namespace pickwell {

/// The loop of a program of the modern layer. It waits for input, timers and posted work
/// without waking up in between (an idle loop takes no CPU time), turns what arrives into
/// pickwell::Event values and offers each to its components, then to the program's handler.
///
/// One loop runs on one thread, the one that uses the screen and the menus; only post(),
/// request_redraw() and quit_from_any_thread() may be called from others, while the loop
/// exists (join the threads that post before it goes). One loop at a time may exist in a
/// program, made once the host is installed.
///
/// run() is the simple case. A program with a loop of its own calls step() in it; another
/// event loop polls descriptor() and calls step() with no wait when it is ready, and at the
/// latest after time_until_due().
class EventLoop {
  public:
    /// Times on the PC's clock, which tests may replace.
    using Duration = std::chrono::milliseconds;
    /// What start_timer() returns; never 0.
    using TimerId = unsigned long;

    EventLoop();
    /// Stops the timers, drops posted work that has not run and gives Ctrl-C back its ending.
    ~EventLoop();
    EventLoop(const EventLoop&) = delete;
    EventLoop& operator=(const EventLoop&) = delete;

    /// Puts `component` on top: it is offered events before those added earlier. A component
    /// is in one loop at most; adding it again moves it to the top.
    void add(Component& component);
    /// Takes `component` out; nothing happens if it is not in.
    void remove(Component& component);
    /// Gets the events that no component takes.
    void on_event(std::function<void(const Event&)> handler);
    /// Called on the loop's thread after request_redraw(), before the screen is shown.
    void on_redraw(std::function<void()> handler);

    /// A timer that fires once, `after` from now on the PC's clock; with repeat it fires every
    /// `after` (its next time counted from when it was due, so it does not drift). It calls
    /// `action` when it has one and is otherwise delivered as pickwell::TimerFired. Timers
    /// due at the same time fire in the order they were started. Throws std::invalid_argument
    /// for a repeating timer of no time.
    TimerId start_timer(Duration after, bool repeat = false, std::function<void()> action = {});
    /// Stops a timer; nothing happens for one that has fired its last or is unknown.
    void stop_timer(TimerId id);
    /// The time until the loop must step again: the next timer, or when the host asked to look
    /// again (a lone Esc becomes the Esc key after a pause); zero when that is now or work is
    /// posted, none when nothing is due.
    std::optional<Duration> time_until_due() const;

    /// Runs `work` on the loop's thread as soon as it can, waking the loop if it waits. Safe
    /// from any thread; posts from one thread run in the order posted.
    void post(std::function<void()> work);
    /// Asks the loop to call the redraw handler and show the screen, waking it if it waits.
    /// Safe from any thread; requests that arrive before it runs count as one.
    void request_redraw();

    /// Makes Ctrl-C a pickwell::QuitRequest event (true) instead of the ending of the program
    /// (false, as it is unless asked).
    void take_quit_requests(bool take);

    /// Handles events until quit(). The screen is shown before each wait.
    void run();
    /// Makes run() return once the present event has been handled.
    void quit();
    /// Whether quit() was called and run() has not begun again: a modal dialog ends then.
    bool quitting() const;
    /// Makes the present step() return once the present event has been handled; input that
    /// it has read already waits for the next step. A modal dialog, which steps the loop
    /// until it closes, calls it when it closes, so that what follows goes to whoever is on
    /// top then, in order.
    void end_step();
    /// quit(), from any thread.
    void quit_from_any_thread();

    /// Handles what is there now: posted work, due timers, a new size of the screen and
    /// input; if there is nothing, waits for something until `max_wait` has passed on the
    /// PC's clock (none: without bound). Returns whether it handled anything.
    bool step(std::optional<Duration> max_wait = Duration::zero());
    /// A descriptor for another event loop to poll for reading: it is ready when posted work
    /// or a redraw request waits and, on Linux, when the terminal has input. Handle it with
    /// step() (no wait).
    int descriptor() const;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace pickwell

#pragma GCC visibility pop
