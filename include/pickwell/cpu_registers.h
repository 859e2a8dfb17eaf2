/* The processor's registers as software interrupts take and return them. Valid C and C++: the
   DOS-era headers for C programs use the same structures, at global scope. */
#ifndef PICKWELL_CPU_REGISTERS_H
#define PICKWELL_CPU_REGISTERS_H

#ifdef __cplusplus
namespace pickwell {
#endif

struct WORDREGS {
    unsigned short ax, bx, cx, dx, si, di, cflag, flags;
};

struct BYTEREGS {
    unsigned char al, ah, bl, bh, cl, ch, dl, dh;
};

/* As on the PC, h.al and h.ah are the low and high bytes of x.ax (likewise b, c and d) on a
   little-endian processor; reading the other member than the one written relies on the union
   aliasing that GCC and Clang define. */
union REGS {
    struct WORDREGS x;
    struct BYTEREGS h;
};

struct SREGS {
    unsigned short es, cs, ss, ds;
};

#ifdef __cplusplus
}  // namespace pickwell
#endif

#endif
