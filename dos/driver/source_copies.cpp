#include "dos/driver/source_copies.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>

namespace pickwell::dos_driver {
namespace {

constexpr char kEndOfFile = '\x1A';

std::string text_of(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The name inside a #line, with its backslashes and quotes escaped.
std::string quoted(const std::string& name) {
    std::string text = "\"";
    for (const char c : name) {
        if (c == '\\' || c == '"') text += '\\';
        text += c;
    }
    return text + "\"";
}

}  // namespace

bool has_end_of_file_mark(const std::filesystem::path& file) {
    return text_of(file).find(kEndOfFile) != std::string::npos;
}

bool write_source_copy(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::string text = text_of(from);
    text.erase(std::min(text.find(kEndOfFile), text.size()));
    std::ofstream out(to, std::ios::binary);
    out << "#line 1 " << quoted(from.string()) << "\n" << text;
    if (!text.empty() && text.back() != '\n') out << "\n";
    return static_cast<bool>(out);
}

}  // namespace pickwell::dos_driver
