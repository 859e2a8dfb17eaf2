#include "dos/driver/source_copies.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>

namespace pickwell::dos_driver {
namespace {

constexpr char kEndOfFile = '\x1A';

std::string text_of(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// `void main(` as the DOS compilers took it: C++ refuses a main that returns nothing, and in C
// the program's exit status would be whatever was left in a register. `int main` that ends
// without a return gives 0.
std::string with_int_main(const std::string& text) {
    static const std::regex void_main(R"((^|[\s;}])void(\s+)main(\s*\())");
    return std::regex_replace(text, void_main, "$1int$2main$3");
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
    text = with_int_main(text);
    std::ofstream out(to, std::ios::binary);
    out << "#line 1 " << quoted(from.string()) << "\n" << text;
    if (!text.empty() && text.back() != '\n') out << "\n";
    return static_cast<bool>(out);
}

}  // namespace pickwell::dos_driver
