// <iomanip.h> for C++ programs written before the standard: the manipulators with an argument,
// and <iostream.h>.
#ifndef PICKWELL_DROP_IN_IOMANIP_H
#define PICKWELL_DROP_IN_IOMANIP_H

#ifndef __cplusplus
#error "<iomanip.h> is for C++ programs: compile this one as C++ (pickwell-cc PROG.CPP, or c++)"
#endif

#include <iomanip>

#include <iostream.h>

using std::resetiosflags;
using std::setbase;
using std::setfill;
using std::setiosflags;
using std::setprecision;
using std::setw;

#endif
