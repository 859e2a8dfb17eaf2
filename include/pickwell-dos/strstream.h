// <strstream.h> for C++ programs written before the standard: streams on character arrays, and
// <iostream.h>. The standard library still has them, as deprecated, and says so: these are what
// such programs use, so it is not said here.
#ifndef PICKWELL_DROP_IN_STRSTREAM_H
#define PICKWELL_DROP_IN_STRSTREAM_H

#ifndef __cplusplus
#error "<strstream.h> is for C++ programs: compile this one as C++ (pickwell-cc PROG.CPP, or c++)"
#endif

#ifdef __DEPRECATED
#define PICKWELL_DEPRECATED_WAS_DEFINED
#undef __DEPRECATED
#endif
#include <strstream>
#ifdef PICKWELL_DEPRECATED_WAS_DEFINED
#define __DEPRECATED 1
#undef PICKWELL_DEPRECATED_WAS_DEFINED
#endif

#include <iostream.h>

using std::istrstream;
using std::ostrstream;
using std::strstream;
using std::strstreambuf;

#endif
