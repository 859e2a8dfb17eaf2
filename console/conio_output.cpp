// The console's formatted output, its row insertion and deletion, the intensity of the text
// colour, and the text mode.
#include <pickwell/conio.h>

#include <cstdarg>
#include <cstdio>
#include <vector>

#include "console/machine.h"
#include "console/text_mode.h"

namespace pickwell {

int directvideo = 1;

namespace {

constexpr unsigned char kNormalAttribute = 0x07;
constexpr unsigned char kHighIntensity = 0x08;

console::TextConsole& text() {
    return console::machine().text();
}

unsigned char attribute() {
    text_info info{};
    gettextinfo(&info);
    return info.attribute;
}

}  // namespace

int vcprintf(const char* format, va_list args) {
    va_list measure;
    va_copy(measure, args);
    const int length = std::vsnprintf(nullptr, 0, format, measure);
    va_end(measure);
    if (length < 0) return length;
    std::vector<char> buffer(static_cast<std::size_t>(length) + 1);
    std::vsnprintf(buffer.data(), buffer.size(), format, args);
    for (int i = 0; i < length; ++i)
        putch(static_cast<unsigned char>(buffer[static_cast<std::size_t>(i)]));
    return length;
}

int cprintf(const char* format, ...) {
    va_list args;
    va_start(args, format);
    const int written = vcprintf(format, args);
    va_end(args);
    return written;
}

void insline() {
    text().insline();
}
void delline() {
    text().delline();
}

void highvideo() {
    textattr(attribute() | kHighIntensity);
}
void lowvideo() {
    textattr(attribute() & ~kHighIntensity);
}
void normvideo() {
    textattr(kNormalAttribute);
}

void textmode(int mode) {
    console::Machine& m = console::machine();
    const int current = console::text_mode_of(m);
    if (mode == LASTMODE) mode = m.text().last_mode();
    if (!console::set_text_mode(m, mode)) return;
    m.text().reset();
    m.text().set_last_mode(current);
}

}  // namespace pickwell
