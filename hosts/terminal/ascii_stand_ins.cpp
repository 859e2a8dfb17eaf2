#include "hosts/terminal/ascii_stand_ins.h"

#include <string_view>

namespace pickwell::console::terminal {
namespace {

// ASCII look-alikes of the glyphs of bytes 0-31, then of bytes 128-255 (box lines as + - | =).
constexpr std::string_view kLowStandIns = " oO****.#o#mfdd*><|!PS_|^v><L-^v";
constexpr char kStandIn127 = '^';
constexpr std::string_view kHighStandIns =
    "CueaaaaceeeiiiAA"
    "EaAooouuyOUcLYPf"
    "aiounNao?--%%!<>"
    ":%#|++++++|+++++"
    "++++-++++++++=++"
    "+++++++++++#_###"
    "aBGpSsutFOOd8fen"
    "=+><()/~o..vn2# ";
static_assert(kLowStandIns.size() == 32 && kHighStandIns.size() == 128);

}  // namespace

char ascii_stand_in(std::uint8_t b) {
    if (b < 0x20) return kLowStandIns[b];
    if (b == 0x7F) return kStandIn127;
    if (b < 0x80) return static_cast<char>(b);
    return kHighStandIns[b - 0x80];
}

}  // namespace pickwell::console::terminal
