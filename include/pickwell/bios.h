// The keyboard BIOS as bioskey calls it.
#pragma once

#pragma GCC visibility push(default)

namespace pickwell {

// INT 16h with AH = `command`: 0 waits for a key and returns its word (scan code in the high
// byte, character in the low byte); 1 returns that word for the key waiting, without taking it,
// or 0 when none waits; 2 returns the shift flags. 10h, 11h and 12h are the enhanced keyboard's
// forms.
int bioskey(int command);

}  // namespace pickwell

#pragma GCC visibility pop
