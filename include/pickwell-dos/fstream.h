// <fstream.h> for C++ programs written before the standard: file streams, and <iostream.h>.
#ifndef PICKWELL_DROP_IN_FSTREAM_H
#define PICKWELL_DROP_IN_FSTREAM_H

#include <fstream>

#include <iostream.h>

using std::filebuf;
using std::fstream;
using std::ifstream;
using std::ofstream;

#endif
