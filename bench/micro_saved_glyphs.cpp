// A pop-up opened and closed on a 200x60 terminal-sized screen: the cells under it saved and put
// back, and the characters beyond code page 437 among them, on a screen of plain text and on one
// full of CJK.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include <pickwell/classic.h>
#include <pickwell/headless_host.h>
#include <pickwell/install_host.h>
#include <pickwell/screen.h>
#include <pickwell/terminal_screen.h>

namespace {

item sample_items[] = {{"Option 1", '1', FALSE},
                       {"Option 2", '2', FALSE},
                       {"Option 3", '3', FALSE},
                       {"Exit", 'E', FALSE}};

void fill(const std::string& row_text) {
    auto host = std::make_unique<pickwell::console::HeadlessHost>(false);
    host->set_display_size({200, 60});
    pickwell::install_host(std::move(host));
    pickwell::console::use_terminal_screen();
    for (int row = 1; row <= 60; ++row)
        pickwell::draw_text({1, row}, row_text, pickwell::Color::yellow, pickwell::Color::blue);
}

void open_and_close(benchmark::State& state, const std::string& row_text) {
    fill(row_text);
    txmenu menu(91, 25, 4, sample_items, VERT, nullptr);
    menu.initialize();
    for (auto _ : state) {
        menu.open();
        menu.close();
    }
}

void BM_PopupOverPlainText(benchmark::State& state) {
    open_and_close(state, std::string(200, 'x'));
}
BENCHMARK(BM_PopupOverPlainText);

void BM_PopupOverCjk(benchmark::State& state) {
    std::string cjk;
    for (int k = 0; k < 100; ++k)
        cjk += "测";
    open_and_close(state, cjk);
}
BENCHMARK(BM_PopupOverCjk);

}  // namespace

BENCHMARK_MAIN();
