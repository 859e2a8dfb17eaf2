// Where the C library's standard streams are constants that a program cannot assign (musl's, in
// the web build), they stay the C library's: nothing is connected.
#include "console/standard_streams.h"

namespace pickwell::console {

void connect_standard_streams(Machine*) {}

void release_standard_streams(const Machine&) {}

}  // namespace pickwell::console
