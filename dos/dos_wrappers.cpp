// The services of <dos.h> and <bios.h> with C linkage, for programs written in C.
#include <pickwell/bios.h>
#include <pickwell/dos.h>
#include <pickwell/interrupts.h>

#include "dos/c_declarations.h"

extern "C" {

void delay(unsigned milliseconds) {
    pickwell::delay(milliseconds);
}
void sound(unsigned frequency) {
    pickwell::sound(frequency);
}
void nosound(void) {
    pickwell::nosound();
}

void* MK_FP(unsigned segment, unsigned offset) {
    return pickwell::MK_FP(segment, offset);
}
unsigned FP_SEG(const volatile void* pointer) {
    return pickwell::FP_SEG(pointer);
}
unsigned FP_OFF(const volatile void* pointer) {
    return pickwell::FP_OFF(pointer);
}
int peek(unsigned segment, unsigned offset) {
    return pickwell::peek(segment, offset);
}
char peekb(unsigned segment, unsigned offset) {
    return pickwell::peekb(segment, offset);
}
void poke(unsigned segment, unsigned offset, int value) {
    pickwell::poke(segment, offset, value);
}
void pokeb(unsigned segment, unsigned offset, char value) {
    pickwell::pokeb(segment, offset, value);
}

int int86(int intno, union REGS* in, union REGS* out) {
    return pickwell::int86(intno, in, out);
}
int int86x(int intno, union REGS* in, union REGS* out, struct SREGS* segs) {
    return pickwell::int86x(intno, in, out, segs);
}
int intdos(union REGS* in, union REGS* out) {
    return pickwell::intdos(in, out);
}
int intdosx(union REGS* in, union REGS* out, struct SREGS* segs) {
    return pickwell::intdosx(in, out, segs);
}
void segread(struct SREGS* segs) {
    pickwell::segread(segs);
}

void (*getvect(int intno))() {
    return pickwell::getvect(intno);
}
void setvect(int intno, void (*handler)()) {
    pickwell::setvect(intno, handler);
}

void gettime(struct time* now) {
    pickwell::gettime(now);
}
void getdate(struct date* today) {
    pickwell::getdate(today);
}

int bioskey(int command) {
    return pickwell::bioskey(command);
}

}  // extern "C"
