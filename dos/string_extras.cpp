// The extras of the DOS compilers' <string.h>: case changes, reversal and comparisons that
// ignore case, for ASCII letters.
#include <string.h>

#include <algorithm>

namespace {

char lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

char upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

}  // namespace

extern "C" {

char* strupr(char* s) {
    for (char* p = s; *p != '\0'; ++p)
        *p = upper(*p);
    return s;
}

char* strlwr(char* s) {
    for (char* p = s; *p != '\0'; ++p)
        *p = lower(*p);
    return s;
}

char* strrev(char* s) {
    std::reverse(s, s + strlen(s));
    return s;
}

int strnicmp(const char* a, const char* b, size_t n) {
    for (size_t i = 0; i < n; ++i) {
        const auto ca = static_cast<unsigned char>(lower(a[i]));
        const auto cb = static_cast<unsigned char>(lower(b[i]));
        if (ca != cb || ca == '\0') return ca - cb;
    }
    return 0;
}

int stricmp(const char* a, const char* b) {
    return strnicmp(a, b, static_cast<size_t>(-1));
}

int strcmpi(const char* a, const char* b) {
    return stricmp(a, b);
}

}  // extern "C"
