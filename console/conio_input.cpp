// The console's echoed and line input: getche, cgets, cscanf and getpass.
#include <pickwell/conio.h>

#include <array>
#include <cstdarg>
#include <cstdio>

#include "console/machine.h"

namespace pickwell {
namespace {

constexpr int kPasswordLength = 8;
constexpr int kScanLineLength = 255;

enum class Echo { on, off };
enum class WhenFull { stop, wait_for_enter };

// Reads characters into `line` until Enter (not stored) or, with WhenFull::stop, until `max` have
// been read; Backspace takes the last one back. Keys without a character are skipped. Returns
// the length; `line` is terminated.
int read_line(char* line, int max, Echo echo, WhenFull when_full) {
    int length = 0;
    for (;;) {
        if (when_full == WhenFull::stop && length == max) break;
        const int c = getch();
        if (c == 0) {
            getch();  // the scan code of a key without a character
            continue;
        }
        if (c == '\r') break;
        if (c == '\b') {
            if (length == 0) continue;
            --length;
            if (echo == Echo::on) cputs("\b \b");
            continue;
        }
        if (length == max) continue;
        line[length++] = static_cast<char>(c);
        if (echo == Echo::on) putch(c);
    }
    line[length] = '\0';
    return length;
}

}  // namespace

int getche() {
    const bool scan = console::machine().scan_code_next();
    const int c = getch();
    if (c != 0 && !scan) putch(c);
    return c;
}

char* cgets(char* buffer) {
    // buffer[0] counts the terminating zero: the buffer has buffer[0] + 2 bytes.
    const int max = static_cast<unsigned char>(buffer[0]);
    buffer[1] = 0;
    if (max > 0)
        buffer[1] = static_cast<char>(read_line(buffer + 2, max - 1, Echo::on, WhenFull::stop));
    return buffer + 2;
}

int vcscanf(const char* format, va_list args) {
    std::array<char, kScanLineLength + 1> line{};
    read_line(line.data(), kScanLineLength, Echo::on, WhenFull::wait_for_enter);
    return std::vsscanf(line.data(), format, args);
}

int cscanf(const char* format, ...) {
    va_list args;
    va_start(args, format);
    const int fields = vcscanf(format, args);
    va_end(args);
    return fields;
}

char* getpass(const char* prompt) {
    static std::array<char, kPasswordLength + 1> password{};
    cputs(prompt);
    read_line(password.data(), kPasswordLength, Echo::off, WhenFull::wait_for_enter);
    cputs("\r\n");
    return password.data();
}

}  // namespace pickwell
