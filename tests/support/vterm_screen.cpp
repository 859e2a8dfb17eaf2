#include "tests/support/vterm_screen.h"

#include <vterm.h>

#include <sstream>
#include <stdexcept>
#include <utility>

#include "tests/support/mode_scanner.h"

namespace testing_support {

struct VtScreen::Impl {
    Impl(int cols_in, int rows_in) : cols(cols_in), rows(rows_in), vt(vterm_new(rows, cols)) {
        if (vt == nullptr) throw std::runtime_error("vterm_new failed");
        vterm_set_utf8(vt, 1);
        screen = vterm_obtain_screen(vt);
        vterm_screen_enable_altscreen(screen, 1);
        vterm_screen_set_callbacks(screen, &kCallbacks, this);
        vterm_screen_reset(screen, 1);
        vterm_output_set_callback(vt, &Impl::on_reply, this);
    }
    ~Impl() { vterm_free(vt); }
    Impl(const Impl&) = delete;
    Impl& operator=(const Impl&) = delete;

    static int on_damage(VTermRect rect, void* self) {
        static_cast<Impl*>(self)->damaged_cells +=
            static_cast<long>(rect.end_row - rect.start_row) * (rect.end_col - rect.start_col);
        return 1;
    }

    static int on_termprop(VTermProp prop, VTermValue* value, void* self) {
        VtModes& modes = static_cast<Impl*>(self)->modes;
        switch (prop) {
            case VTERM_PROP_TITLE:
                static_cast<Impl*>(self)->title = value->string != nullptr ? value->string : "";
                break;
            case VTERM_PROP_CURSORVISIBLE:
                modes.cursor_visible = value->boolean;
                break;
            case VTERM_PROP_CURSORBLINK:
                modes.cursor_blink = value->boolean;
                break;
            case VTERM_PROP_ALTSCREEN:
                modes.alt_screen = value->boolean;
                break;
            case VTERM_PROP_CURSORSHAPE:
                modes.cursor_shape =
                    value->number == VTERM_PROP_CURSORSHAPE_UNDERLINE  ? CursorShape::underline
                    : value->number == VTERM_PROP_CURSORSHAPE_BAR_LEFT ? CursorShape::bar
                                                                       : CursorShape::block;
                break;
            case VTERM_PROP_MOUSE:
                modes.mouse = static_cast<MouseTracking>(value->number);
                break;
            default:
                break;
        }
        return 1;
    }

    static void on_reply(const char* bytes, std::size_t length, void* self) {
        const Impl& impl = *static_cast<Impl*>(self);
        if (impl.reply_sink) impl.reply_sink(std::string_view(bytes, length));
    }

    static constexpr VTermScreenCallbacks kCallbacks{
        .damage = &Impl::on_damage,
        .moverect = nullptr,
        .movecursor = nullptr,
        .settermprop = &Impl::on_termprop,
        .bell = nullptr,
        .resize = nullptr,
        .sb_pushline = nullptr,
        .sb_popline = nullptr,
    };

