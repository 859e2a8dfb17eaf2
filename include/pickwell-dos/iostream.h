// <iostream.h> for C++ programs written before the standard: the standard streams, their
// manipulators and classes in the global namespace, as they were.
#ifndef PICKWELL_DROP_IN_IOSTREAM_H
#define PICKWELL_DROP_IN_IOSTREAM_H

#ifndef __cplusplus
#error "<iostream.h> is for C++ programs: compile this one as C++ (pickwell-cc PROG.CPP, or c++)"
#endif

#include <iostream>

using std::cerr;
using std::cin;
using std::clog;
using std::cout;
using std::dec;
using std::endl;
using std::ends;
using std::flush;
using std::hex;
using std::ios;
using std::iostream;
using std::istream;
using std::oct;
using std::ostream;
using std::streambuf;
using std::streamoff;
using std::streampos;
using std::streamsize;
using std::ws;

#endif
