// The DOS services of the emulated PC: pauses and the speaker, the address space of segment:offset
// pointers (low memory with the BIOS data area, and video memory at B800:0000), DOS calls, and the
// clock and calendar.
#pragma once

#include <pickwell/dos_types.h>
#include <pickwell/interrupts.h>

#pragma GCC visibility push(default)

namespace pickwell {

// Presents the screen, takes the input that has arrived, and pauses for `milliseconds`.
void delay(unsigned milliseconds);
// The speaker sounds from sound() to nosound(); a terminal can only beep, once at the start.
void sound(unsigned frequency);
void nosound();

// A pointer for a segment:offset pair: into low memory (0000:0000 to 0000:04FF, with the BIOS
// data area at 0040:0000), into the 80x25 cells of video memory (B800:0000 to B800:0F9F), or
// into memory that FP_SEG and FP_OFF have given a pair; nullptr for any other pair.
void* MK_FP(unsigned segment, unsigned offset);
// The segment:offset pair of a pointer; MK_FP gives the pointer back. A pointer outside the PC's
// memory gets a segment of its own, which nearby pointers (up to 64 KB above it) share.
unsigned FP_SEG(const volatile void* pointer);
unsigned FP_OFF(const volatile void* pointer);

// The word (little-endian) and the byte at segment:offset; reads of an address that MK_FP does
// not map give 0, writes to one are dropped.
int peek(unsigned segment, unsigned offset);
char peekb(unsigned segment, unsigned offset);
void poke(unsigned segment, unsigned offset, int value);
void pokeb(unsigned segment, unsigned offset, char value);

// DOS calls (INT 21h) with the data segment as segread reports it, or with `segs`.
int intdos(REGS* in, REGS* out);
int intdosx(REGS* in, REGS* out, SREGS* segs);
// CS is the segment of code addresses; DS, ES and SS the segment that FP_SEG or FP_OFF last
// gave, so that a DS:DX built from FP_OFF names the same memory with intdos.
void segread(SREGS* segs);

// The local time (hundredths included) and date from DOS (INT 21h 2Ch and 2Ah).
void gettime(struct time* now);
void getdate(struct date* today);

}  // namespace pickwell

#pragma GCC visibility pop