    int cols;
    int rows;
    VTerm* vt;
    VTermScreen* screen = nullptr;
    VtModes modes;
    std::string title;
    ModeScanner scanner;
    ReplySink reply_sink;
    long damaged_cells = 0;
};

namespace {

int palette_index(const VTermColor& colour, bool is_default) {
    if (is_default) return kDefaultColor;
    if (VTERM_COLOR_IS_INDEXED(&colour) && colour.indexed.idx < 16) return colour.indexed.idx;
    return kOtherColor;
}

}  // namespace

VtScreen::VtScreen(int cols, int rows) : impl_(std::make_unique<Impl>(cols, rows)) {}

VtScreen::~VtScreen() = default;

void VtScreen::feed(std::string_view bytes) {
    if (bytes.empty()) return;
    vterm_input_write(impl_->vt, bytes.data(), bytes.size());
    vterm_screen_flush_damage(impl_->screen);
    impl_->scanner.feed(bytes);
    VtModes& modes = impl_->modes;
    modes.mouse_sgr = impl_->scanner.private_mode(1006).value_or(false);
    modes.autowrap = impl_->scanner.private_mode(7).value_or(true);
    modes.application_cursor = impl_->scanner.private_mode(1).value_or(false);
    modes.bracketed_paste = impl_->scanner.private_mode(2004).value_or(false);
    modes.focus_events = impl_->scanner.private_mode(1004).value_or(false);
    modes.kitty_keyboard_depth = impl_->scanner.kitty_keyboard_depth();
    modes.modify_other_keys = impl_->scanner.modify_other_keys();
    modes.changed_private_modes = impl_->scanner.changed_private_modes();
}

void VtScreen::set_reply_sink(ReplySink sink) {
    impl_->reply_sink = std::move(sink);
}

void VtScreen::resize(int cols, int rows) {
    impl_->cols = cols;
    impl_->rows = rows;
    vterm_set_size(impl_->vt, rows, cols);
}

int VtScreen::cols() const {
    return impl_->cols;
}
int VtScreen::rows() const {
    return impl_->rows;
}

VtCell VtScreen::cell(int col, int row) const {
    if (col < 1 || col > impl_->cols || row < 1 || row > impl_->rows) {
        throw std::out_of_range("cell outside the terminal");
    }
    VTermScreenCell raw{};
    vterm_screen_get_cell(impl_->screen, VTermPos{.row = row - 1, .col = col - 1}, &raw);
    VtCell result;
    if (raw.chars[0] != 0) result.ch = static_cast<char32_t>(raw.chars[0]);
    static_assert(std::tuple_size_v<decltype(result.marks)> == VTERM_MAX_CHARS_PER_CELL - 1);
    // A right half holds nothing beyond its marker (libvterm leaves what was there before).
    for (std::size_t i = 1;
         result.ch != kRightHalf && i < VTERM_MAX_CHARS_PER_CELL && raw.chars[i - 1] != 0; ++i)
        result.marks[i - 1] = static_cast<char32_t>(raw.chars[i]);
    result.width = raw.width;
    result.fg = palette_index(raw.fg, VTERM_COLOR_IS_DEFAULT_FG(&raw.fg));
    result.bg = palette_index(raw.bg, VTERM_COLOR_IS_DEFAULT_BG(&raw.bg));
    result.bold = raw.attrs.bold;
    result.blink = raw.attrs.blink;
    result.reverse = raw.attrs.reverse;
    result.underline = raw.attrs.underline != VTERM_UNDERLINE_OFF;
    return result;
}

std::u32string VtScreen::row(int row) const {
    std::u32string text;
    for (int col = 1; col <= impl_->cols; ++col)
        text += cell(col, row).ch;
    return text;
}

std::string VtScreen::row_utf8(int row) const {
    return to_utf8(this->row(row));
}

std::string VtScreen::text() const {
    std::string all;
    for (int r = 1; r <= impl_->rows; ++r) {
        if (r > 1) all += '\n';
        all += row_utf8(r);
    }
    return all;
}

bool VtScreen::contains(std::string_view utf8) const {
    for (int r = 1; r <= impl_->rows; ++r) {
        if (row_utf8(r).find(utf8) != std::string::npos) return true;
    }
    return false;
}

VtScreen::Position VtScreen::cursor() const {
    VTermPos pos{};
    vterm_state_get_cursorpos(vterm_obtain_state(impl_->vt), &pos);
    return Position{.col = pos.col + 1, .row = pos.row + 1};
}

const VtModes& VtScreen::modes() const {
    return impl_->modes;
}

const std::string& VtScreen::title() const {
    return impl_->title;
}

VtCell VtScreen::pen() const {
    const VTermState* state = vterm_obtain_state(impl_->vt);
    const auto attribute = [state](VTermAttr attr) {
        VTermValue value{};
        vterm_state_get_penattr(state, attr, &value);
        return value;
    };
    VtCell result;
    const VTermColor fg = attribute(VTERM_ATTR_FOREGROUND).color;
    const VTermColor bg = attribute(VTERM_ATTR_BACKGROUND).color;
    result.fg = palette_index(fg, VTERM_COLOR_IS_DEFAULT_FG(&fg));
    result.bg = palette_index(bg, VTERM_COLOR_IS_DEFAULT_BG(&bg));
    result.bold = attribute(VTERM_ATTR_BOLD).boolean;
    result.blink = attribute(VTERM_ATTR_BLINK).boolean;
    result.reverse = attribute(VTERM_ATTR_REVERSE).boolean;
    result.underline = attribute(VTERM_ATTR_UNDERLINE).number != VTERM_UNDERLINE_OFF;
    return result;
}

std::optional<bool> VtScreen::private_mode(int mode) const {
    return impl_->scanner.private_mode(mode);
}

long VtScreen::take_damaged_cells() {
    return std::exchange(impl_->damaged_cells, 0);
}

std::string describe(const VtModes& modes) {
    std::ostringstream out;
    out << "alt_screen=" << modes.alt_screen << " cursor_visible=" << modes.cursor_visible
        << " cursor_blink=" << modes.cursor_blink
        << " cursor_shape=" << static_cast<int>(modes.cursor_shape)
        << " mouse=" << static_cast<int>(modes.mouse) << " mouse_sgr=" << modes.mouse_sgr
        << " autowrap=" << modes.autowrap << " application_cursor=" << modes.application_cursor
        << " bracketed_paste=" << modes.bracketed_paste << " focus_events=" << modes.focus_events
        << " kitty_keyboard_depth=" << modes.kitty_keyboard_depth
        << " modify_other_keys=" << modes.modify_other_keys << " changed_private_modes=";
    for (const int mode : modes.changed_private_modes)
        out << mode << ",";
    return out.str();
}

std::string to_utf8(std::u32string_view text) {
    std::string out;
    for (const char32_t c : text) {
        const auto u = static_cast<std::uint32_t>(c);
        if (u < 0x80) {
            out += static_cast<char>(u);
        } else if (u < 0x800) {
            out += static_cast<char>(0xc0 | u >> 6);
            out += static_cast<char>(0x80 | (u & 0x3f));
        } else if (u < 0x10000) {
            out += static_cast<char>(0xe0 | u >> 12);
            out += static_cast<char>(0x80 | (u >> 6 & 0x3f));
            out += static_cast<char>(0x80 | (u & 0x3f));
        } else {
            out += static_cast<char>(0xf0 | u >> 18);
            out += static_cast<char>(0x80 | (u >> 12 & 0x3f));
            out += static_cast<char>(0x80 | (u >> 6 & 0x3f));
            out += static_cast<char>(0x80 | (u & 0x3f));
        }
    }
    return out;
}

}  // namespace testing_support
