// Sources as the compiler reads them from the folder of links: DOS text ends at its first
// Ctrl-Z (the end-of-file mark that DOS editors wrote), which a compiler of today takes for a
// stray character, and `void main(` is `int main(`, which C++ requires; a #line keeps the
// original name in messages and __FILE__.
#pragma once

#include <filesystem>

namespace pickwell::dos_driver {

// Whether `file` holds a Ctrl-Z, and so needs a copy rather than a link.
bool has_end_of_file_mark(const std::filesystem::path& file);

// Writes `from` up to its first Ctrl-Z, with `int main`, to `to`, after a #line naming `from`;
// false on failure.
bool write_source_copy(const std::filesystem::path& from, const std::filesystem::path& to);

}  // namespace pickwell::dos_driver
