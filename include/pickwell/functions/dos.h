/* The DOS services of <dos.h>, each declared here once; the header that includes this table
   defines what an entry becomes (see <pickwell/functions/as_cxx.h>). Valid C and C++; no include
   guard, on purpose. */

/* Presents the screen, takes the input that has arrived, and pauses for `milliseconds`. */
PICKWELL_FUNCTION(void, delay, (unsigned milliseconds), (milliseconds))
/* The speaker sounds from sound() to nosound(); a terminal can only beep, once at the start. */
PICKWELL_FUNCTION(void, sound, (unsigned frequency), (frequency))
PICKWELL_FUNCTION(void, nosound, (void), ())

/* A pointer for a segment:offset pair: into low memory (0000:0000 to 0000:04FF, with the BIOS
   data area at 0040:0000), into the 32 KB of video memory (B800:0000 to B800:7FFF, the same
   pages at B000:0000), or into memory that FP_SEG and FP_OFF have given a pair; a null pointer
   for any other pair. Where a DOS-era program's literal far pointers reach video memory
   (<pickwell/video_windows.h>), MK_FP(0xB800, 0) is (char far *)0xB8000000L. */
PICKWELL_FUNCTION(void*, MK_FP, (unsigned segment, unsigned offset), (segment, offset))
/* The segment:offset pair of a pointer; MK_FP gives the pointer back. A pointer outside the PC's
   memory gets a segment of its own, which nearby pointers (up to 64 KB above it) share. Once all
   36,864 such segments are taken, a pointer far from them gets FFFF:FFFF, which MK_FP maps to a
   null pointer, and the first such pointer is reported on standard error. */
PICKWELL_FUNCTION(unsigned, FP_SEG, (const volatile void* pointer), (pointer))
PICKWELL_FUNCTION(unsigned, FP_OFF, (const volatile void* pointer), (pointer))

/* The word (little-endian) and the byte at segment:offset; reads of an address that MK_FP does
   not map give 0, writes to one are dropped. */
PICKWELL_FUNCTION(int, peek, (unsigned segment, unsigned offset), (segment, offset))
PICKWELL_FUNCTION(char, peekb, (unsigned segment, unsigned offset), (segment, offset))
PICKWELL_FUNCTION(void, poke, (unsigned segment, unsigned offset, int value),
                  (segment, offset, value))
PICKWELL_FUNCTION(void, pokeb, (unsigned segment, unsigned offset, char value),
                  (segment, offset, value))

/* DOS calls (INT 21h) with the data segment as segread reports it, or with `segs`. */
PICKWELL_FUNCTION(int, intdos, (union REGS * in, union REGS* out), (in, out))
PICKWELL_FUNCTION(int, intdosx, (union REGS * in, union REGS* out, struct SREGS* segs),
                  (in, out, segs))
/* CS is the segment of code addresses; DS, ES and SS the segment that FP_SEG or FP_OFF last
   gave, so that a DS:DX built from FP_OFF names the same memory with intdos. */
PICKWELL_FUNCTION(void, segread, (struct SREGS * segs), (segs))

/* The local time (hundredths included) and date from DOS (INT 21h 2Ch and 2Ah). The C library
   has a getdate of its own (which reads a date from a string), with other parameters. */
PICKWELL_FUNCTION(void, gettime, (struct time * now), (now))
PICKWELL_RENAMED_IN_C(void, getdate, (struct date * today), (today))

#undef PICKWELL_FUNCTION
#undef PICKWELL_FORMATTED
#undef PICKWELL_RENAMED_IN_C
#undef PICKWELL_REDIRECTED
#undef PICKWELL_VARIABLE
