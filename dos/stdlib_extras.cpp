// The extras of the DOS compilers' <stdlib.h> and <stdio.h>: random numbers from rand(), numbers
// as text in any radix, flushall.
#include <stdio.h>
#include <stdlib.h>

#include <ctime>

namespace {

constexpr char kDigits[] = "0123456789abcdefghijklmnopqrstuvwxyz";

// The digits of `magnitude` in `radix` after an optional minus sign; a radix outside 2 to 36
// gives an empty string, as it did.
char* write_digits(unsigned long magnitude, bool negative, char* string, int radix) {
    char* out = string;
    if (radix >= 2 && radix <= 36) {
        if (negative) *out++ = '-';
        char reversed[sizeof(unsigned long) * 8];
        int count = 0;
        do {
            reversed[count++] = kDigits[magnitude % static_cast<unsigned>(radix)];
            magnitude /= static_cast<unsigned>(radix);
        } while (magnitude != 0);
        while (count > 0)
            *out++ = reversed[--count];
    }
    *out = '\0';
    return string;
}

char* signed_digits(long value, unsigned long as_unsigned, char* string, int radix) {
    if (radix != 10 || value >= 0) return write_digits(as_unsigned, false, string, radix);
    return write_digits(0UL - static_cast<unsigned long>(value), true, string, radix);
}

}  // namespace

extern "C" {

int pickwell_random(int num) {
    if (num <= 0) return 0;
    // Scaled, not taken modulo num: the high bits of rand() are the better ones.
    return static_cast<int>(static_cast<long long>(rand()) * num /
                            (static_cast<long long>(RAND_MAX) + 1));
}

void randomize(void) {
    srand(static_cast<unsigned>(std::time(nullptr)));
}

char* itoa(int value, char* string, int radix) {
    return signed_digits(value, static_cast<unsigned>(value), string, radix);
}

char* ltoa(long value, char* string, int radix) {
    return signed_digits(value, static_cast<unsigned long>(value), string, radix);
}

char* ultoa(unsigned long value, char* string, int radix) {
    return write_digits(value, false, string, radix);
}

int flushall(void) {
    fflush(nullptr);
    return 0;
}

}  // extern "C"
