/// @file
/// Running the menu library on a host of the program's choosing (a headless host in a test, a
/// terminal host with options of its own) instead of the default one.
#pragma once

#include <memory>

#include <pickwell/host.h>

#pragma GCC visibility push(default)

namespace pickwell {

/// Replaces the machine with a fresh one on `host` (blank screen, empty keyboard, a freshly reset
/// mouse driver, the default vectors, `_wscroll` 1) and `mouse` with a fresh Mouse on it. The old
/// host gives back what it holds (a terminal's modes) before the new one starts.
void install_host(std::unique_ptr<console::Host> host);

}  // namespace pickwell

#pragma GCC visibility pop
