// The terminal host's key decoder on mixed input: text, UTF-8, arrows in both cursor modes,
// function keys with modifiers, SGR mouse reports, kitty keyboard reports, a device-attributes
// reply. Throughput in bytes per second and decoded events per second.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "hosts/terminal/input_decoder.h"

namespace {

std::string mixed_input() {
    const std::string pieces[] = {
        "Hello, menu 123", "\xc3\xa9\xc3\xbc", "\x1b[A",       "\x1b[B",          "\x1bOC",
        "\x1bOD",          "\x1b[21~",         "\x1b[1;5P",    "\x1b[15;2~",      "\x1b[<0;17;1M",
        "\x1b[<0;17;1m",   "\x1b[<35;40;12M",  "\x1b[97;1:1u", "\x1b[57443;1:3u", "\r",
        "\x1b[?62;22c",
    };
    std::string input;
    for (int i = 0; i < 16; ++i) {
        for (const std::string& piece : pieces)
            input += piece;
    }
    return input;
}

// Feeds `input` to one decoder once per iteration; the number of events decoded in all.
std::size_t decode_repeatedly(benchmark::State& state, const std::string& input) {
    const auto bytes = std::span(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
    pickwell::console::terminal::InputDecoder decoder;
    std::vector<pickwell::console::terminal::DecodedInput> out;
    const auto now = pickwell::console::terminal::Clock::now();
    std::size_t events = 0;
    for (auto _ : state) {
        out.clear();
        decoder.feed(bytes, now, out);
        events += out.size();
        benchmark::DoNotOptimize(out.data());
    }
    return events;
}

void BM_DecodeMixedInput(benchmark::State& state) {
    const std::string input = mixed_input();
    const std::size_t events = decode_repeatedly(state, input);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * input.size()));
    state.counters["events"] =
        benchmark::Counter(static_cast<double>(events), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_DecodeMixedInput);

// One arrow key at a time, as a person types: the cost of a single read.
void BM_DecodeOneArrow(benchmark::State& state) {
    decode_repeatedly(state, "\x1b[B");
}
BENCHMARK(BM_DecodeOneArrow);

}  // namespace

BENCHMARK_MAIN();
