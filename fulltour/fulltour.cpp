#include "fulltour/fulltour.h"

#include <string_view>

namespace fulltour {

// Ahead of the menus, so that it is constructed before them and destroyed after them.
List openedlist;

int done = 0;
signed char selection = 0;

namespace {

item topmenubaritems[] = {{"Options", 'O', FALSE}, {"Exit", 'E', FALSE}, {"Help", 'H', FALSE}};

item optionitems[] = {
    {" Outerwidth", 'O', FALSE},
    {" Border style", 'B', FALSE},
    {" Shadow", 'S', FALSE},
    {" Colors", 'C', FALSE},
};

item exititems[] = {{" Exit to DOS ", 'E', FALSE}};

item helpitems[] = {
    {" About Pickwell ", 'A', FALSE},
    {" Getting around demo ", 'G', FALSE},
    {" Technical support ", 'T', FALSE},
};

item outerwidthitems[] = {{" NONE ", 'N', FALSE}, {" THIN ", 'T', FALSE}, {" THICK ", 'K', FALSE}};

item borderstyleitems[] = {
    {" NO_BORDER ", 'N', FALSE},
    {" SINGLE_LINE ", 'S', FALSE},
    {" DOUBLE_LINE ", 'D', FALSE},
};

item shadowitems[] = {{" Shadow on ", 'n', FALSE}, {" Shadow off ", 'f', FALSE}};

item coloritems[] = {
    {" Text ", 'T', FALSE},   {" Hotkey ", 'H', FALSE},        {" Background ", 'k', FALSE},
    {" Border ", 'B', FALSE}, {" Highlight bar ", 'r', FALSE}, {" Inactive text ", 'I', FALSE},
};

item COLORitems[] = {
    {" Black ", 'k', FALSE},
    {" Blue ", 'B', FALSE},
    {" Green ", 'G', FALSE},
    {" Cyan ", 'C', FALSE},
    {"-", '-', FALSE},
    {" Red ", 'R', FALSE},
    {" Magenta ", 'M', FALSE},
    {" Brown ", 'o', FALSE},
    {" Lightgray ", 'i', FALSE},
    {"-", '-', FALSE},
    {" Darkgray ", 'a', FALSE},
    {" Lightblue ", 'L', FALSE},
    {" Lightgreen ", 'e', FALSE},
    {" Lightcyan ", 't', FALSE},
    {"-", '-', FALSE},
    {" Lightred ", 'd', FALSE},
    {" Lightmagenta ", 'h', FALSE},
    {" Yellow ", 'Y', FALSE},
    {" White ", 'W', FALSE},
};

item sampleitems[] = {
    {" First option ", 'F', FALSE}, {" Second option ", 'S', FALSE}, {"-", '-', FALSE},
    {" Third option ", 'T', FALSE}, {" Fourth option ", 'o', FALSE},
};

}  // namespace

txmenu topmenubar(1, 1, 3, topmenubaritems, HORZ, topmenubarhandler);
txmenu optionmenu(1, 2, 4, optionitems, VERT, optionhandler);
txmenu exitmenu(10, 2, 1, exititems, VERT, exithandler);
txmenu helpmenu(16, 2, 3, helpitems, VERT, helphandler);
txmenu outerwidthmenu(16, 3, 3, outerwidthitems, VERT, outerwidthhandler);
txmenu borderstylemenu(16, 4, 3, borderstyleitems, VERT, borderstylehandler);
txmenu shadowmenu(16, 5, 2, shadowitems, VERT, shadowhandler);
txmenu colormenu(16, 6, 6, coloritems, VERT, colorhandler);
txmenu COLORmenu(33, 3, 19, COLORitems, VERT, COLORhandler);
txmenu samplemenu(41, 13, 5, sampleitems, VERT, nullptr);

namespace {

// The hotkeys of COLORitems, indexed by the colour number they stand for.
constexpr std::string_view kColorHotkeys = "kBGCRMoiaLetdhYW";
// Colours 8 to 15, which the console does not take as a background.
constexpr std::string_view kLightColorHotkeys = kColorHotkeys.substr(8);
// The colour targets of coloritems, in the order of the arguments of setcolors.
constexpr std::string_view kColorTargets = "TBkHrI";

void open_and_push(txmenu& m) {
    m.open();
    openedlist.Add(&m);
}

void close_and_pop(txmenu& m) {
    m.close();
    openedlist.Trim();
}

// The pull-downs of the bar answer the arrow keys by giving way to their neighbour on the bar
// (Options, Exit, Help, wrapping around). Returns whether `cmd` was an arrow.
bool moved_along_bar(txmenu& own, char cmd, char right_neighbour, char left_neighbour) {
    if (cmd != selection_result::kRightArrow && cmd != selection_result::kLeftArrow) return false;
    close_and_pop(own);
    topmenubarhandler(cmd == selection_result::kRightArrow ? right_neighbour : left_neighbour);
    return true;
}

}  // namespace

void topmenubarhandler(char cmd) {
    topmenubar.refresh(0, 0);
    topactive = 1;
    topmenubar.getoption(cmd);  // the bar's highlight stays on the item while its pull-down is open
    switch (cmd) {
        case 'O':
            open_and_push(optionmenu);
            break;
        case 'E':
            open_and_push(exitmenu);
            break;
        case 'H':
            open_and_push(helpmenu);
            break;
        default:
            break;
    }
}

void optionhandler(char cmd) {
    if (moved_along_bar(optionmenu, cmd, 'E', 'H')) return;
    switch (cmd) {
        case 'O':
            open_and_push(outerwidthmenu);
            break;
        case 'B':
            open_and_push(borderstylemenu);
            break;
        case 'S':
            open_and_push(shadowmenu);
            break;
        case 'C':
            open_and_push(colormenu);
            break;
        default:
            break;
    }
}

void exithandler(char cmd) {
    if (moved_along_bar(exitmenu, cmd, 'H', 'O')) return;
    // Nothing is closed: the main program clears the screen on its way out.
    if (cmd == 'E') done = 1;
}

void helphandler(char cmd) {
    if (moved_along_bar(helpmenu, cmd, 'O', 'E')) return;
    void (*screen)() = nullptr;
    switch (cmd) {
        case 'A':
            screen = aboutpickwell;
            break;
        case 'G':
            screen = gettingaround;
            break;
        case 'T':
            screen = techsupport;
            break;
        default:
            return;
    }
    closeall();
    screen();
}

void colorhandler(char cmd) {
    if (kColorTargets.find(cmd) == std::string_view::npos) return;
    // Background and highlight bar are background colours.
    const bool background = cmd == 'k' || cmd == 'r';
    for (const char hotkey : kLightColorHotkeys) {
        if (background)
            COLORmenu.makeinactive(hotkey);
        else
            COLORmenu.makeactive(hotkey);
    }
    selection = cmd;
    open_and_push(COLORmenu);
}

void COLORhandler(char cmd) {
    const auto color = kColorHotkeys.find(cmd);
    // COLORmenu lies over the sample menu, so it has to be gone before the sample menu closes.
    closeall();
    samplemenu.close();
    const auto target = kColorTargets.find(static_cast<char>(selection));
    if (color != std::string_view::npos && target != std::string_view::npos) {
        int colors[kColorTargets.size()] = {-1, -1, -1, -1, -1, -1};
        colors[target] = static_cast<int>(color);
        samplemenu.setcolors(colors[0], colors[1], colors[2], colors[3], colors[4], colors[5]);
    }
    samplemenu.open();
}

void outerwidthhandler(char cmd) {
    samplemenu.close();
    switch (cmd) {
        case 'N':
            samplemenu.setborderwidth(0);
            break;
        case 'T':
            samplemenu.setborderwidth(1);
            break;
        case 'K':
            samplemenu.setborderwidth(2);
            break;
        default:
            break;
    }
    // Without an outer width there is no room for a frame.
    if (cmd == 'N') {
        borderstylemenu.makeinactive('S');
        borderstylemenu.makeinactive('D');
    } else {
        borderstylemenu.makeactive('S');
        borderstylemenu.makeactive('D');
    }
    closeall();
    samplemenu.open();
}

void borderstylehandler(char cmd) {
    samplemenu.close();
    switch (cmd) {
        case 'N':
            samplemenu.setborderstyle(0);
            break;
        case 'S':
            samplemenu.setborderstyle(1);
            break;
        case 'D':
            samplemenu.setborderstyle(2);
            break;
        default:
            break;
    }
    closeall();
    samplemenu.open();
}

void shadowhandler(char cmd) {
    samplemenu.close();
    switch (cmd) {
        case 'n':
            samplemenu.shadowon();
            break;
        case 'f':
            samplemenu.shadowoff();
            break;
        default:
            break;
    }
    closeall();
    samplemenu.open();
}

}  // namespace fulltour
