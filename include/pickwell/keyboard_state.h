/// @file
/// The state of the keyboard's shift keys as the keyboard BIOS keeps it.
#pragma once

#pragma GCC visibility push(default)

namespace pickwell {

/// Whether the BIOS has an ALT key down. A handler on vector 9 runs before the BIOS has taken
/// the event, so there it tells the state before the event: the press of ALT itself does not
/// show, its auto-repeat and its release do.
bool alt_key_held();

}  // namespace pickwell

#pragma GCC visibility pop
