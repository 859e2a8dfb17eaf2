// The terminal host's frame writer: the bytes for a bar move, a menu opening and a change of
// every cell, each from one screen image to the next. The screens of the first two are drawn
// by the library on the emulated console: a pop-up menu over a blue screen with some text.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <optional>

#include <pickwell/classic.h>
#include <pickwell/headless_host.h>

#include "console/machine.h"
#include "hosts/terminal/frame_writer.h"

namespace {

using pickwell::console::terminal::FrameWriter;
using pickwell::console::terminal::ScreenImage;

item sample_items[] = {{"Option 1", '1', FALSE},
                       {"Option 2", '2', FALSE},
                       {"Option 3", '3', FALSE},
                       {"Exit", 'E', FALSE}};

ScreenImage shown() {
    return pickwell::console::terminal::image_of(
        {pickwell::console::machine().video(), std::nullopt});
}

struct QuicktourScreens {
    ScreenImage introduction;
    ScreenImage menu_open;
    ScreenImage bar_moved;
};

QuicktourScreens quicktour_screens() {
    pickwell::console::install(std::make_unique<pickwell::console::HeadlessHost>(false));
    txmenu menu(30, 10, 4, sample_items, VERT, nullptr);
    menu.initialize();
    textbackground(1);
    textcolor(14);
    _setcursortype(0);
    clrscr();
    window(18, 10, 65, 20);
    cputs("This demo provides a simple demonstration\r\nof a menu class.\r\n\n");
    window(1, 1, 80, 25);
    QuicktourScreens screens;
    screens.introduction = shown();
    menu.open();
    screens.menu_open = shown();
    menu.getoption('2');
    screens.bar_moved = shown();
    menu.close();
    return screens;
}

// Every cell different from the other screen's.
ScreenImage patterned(int seed,
                      pickwell::console::ScreenSize size = pickwell::console::kDefaultScreenSize) {
    ScreenImage image;
    image.resize(size);
    for (std::size_t i = 0; i < image.cells.size(); ++i) {
        image.cells[i].ch =
            static_cast<std::uint8_t>('A' + (i + static_cast<std::size_t>(seed)) % 26);
        image.cells[i].attr =
            static_cast<std::uint8_t>((i / 7 + static_cast<std::size_t>(seed)) % 128);
    }
    return image;
}

// Alternates between `a` and `b`, so that every update is the same change, one way or back.
void alternate(benchmark::State& state, const ScreenImage& a, const ScreenImage& b) {
    FrameWriter writer({});
    writer.forget(pickwell::console::terminal::TerminalSize{a.width(), a.height()});
    writer.update(a);
    std::size_t bytes = 0;
    bool at_a = true;
    for (auto _ : state) {
        const std::string out = writer.update(at_a ? b : a);
        bytes += out.size();
        benchmark::DoNotOptimize(out.data());
        at_a = !at_a;
    }
    state.counters["bytes"] =
        benchmark::Counter(static_cast<double>(bytes), benchmark::Counter::kAvgIterations);
}

void BM_FrameWriterBarMove(benchmark::State& state) {
    const QuicktourScreens screens = quicktour_screens();
    alternate(state, screens.menu_open, screens.bar_moved);
}
BENCHMARK(BM_FrameWriterBarMove);

void BM_FrameWriterMenuOpening(benchmark::State& state) {
    const QuicktourScreens screens = quicktour_screens();
    alternate(state, screens.introduction, screens.menu_open);
}
BENCHMARK(BM_FrameWriterMenuOpening);

void BM_FrameWriterFullScreen(benchmark::State& state) {
    alternate(state, patterned(0), patterned(1));
}
BENCHMARK(BM_FrameWriterFullScreen);

// The terminal-sized screen of 200x60.
constexpr pickwell::console::ScreenSize kWide{200, 60};

void BM_FrameWriterFullScreen200x60(benchmark::State& state) {
    alternate(state, patterned(0, kWide), patterned(1, kWide));
}
BENCHMARK(BM_FrameWriterFullScreen200x60);

// A highlight bar of 30 cells moving one row down in the middle of the 200x60 screen.
void BM_FrameWriterBarMove200x60(benchmark::State& state) {
    ScreenImage a = patterned(0, kWide);
    ScreenImage b = a;
    for (int col = 120; col < 150; ++col) {
        a.at(col, 30).attr = 0x70;
        b.at(col, 31).attr = 0x70;
    }
    alternate(state, a, b);
}
BENCHMARK(BM_FrameWriterBarMove200x60);

// A row of wide characters (CJK) changing on the 200x60 screen: each written with an absolute
// move after it.
void BM_FrameWriterWideText200x60(benchmark::State& state) {
    ScreenImage a = patterned(0, kWide);
    a.glyphs.assign(a.cells.size(), pickwell::console::kNoGlyph);
    ScreenImage b = a;
    for (int col = 0; col + 1 < kWide.cols; col += 2) {
        const auto i = static_cast<std::size_t>(10 * kWide.cols + col);
        a.glyphs[i] = U'\u6D4B';
        b.glyphs[i] = U'\u8BD5';
        a.glyphs[i + 1] = b.glyphs[i + 1] = pickwell::console::kWideTail;
    }
    alternate(state, a, b);
}
BENCHMARK(BM_FrameWriterWideText200x60);

}  // namespace

BENCHMARK_MAIN();
