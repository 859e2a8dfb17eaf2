/* <io.h> for programs of the DOS era: the file handles of <unistd.h> and <fcntl.h>, the DOS
   compilers' O_BINARY and O_TEXT (one and the same here: the host makes no difference), and
   filelength, tell and eof of a handle. */
#ifndef PICKWELL_DROP_IN_IO_H
#define PICKWELL_DROP_IN_IO_H

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <pickwell/dos_platform.h>

#ifndef O_BINARY
#define O_BINARY 0
#endif
#ifndef O_TEXT
#define O_TEXT 0
#endif
#ifndef S_IREAD
#define S_IREAD S_IRUSR
#endif
#ifndef S_IWRITE
#define S_IWRITE S_IWUSR
#endif

PICKWELL_C_BEGIN
/* The size of the open file in bytes, or -1. */
long filelength(int handle);
/* The position in the open file, or -1. */
long tell(int handle);
/* 1 at the end of the file, 0 before it, -1 for a handle that is not open. */
int eof(int handle);
PICKWELL_C_END

#endif
