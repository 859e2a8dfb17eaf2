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
ScreenImage patterned(int seed) {
    ScreenImage image;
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
    writer.forget(pickwell::console::terminal::TerminalSize{
        pickwell::console::kDefaultScreenSize.cols, pickwell::console::kDefaultScreenSize.rows});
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

}  // namespace

BENCHMARK_MAIN();
