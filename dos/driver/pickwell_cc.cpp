// pickwell-cc: compiles and links DOS-era programs against the installed pickwell-dos as a DOS
// compiler would: PROG.C is C and PROG.CPP C++ whatever the case of their names, #include lines
// find their files whatever the case (and with backslashes), and the module's flags are added.
// Every other argument goes to the compiler ($CC or cc for C, $CXX or c++ once there is C++).
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "dos/driver/include_spellings.h"
#include "dos/driver/source_copies.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using pickwell::dos_driver::IncludeFolders;

enum class Language { none, c, cxx };

std::string lower(std::string_view text) {
    std::string folded(text);
    for (char& c : folded)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return folded;
}

Language language_of(std::string_view argument) {
    const std::string extension = lower(fs::path(argument).extension().string());
    if (extension == ".c") return Language::c;
    if (extension == ".cpp" || extension == ".cxx" || extension == ".cc") return Language::cxx;
    return Language::none;
}

// The language of each argument: none for options and for the value an option takes
// ("-o PROG.C" names an output, not a source).
std::vector<Language> languages_of(const std::vector<std::string>& arguments) {
    static const std::vector<std::string_view> with_value{
        "-o",  "-I",       "-L",       "-l",       "-D",          "-U",
        "-x",  "-include", "-imacros", "-isystem", "-iquote",     "-idirafter",
        "-MF", "-MT",      "-MQ",      "-Xlinker", "-Xassembler", "-Xpreprocessor"};
    std::vector<Language> languages;
    bool value_next = false;
    for (const std::string& a : arguments) {
        languages.push_back(value_next || a.rfind('-', 0) == 0 ? Language::none : language_of(a));
        value_next =
            !value_next && std::find(with_value.begin(), with_value.end(), a) != with_value.end();
    }
    return languages;
}

// The installation this driver belongs to, from where the driver itself is.
fs::path prefix() {
    std::error_code error;
    const fs::path self = fs::read_symlink("/proc/self/exe", error);
    return (self.parent_path() / PICKWELL_CC_BIN_TO_PREFIX).lexically_normal();
}

// Every argument that only compiles, preprocesses or asks: then nothing is linked.
bool links(const std::vector<std::string>& arguments) {
    for (const std::string& a : arguments)
        if (a == "-c" || a == "-E" || a == "-S" || a == "-M" || a == "-MM" || a == "--version" ||
            a == "-v" || a == "-fsyntax-only")
            return false;
    return true;
}

std::vector<fs::path> user_include_folders(const std::vector<std::string>& arguments) {
    std::vector<fs::path> folders;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& a = arguments[i];
        if (a == "-I" && i + 1 < arguments.size())
            folders.emplace_back(arguments[++i]);
        else if (a.rfind("-I", 0) == 0 && a.size() > 2)
            folders.emplace_back(a.substr(2));
    }
    return folders;
}

// The folder of spelling links, removed when the driver ends.
class LinkFolder {
  public:
    LinkFolder() {
        const fs::path base = std::getenv("TMPDIR") != nullptr ? std::getenv("TMPDIR") : "/tmp";
        std::string pattern = (base / "pickwell-cc.XXXXXX").string();
        if (::mkdtemp(pattern.data()) != nullptr) path_ = pattern;
    }
    ~LinkFolder() {
        std::error_code error;
        if (!path_.empty()) fs::remove_all(path_, error);
    }
    LinkFolder(const LinkFolder&) = delete;
    LinkFolder& operator=(const LinkFolder&) = delete;
    const fs::path& path() const { return path_; }

  private:
    fs::path path_;
};

int run(const std::vector<std::string>& command) {
    std::vector<char*> argv;
    for (const std::string& a : command)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t child = 0;
    if (const int error = ::posix_spawnp(&child, argv[0], nullptr, nullptr, argv.data(), environ);
        error != 0) {
        std::fprintf(stderr, "pickwell-cc: cannot run %s: %s\n", argv[0], std::strerror(error));
        return 127;
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0)
        if (errno != EINTR) return 127;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

const char* compiler(const char* variable, const char* fallback) {
    const char* chosen = std::getenv(variable);
    return chosen != nullptr && *chosen != '\0' ? chosen : fallback;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (arguments.empty()) {
        std::fprintf(stderr,
                     "usage: pickwell-cc [compiler options] PROG.C [MORE.CPP ...] [-o prog]\n");
        return 2;
    }
    const fs::path installed = prefix();
    const fs::path include_folder = installed / PICKWELL_CC_INCLUDEDIR;
    const fs::path library_folder = installed / PICKWELL_CC_LIBDIR;

    const std::vector<Language> languages = languages_of(arguments);
    std::vector<fs::path> sources;
    bool any_cxx = false;
    for (std::size_t i = 0; i < arguments.size(); ++i)
        if (languages[i] != Language::none) {
            sources.emplace_back(arguments[i]);
            any_cxx = any_cxx || languages[i] == Language::cxx;
        }

    const LinkFolder links_folder;
    IncludeFolders folders{
        user_include_folders(arguments),
        {include_folder / "pickwell-dos", include_folder, "/usr/local/include", "/usr/include"}};
    for (const auto& link : pickwell::dos_driver::spelling_links(sources, folders)) {
        std::error_code error;
        const fs::path at = links_folder.path() / link.spelling;
        fs::create_directories(at.parent_path(), error);
        if (pickwell::dos_driver::has_end_of_file_mark(link.target))
            pickwell::dos_driver::write_source_copy(link.target, at);
        else
            fs::create_symlink(fs::absolute(link.target), at, error);
    }

    std::vector<std::string> command{any_cxx ? compiler("CXX", "c++") : compiler("CC", "cc")};
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& a = arguments[i];
        const Language language = languages[i];
        if (language == Language::none) {
            command.push_back(a);
            continue;
        }
        // A copy at the top of the links, which hold what it includes from beside the original.
        const fs::path copy = links_folder.path() / fs::path(a).filename();
        const bool copied =
            !links_folder.path().empty() && pickwell::dos_driver::write_source_copy(a, copy);
        command.insert(command.end(), {"-x", language == Language::c ? "c" : "c++",
                                       copied ? copy.string() : a, "-x", "none"});
        const fs::path folder = fs::path(a).parent_path();
        command.push_back("-iquote" + (folder.empty() ? std::string(".") : folder.string()));
    }
    if (!links_folder.path().empty()) command.push_back("-I" + links_folder.path().string());
    command.push_back("-I" + (include_folder / "pickwell-dos").string());
    command.push_back("-I" + include_folder.string());
    if (links(arguments)) {
        command.push_back("-L" + library_folder.string());
        // A program built against a prefix of one's own finds the library there when it runs.
        if (installed != "/usr") command.push_back("-Wl,-rpath," + library_folder.string());
        command.insert(command.end(), {"-lpickwell-dos", "-lpickwell", "-lstdc++", "-lm"});
    }
    return run(command);
}
