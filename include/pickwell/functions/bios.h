/* The keyboard BIOS of <bios.h>, declared here once; the header that includes this table defines
   what an entry becomes (see <pickwell/functions/as_cxx.h>). Valid C and C++; no include guard,
   on purpose. */

/* INT 16h with AH = `command`: 0 waits for a key and returns its word (scan code in the high
   byte, character in the low byte); 1 returns that word for the key waiting, without taking it,
   or 0 when none waits; 2 returns the shift flags. 10h, 11h and 12h are the enhanced keyboard's
   forms. */
PICKWELL_FUNCTION(int, bioskey, (int command), (command))

#undef PICKWELL_FUNCTION
#undef PICKWELL_FORMATTED
#undef PICKWELL_RENAMED_IN_C
#undef PICKWELL_REDIRECTED
#undef PICKWELL_VARIABLE
