/* <dos.h> for programs of the DOS era, on the emulated PC. In C++ it is <pickwell/dos.h> and
   <pickwell/interrupts.h> with their names in the global namespace; in C it declares the same
   functions with C linkage. */
#ifndef PICKWELL_DROP_IN_DOS_H
#define PICKWELL_DROP_IN_DOS_H

#if defined(__cplusplus) && !defined(PICKWELL_C_DECLARATIONS)
#include <pickwell/classic_dos.h>
#else
#include <pickwell/cpu_registers.h>
#include <pickwell/dos_types.h>
#endif

#include <pickwell/dos_platform.h>

#if !defined(__cplusplus) || defined(PICKWELL_C_DECLARATIONS)
PICKWELL_C_BEGIN

void delay(unsigned milliseconds);
void sound(unsigned frequency);
void nosound(void);

void* MK_FP(unsigned segment, unsigned offset);
unsigned FP_SEG(const volatile void* pointer);
unsigned FP_OFF(const volatile void* pointer);
int peek(unsigned segment, unsigned offset);
char peekb(unsigned segment, unsigned offset);
void poke(unsigned segment, unsigned offset, int value);
void pokeb(unsigned segment, unsigned offset, char value);

int int86(int intno, union REGS* in, union REGS* out);
int int86x(int intno, union REGS* in, union REGS* out, struct SREGS* segs);
int intdos(union REGS* in, union REGS* out);
int intdosx(union REGS* in, union REGS* out, struct SREGS* segs);
void segread(struct SREGS* segs);

/* Handlers are written `void interrupt h()` (or `void interrupt h(void)`). */
void (*getvect(int intno))();
void setvect(int intno, void (*handler)());

void gettime(struct time* now);
void getdate(struct date* today);

PICKWELL_C_END
#endif

#endif
