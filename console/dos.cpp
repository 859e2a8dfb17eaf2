// The DOS services of <pickwell/dos.h>: delay and the speaker, segment:offset pointers, peek and
// poke, DOS calls, and the time and date.
#include <pickwell/dos.h>

#include <chrono>
#include <cstring>

#include "console/address_space.h"
#include "console/machine.h"
#include "console/pc_speaker.h"

namespace pickwell {
namespace {

constexpr std::uint16_t kCodeSegment = 0xF000;
constexpr std::size_t kTickCountLinear = 0x46C;

far_address pair(unsigned segment, unsigned offset) {
    return far_address{static_cast<std::uint16_t>(segment), static_cast<std::uint16_t>(offset)};
}

// Reading the tick count through peek is a clock read of the program's.
void note_tick_read(console::Machine& m, unsigned segment, unsigned offset, std::size_t size) {
    const std::size_t linear = (std::size_t{segment & 0xFFFF} << 4) + (offset & 0xFFFF);
    if (linear + size > kTickCountLinear && linear < kTickCountLinear + 4) m.note_clock_read();
}

// The bytes at segment:offset, or nothing when fewer than `size` are mapped there.
std::uint8_t* mapped(console::Machine& m, unsigned segment, unsigned offset, std::size_t size) {
    const console::MappedMemory memory = console::memory_at(m, pair(segment, offset));
    // The first address in low memory exposes it: its fields are written from then on.
    m.refresh_low_memory();
    return memory.room >= size ? memory.bytes : nullptr;
}

}  // namespace

void delay(unsigned milliseconds) {
    console::Machine& m = console::machine();
    const auto start = m.read_clock();
    m.sleep_until(start + std::chrono::milliseconds(milliseconds));
}

void sound(unsigned frequency) {
    console::speaker_tone(frequency);
}

void nosound() {
    console::speaker_tone(0);
}

void* MK_FP(unsigned segment, unsigned offset) {
    return console::memory_at(console::machine(), pair(segment, offset)).bytes;
}

unsigned FP_SEG(const volatile void* pointer) {
    return console::address_of(console::machine(), pointer).segment;
}

unsigned FP_OFF(const volatile void* pointer) {
    return console::address_of(console::machine(), pointer).offset;
}

int peek(unsigned segment, unsigned offset) {
    console::Machine& m = console::machine();
    note_tick_read(m, segment, offset, 2);
    const std::uint8_t* bytes = mapped(m, segment, offset, 2);
    if (bytes == nullptr) return 0;
    // A 16-bit word: a program that stores it into an int expects it sign-extended as on DOS.
    return static_cast<std::int16_t>(bytes[0] | bytes[1] << 8);
}

char peekb(unsigned segment, unsigned offset) {
    console::Machine& m = console::machine();
    note_tick_read(m, segment, offset, 1);
    const std::uint8_t* bytes = mapped(m, segment, offset, 1);
    return bytes == nullptr ? '\0' : static_cast<char>(bytes[0]);
}

void poke(unsigned segment, unsigned offset, int value) {
    std::uint8_t* bytes = mapped(console::machine(), segment, offset, 2);
    if (bytes == nullptr) return;
    bytes[0] = static_cast<std::uint8_t>(value);
    bytes[1] = static_cast<std::uint8_t>(value >> 8);
}

void pokeb(unsigned segment, unsigned offset, char value) {
    std::uint8_t* bytes = mapped(console::machine(), segment, offset, 1);
    if (bytes != nullptr) bytes[0] = static_cast<std::uint8_t>(value);
}

int intdos(REGS* in, REGS* out) {
    SREGS segs{};
    segread(&segs);
    return intdosx(in, out, &segs);
}

int intdosx(REGS* in, REGS* out, SREGS* segs) {
    return int86x(0x21, in, out, segs);
}

void segread(SREGS* segs) {
    const std::uint16_t data = console::last_data_segment();
    *segs = SREGS{data, kCodeSegment, data, data};
}

void gettime(struct time* now) {
    REGS r{};
    r.h.ah = 0x2C;
    intdos(&r, &r);
    *now = time{r.h.cl, r.h.ch, r.h.dl, r.h.dh};
}

void getdate(struct date* today) {
    REGS r{};
    r.h.ah = 0x2A;
    intdos(&r, &r);
    *today = date{r.x.cx, static_cast<char>(r.h.dl), static_cast<char>(r.h.dh)};
}

}  // namespace pickwell
