// A fresh emulated PC on a headless host for every test, and helpers to fill and compare the
// screen and to raise software interrupts with a few registers.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include <pickwell/conio.h>
#include <pickwell/headless_host.h>
#include <pickwell/interrupts.h>
#include <pickwell/scan_codes.h>

#include "console/machine.h"

namespace console_test {

using namespace pickwell;

namespace keys = pickwell::console::keys;
namespace clicks = pickwell::console::clicks;
namespace scan = pickwell::console::scan;
using pickwell::console::InputEvent;
using pickwell::console::KeyEvent;
using pickwell::console::MouseEvent;

using Snapshot =
    std::array<pickwell::console::Cell, pickwell::console::kDefaultScreenSize.cols *
                                            pickwell::console::kDefaultScreenSize.rows>;

inline Snapshot snapshot() {
    Snapshot cells{};
    const auto live = pickwell::console::machine().video().cells();
    std::copy(live.begin(), live.end(), cells.begin());
    return cells;
}

inline std::size_t cell_index(int col, int row) {
    return static_cast<std::size_t>((row - 1) * pickwell::console::kDefaultScreenSize.cols + col -
                                    1);
}
inline pickwell::console::Cell& cell_of(Snapshot& cells, int col, int row) {
    return cells[cell_index(col, row)];
}
inline const pickwell::console::Cell& cell_of(const Snapshot& cells, int col, int row) {
    return cells[cell_index(col, row)];
}

// A character that differs between neighbouring cells, so that a misplaced copy shows.
inline std::uint8_t pattern_char(int col, int row) {
    return static_cast<std::uint8_t>('!' + (col * 7 + row * 13) % 90);
}

inline std::uint8_t pattern_attr(int col, int row) {
    return static_cast<std::uint8_t>((col + row) % 7 + 1);
}

// REGS with AX..DX loaded, the other registers zero.
inline REGS regs(std::uint16_t ax, std::uint16_t bx = 0, std::uint16_t cx = 0,
                 std::uint16_t dx = 0) {
    REGS r{};
    r.x.ax = ax;
    r.x.bx = bx;
    r.x.cx = cx;
    r.x.dx = dx;
    return r;
}

inline REGS interrupt(int intno, REGS in) {
    REGS out{};
    int86(intno, &in, &out);
    return out;
}

// INT 33h function 0Ch: `routine` is called for the mouse events in `mask`.
inline void set_mouse_event_handler(std::uint16_t mask, interrupt_handler routine) {
    const far_address address = code_address(routine);
    REGS in = regs(0x0C, 0, mask, address.offset);
    REGS out{};
    SREGS segs{};
    segs.es = address.segment;
    int86x(0x33, &in, &out, &segs);
}

class ConsoleTest : public ::testing::Test {
  protected:
    void SetUp() override { reinstall(true); }

    pickwell::console::HeadlessHost& reinstall(bool mouse) {
        auto host = std::make_unique<pickwell::console::HeadlessHost>(mouse);
        host_ = host.get();
        pickwell::console::install(std::move(host));
        pickwell::_wscroll = 1;
        return *host_;
    }

    pickwell::console::HeadlessHost& host() { return *host_; }

    // Covers the whole screen with pattern_char/pattern_attr cells.
    static void fill_screen_with_pattern() {
        std::vector<std::uint8_t> cells;
        for (int row = 1; row <= pickwell::console::kDefaultScreenSize.rows; ++row) {
            for (int col = 1; col <= pickwell::console::kDefaultScreenSize.cols; ++col) {
                cells.push_back(pattern_char(col, row));
                cells.push_back(pattern_attr(col, row));
            }
        }
        puttext(1, 1, pickwell::console::kDefaultScreenSize.cols,
                pickwell::console::kDefaultScreenSize.rows, cells.data());
    }

    // Queries of the keyboard and the mouse each take one event; a test that queries more often
    // than its script has events gets harmless ones (the release of a key that was never
    // pressed) instead of ScriptExhausted.
    void feed_idle_queries() {
        host().on_idle([](pickwell::console::HeadlessHost& h) {
            h.push(pickwell::console::KeyEvent{0, true, false, 0});
        });
    }

  private:
    pickwell::console::HeadlessHost* host_ = nullptr;
};

}  // namespace console_test
