// What a DOS compiler found and a case-sensitive one does not: the files that a program's
// #include lines name in another case than the file system's ("CONIO.H", "Game.h") or with
// backslashes ("SUB\KEYS.H"). For each, a link spelled as the program spells it, to put into a
// folder that the compiler searches.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace pickwell::dos_driver {

struct SpellingLink {
    std::filesystem::path spelling;  // relative to the folder of links
    std::filesystem::path target;    // the file as the file system spells it
};

struct IncludeFolders {
    std::vector<std::filesystem::path> user;    // the program's -I folders, in order
    std::vector<std::filesystem::path> system;  // the compiler's and the module's, after them
};

// The links that make every #include of `sources`, and of the program's own headers they reach,
// name a file, for sources that the compiler reads from copies at the top of the folder of links
// (so that each quoted include beside a source is linked there); #include lines that name no
// file whatever the case get none (the compiler says).
std::vector<SpellingLink> spelling_links(const std::vector<std::filesystem::path>& sources,
                                         const IncludeFolders& folders);

}  // namespace pickwell::dos_driver
