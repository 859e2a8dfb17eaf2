/* Software interrupts and the interrupt vector table, of <dos.h>, each declared here once; the
   header that includes this table defines what an entry becomes (see
   <pickwell/functions/as_cxx.h>). Valid C and C++; no include guard, on purpose. */

/* Raises software interrupt `intno`: 10h (video BIOS), 16h (keyboard BIOS), 1Ah (timer), 21h
   (DOS) or 33h (mouse driver). Registers that the called function does not set are copied from
   `in` to `out`. Returns out->x.ax. */
PICKWELL_FUNCTION(int, int86, (int intno, union REGS* in, union REGS* out), (intno, in, out))
/* The same with segment registers, for functions that take an address in DS or ES. */
PICKWELL_FUNCTION(int, int86x, (int intno, union REGS* in, union REGS* out, struct SREGS* segs),
                  (intno, in, out, segs))

/* Vector 9 is raised once for every key event (each make, auto-repeat and break); its default
   handler is the keyboard BIOS. A handler installed in front of it chains by calling the old
   one. Handlers are written `void interrupt h()` in C. */
PICKWELL_FUNCTION(vector_routine, getvect, (int intno), (intno))
PICKWELL_FUNCTION(void, setvect, (int intno, interrupt_handler handler), (intno, handler))

#undef PICKWELL_FUNCTION
#undef PICKWELL_FORMATTED
#undef PICKWELL_RENAMED_IN_C
#undef PICKWELL_REDIRECTED
#undef PICKWELL_VARIABLE
