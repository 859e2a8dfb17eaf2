#include "library/modern/menu_panel.h"

#include <algorithm>
#include <cctype>
#include <cstdint>

#include <pickwell/conio.h>
#include <pickwell/menu_error.h>
#include <pickwell/text.h>

#include "library/menu_geometry.h"
#include "library/modern/item_lines.h"
#include "text/cp437.h"

namespace pickwell::modern {

namespace {

constexpr char kDividerHotkey = '-';

std::string quoted(const std::string& text) {
    return "\"" + text + "\"";
}

int number(Color c) {
    return static_cast<int>(c);
}

unsigned char folded(unsigned char byte) {
    return geometry::fold(byte);
}

// Bytes that the selection itself answers with or reads as a command: a hotkey equal to one
// could never be told apart from it.
bool reserved_hotkey(unsigned char byte, Orientation orientation) {
    const auto result = [](char c) { return static_cast<unsigned char>(c); };
    return byte == 13 || byte == result(selection_result::kEsc) ||
           byte == result(selection_result::kLeftArrow) ||
           byte == result(selection_result::kRightArrow) ||
           (orientation == VERT && byte == kDividerHotkey);
}

// The hotkey byte of an item whose screen text is `cells`: the given hotkey in the case in which
// the text has it (so that its letter is drawn), or the text's first ASCII letter or digit.
unsigned char hotkey_byte(const MenuItem& it, const std::string& cells, Orientation orientation,
                          const std::string& menu_name) {
    const std::string where = " of item " + quoted(it.text) + " in " + menu_name;
    if (it.hotkey == 0) {
        for (const char c : cells)
            if (std::isalnum(static_cast<unsigned char>(c)) && static_cast<unsigned char>(c) < 0x80)
                return static_cast<unsigned char>(c);
        throw MenuError(MenuProblem::no_hotkey,
                        "no hotkey" + where + ": its text has no letter or digit to take");
    }
    const auto byte = pickwell::text::unicode_to_cp437(it.hotkey);
    if (!byte || reserved_hotkey(*byte, orientation))
        throw MenuError(MenuProblem::hotkey_not_shown,
                        "the hotkey" + where + " is not a character that a key can choose");
    for (const char c : cells)
        if (folded(static_cast<unsigned char>(c)) == folded(*byte))
            return static_cast<unsigned char>(c);
    throw MenuError(MenuProblem::hotkey_not_shown,
                    "the hotkey '" + from_screen_text(std::string(1, static_cast<char>(*byte))) +
                        "'" + where + " does not occur in its text, so it could not be shown");
}

void check_colors(const ColorScheme& colors, const std::string& menu_name) {
    if (!is_background_color(colors.background) || !is_background_color(colors.bar))
        throw MenuError(MenuProblem::light_background,
                        "the background and bar colours of " + menu_name +
                            " must be among the first eight colours (black to light_gray)");
}

std::string span(int from, int to) {
    return std::to_string(from) + "-" + std::to_string(to);
}

// Throws for what no placement can mend: nothing to choose, a margin or colours the menu
// cannot have.
void check_items_and_style(const std::vector<MenuItem>& items, const MenuStyle& style,
                           const std::string& name) {
    bool any_item = false;
    for (const MenuItem& it : items)
        any_item = any_item || !it.is_divider();
    if (!any_item) throw MenuError(MenuProblem::no_items, name + " has no items to choose");
    if (style.margin < 0 || style.margin > 2)
        throw MenuError(MenuProblem::bad_margin, "the margin of " + name + " is " +
                                                     std::to_string(style.margin) +
                                                     "; it must be 0, 1 or 2 columns");
    check_colors(style.colors, name);
}

// Throws unless the corner is a cell of the screen: a menu's size is worked out from it, which
// must not overflow.
void check_corner(Cell corner, const std::string& name) {
    text_info screen{};
    gettextinfo(&screen);
    if (corner.column >= 1 && corner.column <= screen.screenwidth && corner.row >= 1 &&
        corner.row <= screen.screenheight)
        return;
    throw MenuError(MenuProblem::off_screen, name + " at column " + std::to_string(corner.column) +
                                                 ", row " + std::to_string(corner.row) +
                                                 " does not begin on the " +
                                                 std::to_string(screen.screenwidth) + "x" +
                                                 std::to_string(screen.screenheight) + " screen");
}

// Moves a laid-out menu left and up as far as it takes for it and its shadow to fit.
void move_onto_screen(txmenu& m) {
    text_info screen{};
    gettextinfo(&screen);
    const geometry::Rect saved = geometry::saved_area(m);
    const int shift_x = std::max(std::min(0, screen.screenwidth - saved.right), 1 - m.left);
    const int shift_y = std::max(std::min(0, screen.screenheight - saved.bottom), 1 - m.top);
    m.left += shift_x;
    m.right += shift_x;
    m.top += shift_y;
    m.bottom += shift_y;
}

void check_fits(const txmenu& m, const std::string& name) {
    if (geometry::saved_area_fits(m)) return;
    const geometry::Rect saved = geometry::saved_area(m);
    text_info screen{};
    gettextinfo(&screen);
    throw MenuError(MenuProblem::off_screen,
                    name + " at column " + std::to_string(m.left) + ", row " +
                        std::to_string(m.top) + " would leave the " +
                        std::to_string(screen.screenwidth) + "x" +
                        std::to_string(screen.screenheight) + " screen: with its " +
                        "shadow it needs columns " + span(saved.left, saved.right) + " and rows " +
                        span(saved.top, saved.bottom));
}

}  // namespace

Panel::Panel(Cell corner, const std::vector<MenuItem>& items, Orientation orientation,
             const MenuStyle& style, Placement placement, const std::string& name)
    : corner_(corner),
      orientation_(orientation),
      style_(style),
      placement_(placement),
      name_(name),
      items_(items) {
    take_screen();
    check_corner(corner, name);
    check_items_and_style(items_, style, name);
    build();
}

void Panel::build() {
    const int highlighted = menu_ ? menu_->current_pos : 0;
    build_table(orientation_, name_);
    auto menu =
        std::make_unique<txmenu>(corner_.column, corner_.row, static_cast<int>(table_.size()),
                                 table_.data(), orientation_, nullptr);
    menu_ = std::move(menu);
    lay_out(style_);
    place();
    check_fits(*menu_, name_);
    menu_->current_pos = menu_->startpos = highlighted;
    if (arrows_) menu_->setlr_arrows(ON);
    build_submenus(style_);
}

void Panel::rebuild(std::vector<MenuItem> items) {
    // The submenus are made again from their items as they are now.
    for (std::size_t k = 0; k < items.size(); ++k)
        if (submenus_[k]) items[k].submenu = submenus_[k]->items_;
    const bool was_open = is_open();
    if (was_open) close();
    std::vector<MenuItem> before = std::move(items_);
    items_ = std::move(items);
    try {
        build();
    } catch (...) {
        // Items that cannot be laid out leave the menu as it was.
        items_ = std::move(before);
        build();
        if (was_open) open();
        throw;
    }
    if (was_open) open();
}

const MenuItem& Panel::choose(std::size_t k) {
    // check() lays the items out anew: what it needs is read first.
    const Mark mark = items_.at(k).mark;
    const bool checked = items_[k].checked;
    if (mark == Mark::check) check(k, !checked);
    if (mark == Mark::radio) check(k, true);
    return items_[k];
}

void Panel::relabel(std::size_t k, const std::string& text) {
    std::vector<MenuItem> items = items_;
    items.at(k).text = text;
    rebuild(std::move(items));
}

void Panel::check(std::size_t k, bool checked) {
    std::vector<MenuItem> items = items_;
    MenuItem& it = items.at(k);
    it.checked = checked;
    if (it.mark == Mark::radio && checked) {
        // The rest of the run of radio items that k is in.
        for (std::size_t j = k; j-- > 0 && items[j].mark == Mark::radio;)
            items[j].checked = false;
        for (std::size_t j = k + 1; j < items.size() && items[j].mark == Mark::radio; ++j)
            items[j].checked = false;
    }
    rebuild(std::move(items));
}

void Panel::build_table(Orientation orientation, const std::string& name) {
    names_.clear();
    cells_.clear();
    table_.clear();
    names_.reserve(items_.size());
    table_.reserve(items_.size());
    const std::vector<std::string> lines =
        orientation == VERT ? item_lines(items_) : std::vector<std::string>(items_.size());
    for (std::size_t k = 0; k < items_.size(); ++k) {
        const MenuItem& it = items_[k];
        if (it.is_divider() && orientation == VERT) {
            names_.emplace_back("-");
            cells_.emplace_back();
            table_.push_back(pickwell::item{nullptr, kDividerHotkey, TRUE});
            continue;
        }
        std::vector<TextCell> text = text_cells(it.text, unicode_screen());
        std::string cells;
        for (const TextCell& cell : text)
            cells += static_cast<char>(cell.byte);
        const bool glyphs = std::any_of(text.begin(), text.end(),
                                        [](const TextCell& c) { return !c.text.empty(); });
        cells_.push_back(glyphs ? std::move(text) : std::vector<TextCell>{});
        const unsigned char hotkey = hotkey_byte(it, cells, orientation, name);
        for (const pickwell::item& earlier : table_)
            if (folded(static_cast<unsigned char>(earlier.hotkey)) == folded(hotkey))
                throw MenuError(MenuProblem::duplicate_hotkey,
                                "two items of " + name + " have the hotkey '" +
                                    from_screen_text(std::string(1, static_cast<char>(hotkey))) +
                                    "'; the second, " + quoted(it.text) + ", could not be chosen");
        // A vertical menu shows its names as they are, a horizontal one puts blanks around them.
        names_.push_back(orientation == VERT ? " " + lines[k] + " " : cells);
        table_.push_back(
            pickwell::item{nullptr, static_cast<char>(hotkey), it.enabled ? TRUE : FALSE});
    }
    // Only now that names_ no longer grows do its strings stay where they are.
    for (std::size_t k = 0; k < table_.size(); ++k)
        table_[k].name = names_[k].c_str();
}

void Panel::lay_out(const MenuStyle& style) {
    const ColorScheme& c = style.colors;
    menu_->setcolors(number(c.text), number(c.border), number(c.background), number(c.hotkey),
                     number(c.bar), number(c.inactive_text));
    menu_->setborderstyle(static_cast<int>(style.border));
    menu_->setborderwidth(style.margin);
    menu_->shadow = style.shadow ? ON : OFF;
    menu_->initialize();
    // The constructor made every item active.
    for (std::size_t k = 0; k < items_.size(); ++k)
        if (!items_[k].enabled) menu_->makeinactive(table_[k].hotkey);
}

void Panel::build_submenus(const MenuStyle& style) {
    submenus_.clear();
    submenus_.resize(items_.size());
    for (std::size_t k = 0; k < items_.size(); ++k) {
        if (items_[k].submenu.empty()) continue;
        // Beside the item, overlapping the menu's right edge by its margin.
        const Cell beside{menu_->right - 1, item_row(k)};
        submenus_[k] = std::make_unique<Panel>(beside, items_[k].submenu, VERT, style,
                                               Placement::keep_on_screen,
                                               "the submenu of " + quoted(items_[k].text));
        if (arrows_) submenus_[k]->report_arrows();
    }
}

void Panel::report_arrows() {
    arrows_ = true;
    menu_->setlr_arrows(ON);
    for (const auto& sub : submenus_)
        if (sub) sub->report_arrows();
}

void Panel::place() {
    if (placement_ == Placement::exact) return;
    Cell at = corner_;
    if (placement_ == Placement::centred) {
        text_info screen{};
        gettextinfo(&screen);
        // The menu and its shadow, two columns and a row more, in the middle.
        const int width = menu_->right - menu_->left + 3;
        const int height = menu_->bottom - menu_->top + 2;
        at = Cell{std::max(1, (screen.screenwidth - width) / 2 + 1),
                  std::max(1, (screen.screenheight - height) / 2 + 1)};
    }
    const int dx = at.column - menu_->left;
    const int dy = at.row - menu_->top;
    menu_->left += dx;
    menu_->right += dx;
    menu_->top += dy;
    menu_->bottom += dy;
    move_onto_screen(*menu_);
    // Each submenu beside its item, where that is now.
    for (std::size_t k = 0; k < submenus_.size(); ++k)
        if (submenus_[k]) submenus_[k]->corner_ = Cell{menu_->right - 1, item_row(k)};
}

void Panel::open() {
    place();
    menu_->open();
    if (!is_open())
        throw MenuError(MenuProblem::off_screen, "a menu did not fit on the screen as it is now");
    show_glyphs();
}

void Panel::highlight(std::size_t k) {
    const char old = menu_->getcurrentpos();
    menu_->current_pos = static_cast<int>(k);
    menu_->refresh(old, menu_->getcurrentpos());
    show_glyphs();
}

void Panel::unhighlight() {
    menu_->refresh(menu_->getcurrentpos(), 0);
    show_glyphs();
}

// Each item's cells are found on its row as the engine drew them, from where the item begins.
void Panel::show_glyphs() {
    if (!is_open()) return;
    const bool vertical = menu_->orientation == VERT;
    for (std::size_t k = 0; k < cells_.size(); ++k) {
        const std::vector<TextCell>& cells = cells_[k];
        if (cells.empty()) continue;
        const int row = vertical ? item_row(k) : geometry::item_area(*menu_).top;
        const int from = vertical ? menu_->left : item_column(k);
        const int width = menu_->right - from + 1;
        std::vector<char> pairs(static_cast<std::size_t>(2 * width));
        gettext(from, row, menu_->right, row, pairs.data());
        std::string shown;
        for (int c = 0; c < width; ++c)
            shown += pairs[static_cast<std::size_t>(2 * c)];
        std::string bytes;
        for (const TextCell& cell : cells)
            bytes += static_cast<char>(cell.byte);
        const std::size_t at = shown.find(bytes);
        if (at == std::string::npos) continue;
        show_cell_text(Cell{from + static_cast<int>(at), row}, cells,
                       static_cast<int>(cells.size()));
    }
}

void Panel::enable(std::size_t k, bool enabled) {
    items_.at(k).enabled = enabled;
    if (enabled)
        menu_->makeactive(table_[k].hotkey);
    else
        menu_->makeinactive(table_[k].hotkey);
    show_glyphs();
}

int Panel::item_column(std::size_t k) const {
    return menu_->left + geometry::item_start(*menu_, static_cast<int>(k)) - 1;
}

int Panel::item_row(std::size_t k) const {
    return geometry::item_area(*menu_).top + static_cast<int>(k);
}

bool Panel::under_pointer(int x, int y) const {
    return geometry::in_pointer_area(*menu_, x, y);
}

}  // namespace pickwell::modern
