/* <dir.h> for programs of the DOS era, over the host's directories: getcwd, chdir and rmdir of
   <unistd.h>, mkdir with the path alone, the current drive (C:, the only one), and findfirst and
   findnext with DOS wildcards. The one-argument mkdir is not the C library's: it goes by another
   name. */
#ifndef PICKWELL_DROP_IN_DIR_H
#define PICKWELL_DROP_IN_DIR_H

#include <sys/stat.h>
#include <unistd.h>

#include <pickwell/dos_platform.h>

#define MAXPATH 80
#define MAXDRIVE 3
#define MAXDIR 66
#define MAXFILE 9
#define MAXEXT 5

#define FA_RDONLY 0x01
#define FA_HIDDEN 0x02
#define FA_SYSTEM 0x04
#define FA_LABEL 0x08
#define FA_DIREC 0x10
#define FA_ARCH 0x20

/* A file found: its name in 8.3 form (names that do not fit are not found), attributes, size,
   and time and date as DOS packs them. */
struct ffblk {
    char ff_reserved[21];
    char ff_attrib;
    unsigned short ff_ftime; /* hours << 11 | minutes << 5 | seconds / 2 */
    unsigned short ff_fdate; /* (year - 1980) << 9 | month << 5 | day */
    long ff_fsize;
    char ff_name[13];
};

#define mkdir pickwell_mkdir

PICKWELL_C_BEGIN
/* The first file that matches `pathname` ("*.C", "SUB\\*.*"; letters in any case) and has no
   attribute beyond `attrib` (directories with FA_DIREC, hidden files with FA_HIDDEN): 0, or -1
   with errno ENOENT. findnext gives the next one, in name order. */
int findfirst(const char* pathname, struct ffblk* ffblk, int attrib);
int findnext(struct ffblk* ffblk);
int pickwell_mkdir(const char* path);
/* The current drive, 2 for C:; setdisk changes nothing and returns the number of drives. */
int getdisk(void);
int setdisk(int drive);
PICKWELL_C_END

#endif
