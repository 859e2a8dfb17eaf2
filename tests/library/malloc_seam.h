// A seam in front of malloc, for the builds whose allocator cannot be run out of memory: the
// library's tests then link with --wrap=malloc, so that every call to malloc from the code linked
// into them, the library's included, comes here first and is passed on until refused.
#pragma once

namespace library_tests {

// From now on `allowed` more calls succeed and every later one returns null.
void refuse_malloc_after(int allowed);

}  // namespace library_tests
