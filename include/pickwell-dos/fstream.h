// <fstream.h> for C++ programs written before the standard: file streams, and <iostream.h>.
#ifndef PICKWELL_DROP_IN_FSTREAM_H
#define PICKWELL_DROP_IN_FSTREAM_H

#ifndef __cplusplus
#error "<fstream.h> is for C++ programs: compile this one as C++ (pickwell-cc PROG.CPP, or c++)"
#endif

#include <fstream>

#include <iostream.h>

using std::filebuf;
using std::fstream;
using std::ifstream;
using std::ofstream;

#endif
