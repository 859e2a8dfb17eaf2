// A fresh emulated PC on a headless host with a clock that the test sets, for the DOS services:
// the clock starts at a known local time (the tests run in UTC) and moves only when the program
// sleeps or the test moves it.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <memory>

#include <pickwell/pc_settings.h>
#include "console/machine.h"
#include "tests/console/console_fixture.h"

namespace dos_test {

using namespace std::chrono_literals;
using pickwell::REGS;
using pickwell::SREGS;
using pickwell::text_info;
using pickwell::console::PcClock;

class FakeClock : public PcClock {
  public:
    explicit FakeClock(time_point start) : now_(start) {}
    time_point now() override { return now_; }
    void sleep_until(time_point when) override {
        sleeps_ += 1;
        if (when > now_) now_ = when;
    }
    void advance(std::chrono::microseconds by) { now_ += by; }
    int sleeps() const { return sleeps_; }

  private:
    time_point now_;
    int sleeps_ = 0;
};

// 2026-12-22, 00:00:00 UTC.
inline constexpr std::chrono::seconds kMidnight{1797897600};

class DosTest : public console_test::ConsoleTest {
  protected:
    void SetUp() override {
        setenv("TZ", "UTC", 1);
        tzset();
        ConsoleTest::SetUp();
        // The defaults of other programs; the test binary's own come back afterwards.
        pickwell::console::set_pc_settings({});
        use_fresh_clock();
    }
    void TearDown() override { pickwell::console::set_pc_settings(settings_at_start_); }

    // A clock at `since_midnight` into the day, on the current machine.
    void use_fresh_clock(std::chrono::microseconds since_midnight = 12h) {
        auto clock = std::make_unique<FakeClock>(PcClock::time_point(kMidnight + since_midnight));
        clock_ = clock.get();
        pickwell::console::machine().set_clock(std::move(clock));
    }

    FakeClock& clock() { return *clock_; }

  private:
    FakeClock* clock_ = nullptr;
    pickwell::console::PcSettings settings_at_start_ = pickwell::console::pc_settings();
};

}  // namespace dos_test
