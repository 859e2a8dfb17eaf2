// <io.h>: what the DOS compilers asked of a file handle that POSIX answers in other words.
#include <io.h>

extern "C" {

long filelength(int handle) {
    struct stat info {};
    return ::fstat(handle, &info) == 0 ? static_cast<long>(info.st_size) : -1L;
}

long tell(int handle) {
    return static_cast<long>(::lseek(handle, 0, SEEK_CUR));
}

int eof(int handle) {
    const long at = tell(handle);
    const long size = filelength(handle);
    if (at < 0 || size < 0) return -1;
    return at >= size ? 1 : 0;
}

}  // extern "C"
