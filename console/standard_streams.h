// The program's standard streams connected to the console inside the process, as DOS's console
// device was: stdout and stderr (with std::cout, std::cerr and std::clog) write DOS text at the
// cursor at once, in order with the console calls and without a system call; stdin (with
// std::cin) reads lines typed on the keyboard (line_input.h). A stream is connected only while
// the host says its descriptor is the terminal it draws on (Host::shares_terminal), the output
// streams only for programs whose output is DOS text (ProgramOutput::dos_text); descriptors 0, 1
// and 2 themselves are never touched, so children and raw writes see them as before.
#pragma once

namespace pickwell::console {

class Machine;

// Connects each stream that `machine`'s host shares, on the settings in force, and gives back
// the others. With no machine, claims all three for DOS text: the first use of one creates the
// machine, which then keeps or gives back each.
void connect_standard_streams(Machine* machine);
// Gives every stream that `machine` holds back to its descriptor.
void release_standard_streams(const Machine& machine);

}  // namespace pickwell::console
