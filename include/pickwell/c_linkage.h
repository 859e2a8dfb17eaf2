/* Declarations with C linkage in headers that C and C++ programs both include. */
#ifndef PICKWELL_C_LINKAGE_H
#define PICKWELL_C_LINKAGE_H

#ifdef __cplusplus
#define PICKWELL_C_BEGIN extern "C" {
#define PICKWELL_C_END }
#else
#define PICKWELL_C_BEGIN
#define PICKWELL_C_END
#endif

#endif
