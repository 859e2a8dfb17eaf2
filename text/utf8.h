// UTF-8: encoding and decoding, for the terminal's text and the menu library's strings.
#pragma once

#include <string>
#include <string_view>

namespace pickwell::text {

// The UTF-8 encoding of a Unicode scalar value.
std::string utf8_encode(char32_t c);

// Whether `c` is a Unicode scalar value that is not a C0 or C1 control: a character that a host
// can show without it acting on the screen (moving the cursor, starting an escape sequence).
bool printable(char32_t c);

// The character that a byte string begins with: `length` bytes encoding `value`. A length of 0
// means the character is incomplete; a negative length -n means its first n bytes are invalid
// and must be dropped.
struct Utf8Decoded {
    int length = 0;
    char32_t value = 0;
};

// Decodes the character at the start of `s`, which is not empty. Overlong forms, surrogates and
// values above U+10FFFF are invalid.
Utf8Decoded utf8_decode(std::string_view s);

}  // namespace pickwell::text
