// The event loop on the headless host: how long work posted from another thread takes to run
// on the loop's thread while the loop sleeps in its wait, and one key through a menu bar that
// leaves it to the program's handler.
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include <pickwell/event_loop.h>
#include <pickwell/headless_host.h>
#include <pickwell/install_host.h>
#include <pickwell/menu_bar.h>

namespace {

namespace keys = pickwell::console::keys;

// A post from a waiting worker, run by a loop that waits without a timer near: the time from
// the worker's wake-up to the work's end on the loop's thread, both threads' switches included.
void BM_PostWakesTheWaitingLoop(benchmark::State& state) {
    pickwell::install_host(std::make_unique<pickwell::console::HeadlessHost>(false));
    pickwell::EventLoop loop;
    loop.start_timer(std::chrono::hours(1));  // a bounded wait, which the headless host allows
    std::atomic<int> asked{0};
    std::thread worker([&] {
        for (int seen = 0;; ++seen) {
            while (asked.load() == seen)
                std::this_thread::yield();
            if (asked.load() < 0) return;
            loop.post([] {});
        }
    });
    int round = 0;
    for (auto _ : state) {
        asked.store(++round);
        while (!loop.step(std::nullopt)) {
        }
    }
    asked.store(-1);
    worker.join();
}
BENCHMARK(BM_PostWakesTheWaitingLoop)->UseRealTime();

// A key that the bar does not take, offered to it and then handed to the program.
void BM_KeyPastTheBarToTheProgram(benchmark::State& state) {
    auto host = std::make_unique<pickwell::console::HeadlessHost>(false);
    pickwell::console::HeadlessHost& script = *host;
    pickwell::install_host(std::move(host));
    pickwell::MenuBar bar({{"File", 0, {{"Open", 0, [] {}}}}});
    pickwell::EventLoop loop;
    loop.add(bar);
    long keys_seen = 0;
    loop.on_event([&](const pickwell::Event&) { ++keys_seen; });
    for (auto _ : state) {
        state.PauseTiming();
        script.push(keys::text("x"));
        state.ResumeTiming();
        loop.step();
    }
    benchmark::DoNotOptimize(keys_seen);
}
BENCHMARK(BM_KeyPastTheBarToTheProgram);

}  // namespace

BENCHMARK_MAIN();
