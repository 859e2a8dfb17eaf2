#include "hosts/terminal/signal_block.h"

#include <pthread.h>

#include <initializer_list>

namespace pickwell::console::terminal {

SignalBlock::SignalBlock() noexcept {
    sigset_t all;
    sigfillset(&all);
    // Blocking these would turn a fault into a kill that no handler sees.
    for (const int fault : {SIGSEGV, SIGBUS, SIGFPE, SIGILL})
        sigdelset(&all, fault);
    pthread_sigmask(SIG_BLOCK, &all, &previous_);
}

SignalBlock::~SignalBlock() {
    pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
}

}  // namespace pickwell::console::terminal
