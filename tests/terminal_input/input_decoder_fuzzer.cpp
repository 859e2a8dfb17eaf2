// Any bytes at any times: the decoder gives only valid events (scan codes below 0x80, typed
// characters that are Unicode scalars, positions on the largest screen, 255x255, in driver
// units), never leaves a deadline in the past, and lets nothing stay pending once time has run
// out.
//
// Input: one byte of options, then chunks of [delay][length][length bytes]. The delay is in
// units of 8 ms (so both timeouts are crossed); its top bit also asks for an expire() first.
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "hosts/terminal/input_decoder.h"

namespace {

using namespace pickwell::console;
using namespace pickwell::console::terminal;

void check(bool ok) {
    if (!ok) std::abort();
}

void check_events(const std::vector<DecodedInput>& out) {
    for (const DecodedInput& input : out) {
        if (const auto* key = std::get_if<KeyEvent>(&input)) {
            check(key->scan < 0x80);
            check(!key->released || key->code == 0);
            // A character beyond code page 437: a Unicode scalar that is no control, on a make
            // whose word is empty.
            check(key->text == 0 ||
                  (!key->released && key->code == 0 && key->text >= 0xA0 && key->text <= 0x10FFFF &&
                   (key->text < 0xD800 || key->text > 0xDFFF)));
        } else if (const auto* mouse = std::get_if<MouseEvent>(&input)) {
            check(mouse->x >= 0 && mouse->x <= 2032 && mouse->x % 8 == 0);
            check(mouse->y >= 0 && mouse->y <= 2032 && mouse->y % 8 == 0);
            check(mouse->buttons <= 7);
        }
    }
}

void check_deadline(const InputDecoder& decoder, Clock::time_point now) {
    const auto deadline = decoder.deadline();
    check(!deadline || *deadline > now);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    DecoderOptions options;
    options.utf8 = (data[0] & 1) != 0;
    options.alt_alone_reported = (data[0] & 2) != 0;
    options.f10 = static_cast<pickwell::F10Policy>((data[0] >> 2) % 3);
    InputDecoder decoder(options);
    std::vector<DecodedInput> out;
    Clock::time_point now{};
    std::size_t pos = 1;
    while (pos + 2 <= size) {
        const std::uint8_t delay = data[pos], length = data[pos + 1];
        pos += 2;
        const std::size_t n = std::min<std::size_t>(length, size - pos);
        now += std::chrono::milliseconds(8 * (delay & 0x7F));
        if (delay & 0x80) {
            decoder.expire(now, out);
            check_deadline(decoder, now);
        }
        decoder.feed(std::span(data + pos, n), now, out);
        check_deadline(decoder, now);
        pos += n;
        check_events(out);
        out.clear();
    }
    decoder.expire(now + std::chrono::hours(1), out);
    check_events(out);
    check(!decoder.deadline());
    return 0;
}
