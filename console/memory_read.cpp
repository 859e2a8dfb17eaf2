// Reading memory that may end before the reader's terminator: through the kernel, which reports
// an address it cannot read instead of faulting, and which the sanitizers do not watch (the
// program's own bytes past an allocation are still the program's memory on a PC).
#include "console/address_space.h"

#include <cerrno>
#include <cstring>

#if defined(__linux__)
#include <sys/uio.h>
#include <unistd.h>
#endif

namespace pickwell::console {

std::size_t read_memory(const std::uint8_t* from, std::size_t size, std::uint8_t* to) {
#if defined(__linux__)
    iovec local{to, size};
    iovec remote{const_cast<std::uint8_t*>(from), size};
    const ssize_t read = ::process_vm_readv(::getpid(), &local, 1, &remote, 1, 0);
    if (read >= 0) return static_cast<std::size_t>(read);
    if (errno == EFAULT) return 0;
        // Where the kernel refuses the call (a sandbox's filter), the bytes are copied as they are.
#endif
    std::memcpy(to, from, size);
    return size;
}

}  // namespace pickwell::console
