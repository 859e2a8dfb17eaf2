#include "tests/terminal_input/decoding.h"

#include <gtest/gtest.h>

#include <span>

namespace pickwell::console {

void PrintTo(const KeyEvent& e, std::ostream* os) {
    *os << "Key{scan 0x" << std::hex << int{e.scan} << (e.released ? " break" : " make")
        << (e.extended ? " extended" : "") << " code 0x" << e.code << " text U+"
        << std::uint32_t{e.text} << std::dec << "}";
}

void PrintTo(const MouseEvent& e, std::ostream* os) {
    *os << "Mouse{" << e.x << "," << e.y << " buttons " << int{e.buttons} << "}";
}

}  // namespace pickwell::console

namespace pickwell::console::terminal {

void PrintTo(const TerminalReply& r, std::ostream* os) {
    *os << "Reply{kind " << static_cast<int>(r.kind) << " " << r.value << " " << r.detail << "}";
}

void PrintTo(ControlRequest r, std::ostream* os) {
    *os << (r == ControlRequest::interrupt ? "Interrupt" : "Suspend");
}

}  // namespace pickwell::console::terminal

namespace pickwell::console::terminal::testing {

Events decode(const std::vector<Chunk>& chunks, DecoderOptions options) {
    InputDecoder decoder(options);
    Events out;
    std::chrono::milliseconds last{0};
    for (const Chunk& chunk : chunks) {
        const auto* data = reinterpret_cast<const std::uint8_t*>(chunk.bytes.data());
        decoder.feed(std::span(data, chunk.bytes.size()), kStart + chunk.at, out);
        last = chunk.at;
    }
    decoder.expire(kStart + last + kSilence, out);
    return out;
}

Events decode(const std::string& bytes, DecoderOptions options) {
    return decode(std::vector<Chunk>{{bytes, 0ms}}, options);
}

void expect_cases(const std::vector<Case>& cases, DecoderOptions options,
                  const std::string& preamble, const Events& preamble_events) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(decode(preamble + c.bytes, options), join({preamble_events, c.expected}));
    }
}

DecoderOptions alt_reported() {
    DecoderOptions options;
    options.alt_alone_reported = true;
    return options;
}

KeyEvent make(std::uint8_t scan, std::uint16_t code, bool extended) {
    return KeyEvent{scan, false, extended, code};
}

KeyEvent release(std::uint8_t scan, bool extended) {
    return KeyEvent{scan, true, extended, 0};
}

Events tap(std::uint8_t scan, std::uint16_t code, bool extended) {
    return {make(scan, code, extended), release(scan, extended)};
}

Events typed_text(char32_t c, std::uint8_t scan) {
    return {KeyEvent{scan, false, false, 0, c}, release(scan)};
}

Events with_alt(const Events& key) {
    return held_with({.alt = true}, key);
}

Events held_with(Modifiers mods, const Events& key) {
    Events makes, breaks;
    const std::pair<bool, std::uint8_t> modifiers[] = {
        {mods.shift, 0x2A}, {mods.ctrl, 0x1D}, {mods.alt, 0x38}};
    for (const auto& [held, scan] : modifiers) {
        if (!held) continue;
        makes.emplace_back(make(scan, 0));
        breaks.emplace_back(release(scan));
    }
    return join({makes, key, breaks});
}

Events join(std::initializer_list<Events> parts) {
    Events all;
    for (const Events& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

}  // namespace pickwell::console::terminal::testing
