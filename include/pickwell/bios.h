// The keyboard BIOS as bioskey calls it: the table <pickwell/functions/bios.h>, declared here in
// namespace pickwell.
#pragma once

#pragma GCC visibility push(default)

namespace pickwell {

#include <pickwell/functions/as_cxx.h>
#include <pickwell/functions/bios.h>

}  // namespace pickwell

#pragma GCC visibility pop
