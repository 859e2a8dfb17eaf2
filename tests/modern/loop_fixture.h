// An event loop on a fresh PC with a headless host, and the DOS tests' clock for the loop's
// timers, which moves only when the loop sleeps on it: timers are tested on the PC's time, not
// the wall's.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <vector>

#include <pickwell/event_loop.h>

#include "console/machine.h"
#include "tests/dos/dos_fixture.h"
#include "tests/library/fixture.h"

namespace loop_tests {

using namespace std::chrono_literals;
using pickwell::console::PcClock;

class LoopTest : public library_tests::MenuTest {
  protected:
    // Installs the test's clock; call before the loop's first timer.
    void use_test_clock() {
        auto clock =
            std::make_unique<dos_test::FakeClock>(PcClock::time_point(std::chrono::hours(1)));
        start_ = clock->now();
        pickwell::console::machine().set_clock(std::move(clock));
    }
    // The time on the PC's clock since use_test_clock().
    std::chrono::milliseconds elapsed() const {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
            pickwell::console::machine().clock().now() - start_);
    }
    // Steps until the script is taken, then once more.
    void handle_script() {
        while (!host().script_empty())
            loop.step();
        loop.step();
    }
    // Gets the events that reach the program.
    void record_events() {
        loop.on_event([this](const pickwell::Event& e) { events.push_back(e); });
    }

    pickwell::EventLoop loop;
    std::vector<pickwell::Event> events;

  private:
    PcClock::time_point start_;
};

}  // namespace loop_tests
