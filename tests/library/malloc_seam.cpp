#include "tests/library/malloc_seam.h"

#include <cstddef>

extern "C" void* __real_malloc(std::size_t size);

namespace {

int calls_left = -1;  // negative: every call is passed on

}  // namespace

void library_tests::refuse_malloc_after(int allowed) {
    calls_left = allowed;
}

extern "C" void* __wrap_malloc(std::size_t size) {
    if (calls_left == 0) return nullptr;
    if (calls_left > 0) --calls_left;
    return __real_malloc(size);
}
