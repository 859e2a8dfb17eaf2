// The functions of <conio.h>, <dos.h> and <bios.h> with C linkage, for programs written in C:
// each entry of the function tables becomes a thin wrapper around the function of namespace
// pickwell. _wscroll and directvideo have C linkage already.
#include <pickwell/bios.h>
#include <pickwell/conio.h>
#include <pickwell/dos.h>
#include <pickwell/interrupts.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <exception>

#include "dos/c_declarations.h"

// The drop-in header's redirects: from here on the names are the PC's own again.
#undef getdate
#undef getpass
#undef gettext

namespace {

// Called in a wrapper's handler: a C program can neither catch the exception nor let it pass, so
// the program ends with its message (a terminal host without a terminal says why) and status 1.
[[noreturn]] void end_c_program() noexcept {
    try {
        throw;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
    } catch (...) {
        std::fputs("The program ended on an error it could not handle.\n", stderr);
    }
    std::exit(1);
}

}  // namespace

extern "C" {
// Each table after the kinds of entry it is made of.
// clang-format off
#include "dos/as_c_wrappers.h"
#include <pickwell/functions/bios.h>
#include "dos/as_c_wrappers.h"
#include <pickwell/functions/conio.h>
#include "dos/as_c_wrappers.h"
#include <pickwell/functions/dos.h>
#include "dos/as_c_wrappers.h"
#include <pickwell/functions/interrupts.h>
// clang-format on
}
