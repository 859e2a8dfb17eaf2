/// @file
/// What F10 means to a host that turns the user's keys into the PC's keys: the F10 key, as a DOS
/// program expects, or a tap of ALT, which wakes a menu bar where ALT alone cannot be seen.
#pragma once

namespace pickwell {

/// What the terminal host makes of F10.
enum class F10Policy {
    key,               ///< F10 is the F10 key (what a program that asks nothing gets)
    alt_where_unseen,  ///< a tap of ALT where ALT alone is not reported, the F10 key elsewhere
    alt_always,        ///< always a tap of ALT
};

}  // namespace pickwell
