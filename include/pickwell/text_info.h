// The state of the text console as gettextinfo() reports it.
#pragma once

#pragma GCC visibility push(default)

namespace pickwell {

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

}  // namespace pickwell

#pragma GCC visibility pop
