// The pseudo-registers and geninterrupt, for C and C++ programs alike.
#include <pickwell/pseudo_registers.h>

#include <pickwell/dos.h>
#include <pickwell/interrupts.h>

#include <utility>

extern "C" {

pickwell_pseudo_registers pickwell_pseudo{};

void geninterrupt(int intno) {
    pickwell::SREGS data{};
    pickwell::segread(&data);
    pickwell::SREGS segs = pickwell_pseudo.s;
    for (auto [segment, program] : {std::pair{&segs.ds, data.ds}, std::pair{&segs.es, data.es},
                                    std::pair{&segs.ss, data.ss}, std::pair{&segs.cs, data.cs}})
        if (*segment == 0) *segment = program;
    pickwell::int86x(intno, &pickwell_pseudo.r, &pickwell_pseudo.r, &segs);
    constexpr unsigned short kCarry = 0x0001;
    pickwell_pseudo.r.x.flags = static_cast<unsigned short>(
        pickwell_pseudo.r.x.cflag != 0 ? pickwell_pseudo.r.x.flags | kCarry
                                       : pickwell_pseudo.r.x.flags & ~kCarry);
}

}  // extern "C"
