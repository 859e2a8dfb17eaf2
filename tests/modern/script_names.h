// The short names that the modern layer's tests use for headless scripts.
#pragma once

#include <pickwell/headless_host.h>
#include <pickwell/scan_codes.h>

#include "tests/library/fixture.h"

namespace script_names {
namespace keys = pickwell::console::keys;
namespace clicks = pickwell::console::clicks;
namespace scan = pickwell::console::scan;
using library_tests::join;
using library_tests::text_at;
}  // namespace script_names
