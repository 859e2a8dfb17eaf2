/* The pseudo-registers of the DOS compilers, _AX to _FLAGS, and geninterrupt, which raises a
   software interrupt with them and leaves in them what it returns. Valid C and C++; the drop-in
   <dos.h> brings them. */
#ifndef PICKWELL_PSEUDO_REGISTERS_H
#define PICKWELL_PSEUDO_REGISTERS_H

#include <pickwell/cpu_registers.h>
#include <pickwell/dos_platform.h>

#ifdef __cplusplus
#define PICKWELL_CPU_TYPE(name) pickwell::name
#else
#define PICKWELL_CPU_TYPE(name) name
#endif

PICKWELL_C_BEGIN

struct pickwell_pseudo_registers {
    union PICKWELL_CPU_TYPE(REGS) r;
    struct PICKWELL_CPU_TYPE(SREGS) s;
    unsigned short bp; /* no interrupt takes or gives it */
};
/* The registers of the program's one flow of control. */
extern struct pickwell_pseudo_registers pickwell_pseudo;

/* Raises software interrupt `intno` (INT 10h, 16h, 1Ah, 21h, 33h ...) with the pseudo-registers,
   as int86x does; a segment register left at 0 is the program's data segment (segread). The
   carry comes back in bit 0 of _FLAGS. */
void geninterrupt(int intno);

PICKWELL_C_END

#define _AX (pickwell_pseudo.r.x.ax)
#define _BX (pickwell_pseudo.r.x.bx)
#define _CX (pickwell_pseudo.r.x.cx)
#define _DX (pickwell_pseudo.r.x.dx)
#define _SI (pickwell_pseudo.r.x.si)
#define _DI (pickwell_pseudo.r.x.di)
#define _BP (pickwell_pseudo.bp)
#define _FLAGS (pickwell_pseudo.r.x.flags)
#define _AL (pickwell_pseudo.r.h.al)
#define _AH (pickwell_pseudo.r.h.ah)
#define _BL (pickwell_pseudo.r.h.bl)
#define _BH (pickwell_pseudo.r.h.bh)
#define _CL (pickwell_pseudo.r.h.cl)
#define _CH (pickwell_pseudo.r.h.ch)
#define _DL (pickwell_pseudo.r.h.dl)
#define _DH (pickwell_pseudo.r.h.dh)
#define _DS (pickwell_pseudo.s.ds)
#define _ES (pickwell_pseudo.s.es)
#define _SS (pickwell_pseudo.s.ss)
#define _CS (pickwell_pseudo.s.cs)

#endif
