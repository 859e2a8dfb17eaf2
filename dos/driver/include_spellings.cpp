#include "dos/driver/include_spellings.h"

#include <strings.h>

#include <algorithm>
#include <fstream>
#include <optional>
#include <regex>
#include <set>
#include <system_error>

namespace pickwell::dos_driver {
namespace fs = std::filesystem;
namespace {

struct Include {
    std::string name;  // as written between the quotes or brackets
    bool quoted;
};

std::vector<Include> includes_of(const fs::path& file) {
    static const std::regex line(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
    std::vector<Include> found;
    std::ifstream in(file);
    std::string text;
    std::smatch match;
    while (std::getline(in, text))
        if (std::regex_search(text, match, line)) found.push_back({match[2], match[1] == "\""});
    return found;
}

bool is_file(const fs::path& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

// The entry of `folder` that is `name` whatever its case.
std::optional<fs::path> entry_in_any_case(const fs::path& folder, const std::string& name) {
    if (name == "." || name == "..") return folder / name;
    std::error_code error;
    if (fs::exists(folder / name, error)) return folder / name;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error))
        if (::strcasecmp(entry->path().filename().c_str(), name.c_str()) == 0) return entry->path();
    return std::nullopt;
}

// `name` (with '\' or '/' between its parts) under `folder`, each part in any case.
std::optional<fs::path> file_in_any_case(const fs::path& folder, std::string name) {
    std::replace(name.begin(), name.end(), '\\', '/');
    std::optional<fs::path> at = folder;
    for (const fs::path& part : fs::path(name)) {
        at = entry_in_any_case(*at, part.string());
        if (!at) return std::nullopt;
    }
    if (!is_file(*at)) return std::nullopt;
    return at;
}

bool under(const fs::path& path, const std::vector<fs::path>& folders) {
    const std::string text = fs::weakly_canonical(path).string();
    return std::any_of(folders.begin(), folders.end(), [&](const fs::path& folder) {
        const std::string prefix = fs::weakly_canonical(folder).string() + "/";
        return text.rfind(prefix, 0) == 0;
    });
}

// A file the compiler will read: where it is, and the folder of links it is seen in (empty for
// a file seen where it is).
struct Reached {
    fs::path file;
    fs::path seen_in_links;
};

class Resolver {
  public:
    explicit Resolver(const IncludeFolders& folders) : folders_(folders) {}

    void scan(const Reached& from) {
        if (!scanned_
                 .insert(fs::weakly_canonical(from.file).string() + "|" +
                         from.seen_in_links.string())
                 .second)
            return;
        for (const Include& include : includes_of(from.file))
            resolve(from, include);
    }

    std::vector<SpellingLink> links() const { return links_; }

  private:
    void resolve(const Reached& from, const Include& include) {
        const bool plain = include.name.find('\\') == std::string::npos;
        if (include.quoted) {
            // Beside the including file first, as the compiler looks; a file seen among the
            // links finds only what is linked beside it.
            const fs::path folder =
                from.file.has_parent_path() ? from.file.parent_path() : fs::path(".");
            if (auto found = file_in_any_case(folder, include.name)) {
                const bool exact =
                    plain && is_file(folder / include.name) && from.seen_in_links.empty();
                if (exact)
                    follow({*found, {}});
                else
                    link(from.seen_in_links, include.name, *found);
                return;
            }
        }
        for (const auto* list : {&folders_.user, &folders_.system})
            for (const fs::path& folder : *list)
                if (plain && is_file(folder / include.name)) {
                    follow({folder / include.name, {}});
                    return;
                }
        for (const auto* list : {&folders_.user, &folders_.system})
            for (const fs::path& folder : *list)
                if (auto found = file_in_any_case(folder, include.name)) {
                    link({}, include.name, *found);
                    return;
                }
    }

    void link(const fs::path& links_folder, const std::string& spelling, const fs::path& target) {
        const fs::path at = (links_folder / spelling).lexically_normal();
        if (std::none_of(links_.begin(), links_.end(),
                         [&](const SpellingLink& l) { return l.spelling == at; }))
            links_.push_back({at, target});
        follow({target, at.parent_path().empty() ? fs::path(".") : at.parent_path()});
    }

    // The program's own headers are read in turn; the system's are not.
    void follow(const Reached& reached) {
        if (!under(reached.file, folders_.system)) scan(reached);
    }

    const IncludeFolders& folders_;
    std::set<std::string> scanned_;
    std::vector<SpellingLink> links_;
};

}  // namespace

std::vector<SpellingLink> spelling_links(const std::vector<fs::path>& sources,
                                         const IncludeFolders& folders) {
    Resolver resolver(folders);
    // The compiler reads copies of the sources from the top of the folder of links.
    for (const fs::path& source : sources)
        resolver.scan({source, "."});
    return resolver.links();
}

}  // namespace pickwell::dos_driver
