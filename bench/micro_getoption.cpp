// getoption(char) on the headless host: the library's own work for one key handed to an open
// menu (redraw of the current item, the move, the redraw of two items), without a terminal.
#include <benchmark/benchmark.h>

#include <memory>

#include <pickwell/classic.h>
#include <pickwell/headless_host.h>
#include <pickwell/install_host.h>

#include "console/machine.h"

namespace {

constexpr char kDownScan = 80;

item sample_items[] = {{"Option 1", '1', FALSE},
                       {"Option 2", '2', FALSE},
                       {"Option 3", '3', FALSE},
                       {"Exit", 'E', FALSE}};

// quicktour's menu, open on a fresh machine.
struct OpenMenu {
    OpenMenu() : menu(30, 10, 4, sample_items, VERT, nullptr) {
        pickwell::install_host(std::make_unique<pickwell::console::HeadlessHost>(false));
        menu.initialize();
        menu.open();
    }
    ~OpenMenu() { menu.close(); }
    txmenu menu;
};

// A hotkey: the bar moves to its item, which is chosen.
void BM_GetoptionHotkey(benchmark::State& state) {
    OpenMenu open;
    char keys[] = {'2', '1'};
    int i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(open.menu.getoption(keys[i]));
        i ^= 1;
    }
}
BENCHMARK(BM_GetoptionHotkey);

// The down arrow: 0 handed in, its scan code read from the keyboard with getch().
void BM_GetoptionDownArrow(benchmark::State& state) {
    OpenMenu open;
    for (auto _ : state) {
        ungetch(kDownScan);
        benchmark::DoNotOptimize(open.menu.getoption('\0'));
    }
}
BENCHMARK(BM_GetoptionDownArrow);

}  // namespace

BENCHMARK_MAIN();
