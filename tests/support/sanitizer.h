// Whether this build runs under the address sanitizer, whose runtime takes the fault signals
// (SIGSEGV, SIGBUS, SIGFPE) for itself: a program built so reports such a signal on the terminal
// and exits with status 1 rather than dying of it. Tests of those signals' default action run in
// the default preset.
#pragma once

#include <csignal>

namespace testing_support {

inline bool sanitizer_owns(int sig) {
#if defined(__SANITIZE_ADDRESS__)
    return sig == SIGSEGV || sig == SIGBUS || sig == SIGFPE;
#else
    (void)sig;
    return false;
#endif
}

}  // namespace testing_support
