/* The state of the text console as gettextinfo() reports it. Valid C and C++, for the DOS-era
   headers of C programs too. */
#ifndef PICKWELL_TEXT_INFO_H
#define PICKWELL_TEXT_INFO_H

#ifdef __cplusplus
namespace pickwell {
#endif

struct text_info {
    unsigned char winleft;
    unsigned char wintop;
    unsigned char winright;
    unsigned char winbottom;
    unsigned char attribute;
    unsigned char normattr;
    unsigned char currmode;
    unsigned char screenheight;
    unsigned char screenwidth;
    unsigned char curx;
    unsigned char cury;
};

#ifdef __cplusplus
}  // namespace pickwell
#endif

#endif
