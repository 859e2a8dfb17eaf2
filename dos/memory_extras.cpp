// <alloc.h> and <mem.h>: the far heap (the one heap), the memory left, and copies and fills,
// movedata between segment:offset pairs.
#include <alloc.h>
#include <mem.h>

#include <unistd.h>

#include <climits>

#include <pickwell/dos.h>

namespace {

unsigned long long free_bytes() {
    const long pages = sysconf(_SC_AVPHYS_PAGES);
    const long page_size = sysconf(_SC_PAGESIZE);
    if (pages < 0 || page_size < 0) return 0;
    return static_cast<unsigned long long>(pages) * static_cast<unsigned long long>(page_size);
}

// The `n` bytes at segment:offset, when the address space holds all of them in one piece within
// the segment.
void* mapped(unsigned segment, unsigned offset, size_t n) {
    offset &= 0xFFFF;
    if (n == 0 || n > 0x10000 - offset) return nullptr;
    auto* first = static_cast<unsigned char*>(pickwell::MK_FP(segment, offset));
    const auto last_offset = static_cast<unsigned>(offset + n - 1);
    if (first == nullptr || pickwell::MK_FP(segment, last_offset) != first + n - 1) return nullptr;
    return first;
}

}  // namespace

extern "C" {

void* farmalloc(unsigned long nbytes) {
    return malloc(nbytes);
}
void* farcalloc(unsigned long nunits, unsigned long unitsz) {
    return calloc(nunits, unitsz);
}
void* farrealloc(void* block, unsigned long nbytes) {
    return realloc(block, nbytes);
}
void farfree(void* block) {
    free(block);
}

unsigned coreleft(void) {
    const unsigned long long bytes = free_bytes();
    return bytes > UINT_MAX ? UINT_MAX : static_cast<unsigned>(bytes);
}

unsigned long farcoreleft(void) {
    const unsigned long long bytes = free_bytes();
    return bytes > ULONG_MAX ? ULONG_MAX : static_cast<unsigned long>(bytes);
}

void setmem(void* dest, unsigned length, char value) {
    memset(dest, value, length);
}

void movmem(const void* src, void* dest, unsigned length) {
    memmove(dest, src, length);
}

void movedata(unsigned srcseg, unsigned srcoff, unsigned destseg, unsigned destoff, size_t n) {
    auto* from = static_cast<const unsigned char*>(mapped(srcseg, srcoff, n));
    auto* to = static_cast<unsigned char*>(mapped(destseg, destoff, n));
    if (from != nullptr && to != nullptr) memmove(to, from, n);
}

}  // extern "C"
