/// @file
/// The sixteen colours of the PC's text screen by name, and a menu's colours as one value.
#pragma once

#pragma GCC visibility push(default)

namespace pickwell {

/// A colour of the text screen. The first eight can be text or background colours; the
/// light ones (from dark_gray on) only text colours.
enum class Color : unsigned char {
    black,          ///< 0
    blue,           ///< 1
    green,          ///< 2
    cyan,           ///< 3
    red,            ///< 4
    magenta,        ///< 5
    brown,          ///< 6
    light_gray,     ///< 7
    dark_gray,      ///< 8
    light_blue,     ///< 9
    light_green,    ///< 10
    light_cyan,     ///< 11
    light_red,      ///< 12
    light_magenta,  ///< 13
    yellow,         ///< 14
    white,          ///< 15
};

/// Whether the screen can show `c` as a background colour.
constexpr bool is_background_color(Color c) {
    return static_cast<unsigned char>(c) < 8;
}

/// The colours of a menu. The default is the library's classic look: black text on light gray,
/// red hotkey letters, a green highlight bar, dark gray for items that cannot be chosen.
struct ColorScheme {
    Color text = Color::black;               ///< item text
    Color border = Color::black;             ///< the frame and the dividers
    Color background = Color::light_gray;    ///< the menu's area; a background colour
    Color hotkey = Color::red;               ///< the hotkey letter of each item
    Color bar = Color::green;                ///< the highlight bar; a background colour
    Color inactive_text = Color::dark_gray;  ///< items that cannot be chosen
};

}  // namespace pickwell

#pragma GCC visibility pop
