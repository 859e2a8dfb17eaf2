/* The C program of tests/dos/c_program.c, for the tests in C++. */
#ifndef TESTS_DOS_C_PROGRAM_H
#define TESTS_DOS_C_PROGRAM_H

#include <pickwell/dos_types.h>

#ifdef __cplusplus
using pickwell::date;
extern "C" {
#endif
char* c_program_getpass(const char* prompt);
int c_program_gettext(int left, int top, int right, int bottom, void* destination);
void c_program_getdate(struct date* today);
int c_program_getch(void);
#ifdef __cplusplus
}
#endif

#endif
