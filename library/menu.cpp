#include <pickwell/menu.h>

namespace pickwell {

namespace {

// The offset of the first character of `name` equal to `hotkey`, or -1 when it has none, in
// which case no hotkey letter is drawn.
int hotkey_offset(const char* name, char hotkey) {
    for (int offset = 0; name[offset] != '\0'; ++offset) {
        if (name[offset] == hotkey) return offset;
    }
    return -1;
}

}  // namespace

menu::menu(int l, int t, int ni, item* list, Orientation orient, void (*optionhandler)(char)) {
    if (orient == HORZ) {
        border_style = 0;
        outerwidth = 0;
        shadow = OFF;
    } else {
        border_style = 1;
        outerwidth = 2;
        shadow = ON;
    }
    startpos = 0;
    lr_arrows = OFF;
    orientation = orient;
    num_items = ni < 0 ? 0 : ni;
    text_color = 0;
    border_color = 0;
    back_color = 7;
    hotkey_color = 4;
    bar_color = 2;
    inactive_text_color = 8;
    handler = optionhandler;
    opened = FALSE;
    initialized = FALSE;
    // The layout and opening give these their values; until then they read as they would in a
    // static object, so a menu on the stack or the heap holds no indeterminate values.
    right = bottom = current_pos = 0;
    char_width = char_height = bar_height = 0;
    i_list = new item[num_items];
    end = new int[num_items]();
    hotpos = new int[num_items];
    for (int n = 0; n < num_items; ++n) {
        i_list[n] = list[n];
        hotpos[n] = hotkey_offset(list[n].name, list[n].hotkey);
        i_list[n].active = TRUE;
    }
    left = l;
    top = t;
}

menu::~menu() {
    delete[] i_list;
    delete[] end;
    delete[] hotpos;
}

void menu::setcolors(int newtext, int newborder, int newback, int newhotkey, int newbar,
                     int newinactivetext) {
    if (newtext >= 0) text_color = newtext;
    if (newborder >= 0) border_color = newborder;
    if (newback >= 0) back_color = newback;
    if (newhotkey >= 0) hotkey_color = newhotkey;
    if (newbar >= 0) bar_color = newbar;
    if (newinactivetext >= 0) inactive_text_color = newinactivetext;
}

void menu::setborderstyle(int newstyle) {
    if (newstyle >= 0 && newstyle <= 2) border_style = newstyle;
}

int menu::find(char hotkey) const {
    for (int n = 0; n < num_items; ++n) {
        if (i_list[n].hotkey == hotkey) return n;
    }
    return -1;
}

void menu::setopenpos(char hotkey) {
    if (const int n = find(hotkey); n >= 0) startpos = n;
}

void menu::makeactive(char hotkey) {
    if (const int n = find(hotkey); n >= 0) i_list[n].active = TRUE;
}

void menu::makeinactive(char hotkey) {
    if (const int n = find(hotkey); n >= 0) i_list[n].active = FALSE;
}

}  // namespace pickwell
