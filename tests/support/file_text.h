// The whole of a file, for tests that check what a program wrote to one.
#pragma once

#include <fstream>
#include <iterator>
#include <optional>
#include <string>

namespace testing_support {

// Empty when the file cannot be read.
inline std::optional<std::string> file_text(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

}  // namespace testing_support
