#include "console/timer_interrupt.h"

#include <signal.h>
#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdint>

#include <pickwell/pc_settings.h>

#ifndef sigev_notify_thread_id
#define sigev_notify_thread_id _sigev_un._tid
#endif

namespace pickwell::console {
namespace {

// Shared between the program's thread and its signal handler, on that same thread alone.
volatile sig_atomic_t calls_in_progress = 0;
volatile sig_atomic_t raising = 0;  // a tick's handler is running: later ticks wait for it
std::atomic<TimerInterrupt::Raise> current_raise{nullptr};

void raise_ticks(int ticks) {
    const TimerInterrupt::Raise raise = current_raise.load(std::memory_order_relaxed);
    if (raise == nullptr) return;
    raising = 1;
    for (int i = 0; i < ticks; ++i)
        raise();
    raising = 0;
}

}  // namespace

int timer_signal() {
    return SIGRTMIN + 4;
}

TimerInterrupt::~TimerInterrupt() {
    disarm();
}

Deadline::Clock::time_point TimerInterrupt::next_tick(Deadline::Clock::time_point now) const {
    if (!armed_) return now;
    const auto passed = now - armed_at_;
    return armed_at_ + (passed / kTimerTick + 1) * kTimerTick;
}

TimerInterrupt::Call::Call() {
    calls_in_progress = calls_in_progress + 1;
}

TimerInterrupt::Call::~Call() {
    calls_in_progress = calls_in_progress - 1;
    if (calls_in_progress == 0) run_held();
}

#ifdef __EMSCRIPTEN__

// The browser has no signals: the ticks that became due run where held ticks run.
namespace {
std::int64_t ticks_run = 0;
Deadline::Clock::time_point web_armed_at{};
}  // namespace

TimerInterrupt::TimerInterrupt(Raise raise) : raise_(raise) {}

void TimerInterrupt::arm() {
    if (armed_) return;
    armed_ = true;
    armed_at_ = web_armed_at = Deadline::Clock::now();
    ticks_run = 0;
    current_raise.store(raise_);
}

void TimerInterrupt::disarm() {
    armed_ = false;
    current_raise.store(nullptr);
}

void TimerInterrupt::run_held() {
    if (raising || current_raise.load() == nullptr) return;
    const std::int64_t due = (Deadline::Clock::now() - web_armed_at) / kTimerTick;
    const auto ticks = static_cast<int>(due - ticks_run);
    ticks_run = due;
    raise_ticks(ticks);
}

#else

namespace {

volatile sig_atomic_t ticks_held = 0;

void on_tick(int, siginfo_t* info, void*) {
    if (info == nullptr || info->si_code != SI_TIMER) return;  // only the PC's own timer
    const int saved_errno = errno;
    if (calls_in_progress > 0 || raising) {
        ticks_held = ticks_held + 1;
    } else {
        raise_ticks(1);
    }
    errno = saved_errno;
}

void install_handler() {
    static const bool installed = [] {
        struct sigaction action {};
        action.sa_sigaction = &on_tick;
        action.sa_flags = SA_SIGINFO | SA_RESTART;
        sigemptyset(&action.sa_mask);
        ::sigaction(timer_signal(), &action, nullptr);
        return true;
    }();
    (void)installed;
}

}  // namespace

TimerInterrupt::TimerInterrupt(Raise raise) : raise_(raise) {
    // The signal is the PC's from the start: one sent from outside is ignored, not fatal.
    install_handler();
}

void TimerInterrupt::arm() {
    if (armed_) return;
    sigevent event{};
    event.sigev_notify = SIGEV_THREAD_ID;
    event.sigev_signo = timer_signal();
    event.sigev_notify_thread_id = static_cast<pid_t>(::syscall(SYS_gettid));  // this thread
    timer_t timer{};
    if (::timer_create(CLOCK_MONOTONIC, &event, &timer) != 0) return;
    const auto period = std::chrono::duration_cast<std::chrono::nanoseconds>(kTimerTick);
    itimerspec spec{};
    spec.it_interval.tv_nsec = static_cast<long>(period.count());
    spec.it_value = spec.it_interval;
    current_raise.store(raise_);
    armed_at_ = Deadline::Clock::now();
    if (::timer_settime(timer, 0, &spec, nullptr) != 0) {
        ::timer_delete(timer);
        return;
    }
    timer_ = timer;
    armed_ = true;
}

void TimerInterrupt::disarm() {
    if (!armed_) return;
    ::timer_delete(static_cast<timer_t>(timer_));
    timer_ = nullptr;
    armed_ = false;
    ticks_held = 0;
    current_raise.store(nullptr);
}

void TimerInterrupt::run_held() {
    while (!raising && ticks_held > 0) {
        // Taken with the signal held off, so that no tick is counted twice or lost.
        sigset_t just_the_tick, old;
        sigemptyset(&just_the_tick);
        sigaddset(&just_the_tick, timer_signal());
        ::pthread_sigmask(SIG_BLOCK, &just_the_tick, &old);
        const int ticks = ticks_held;
        ticks_held = 0;
        ::pthread_sigmask(SIG_SETMASK, &old, nullptr);
        raise_ticks(ticks);
    }
}

#endif

}  // namespace pickwell::console
