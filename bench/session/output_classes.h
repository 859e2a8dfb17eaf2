// Sorts the bytes a program sent to its terminal into what they do: text (glyphs), cursor
// moves, attribute changes (SGR), erases (ED, EL, ECH) and everything else (modes, queries,
// charset shifts).
#pragma once

#include <cstddef>
#include <string_view>

namespace bench {

struct OutputClasses {
    std::size_t text = 0;
    std::size_t cursor = 0;
    std::size_t sgr = 0;
    std::size_t erase = 0;
    std::size_t other = 0;

    std::size_t total() const { return drawing() + other; }
    // What the fewest bytes for a change of cells are made of.
    std::size_t drawing() const { return text + cursor + sgr + erase; }
    OutputClasses& operator+=(const OutputClasses& more);
};

// A sequence cut off at the end of `bytes` counts as other.
OutputClasses classify_output(std::string_view bytes);

}  // namespace bench
