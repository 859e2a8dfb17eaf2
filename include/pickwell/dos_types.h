/* The time and date as gettime and getdate report them. Valid C and C++, for the DOS-era headers
   of C programs too. */
#ifndef PICKWELL_DOS_TYPES_H
#define PICKWELL_DOS_TYPES_H

#ifdef __cplusplus
namespace pickwell {
#endif

struct time {
    unsigned char ti_min;
    unsigned char ti_hour;
    unsigned char ti_hund; /* hundredths of a second */
    unsigned char ti_sec;
};

struct date {
    int da_year;
    char da_day; /* 1 to 31 */
    char da_mon; /* 1 to 12 */
};

#ifdef __cplusplus
}  // namespace pickwell
#endif

#endif
