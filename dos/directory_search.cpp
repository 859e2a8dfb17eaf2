// <dir.h> over the host's directories: findfirst and findnext with DOS wildcards matched without
// regard to case, the one-argument mkdir, and the one drive.
#include <dir.h>

#include <dirent.h>
#include <fnmatch.h>
#include <strings.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <map>
#include <string>
#include <vector>

// Declared as pickwell_mkdir; the C library's from here on.
#undef mkdir

namespace {

constexpr int kDriveC = 2;
constexpr int kDrives = 3;
constexpr std::size_t kLongestName = 12;  // 8.3

// The files still to give for each search, by the block the program passed.
std::map<const ffblk*, std::vector<ffblk>>& searches() {
    static std::map<const ffblk*, std::vector<ffblk>> pending;
    return pending;
}

// "C:\DIR\*.C" as the host names it: no drive, '/' between names.
std::string host_path(const char* pathname) {
    std::string path = pathname;
    if (path.size() >= 2 && path[1] == ':') path.erase(0, 2);
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

// The name in `directory` that is `name` whatever its case, `name` itself when none is.
std::string existing_name(const std::string& directory, const std::string& name) {
    struct stat info {};
    if (name == "." || name == ".." || ::stat((directory + name).c_str(), &info) == 0) return name;
    std::string found = name;
    if (DIR* entries = ::opendir(directory.empty() ? "." : directory.c_str())) {
        while (const dirent* entry = ::readdir(entries))
            if (::strcasecmp(entry->d_name, name.c_str()) == 0) {
                found = entry->d_name;
                break;
            }
        ::closedir(entries);
    }
    return found;
}

// `directory` (empty, or ending in '/') with each of its names as the host spells it.
std::string existing_directory(const std::string& directory) {
    std::string resolved = !directory.empty() && directory[0] == '/' ? "/" : "";
    std::size_t start = resolved.size();
    while (start < directory.size()) {
        const std::size_t slash = directory.find('/', start);
        const std::string name = directory.substr(start, slash - start);
        if (!name.empty()) resolved += existing_name(resolved, name) + "/";
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return resolved;
}

bool matches(const std::string& mask, const std::string& name) {
    if (mask == "*.*") return true;
    // "NAME.*" also names NAME without an extension, as on DOS.
    if (mask.size() > 2 && mask.compare(mask.size() - 2, 2, ".*") == 0 &&
        name.find('.') == std::string::npos &&
        fnmatch(mask.substr(0, mask.size() - 2).c_str(), name.c_str(), FNM_CASEFOLD) == 0)
        return true;
    return fnmatch(mask.c_str(), name.c_str(), FNM_CASEFOLD) == 0;
}

unsigned short dos_time(const std::tm& t) {
    return static_cast<unsigned short>(t.tm_hour << 11 | t.tm_min << 5 | t.tm_sec / 2);
}

unsigned short dos_date(const std::tm& t) {
    const int year = std::clamp(t.tm_year + 1900 - 1980, 0, 127);
    return static_cast<unsigned short>(year << 9 | (t.tm_mon + 1) << 5 | t.tm_mday);
}

// The entry `name` of `directory` as DOS describes it, when `attrib` lets it be found.
bool describe(const std::string& directory, const std::string& name, int attrib, ffblk& found) {
    struct stat info {};
    const std::string path = directory + name;
    if (::stat(path.c_str(), &info) != 0) return false;
    int attributes = S_ISDIR(info.st_mode) ? FA_DIREC : FA_ARCH;
    if (::access(path.c_str(), W_OK) != 0) attributes |= FA_RDONLY;
    if (name[0] == '.' && name != "." && name != "..") attributes |= FA_HIDDEN;
    if ((attributes & (FA_DIREC | FA_HIDDEN) & ~attrib) != 0) return false;
    std::tm local{};
    localtime_r(&info.st_mtime, &local);
    found = ffblk{};
    found.ff_attrib = static_cast<char>(attributes);
    found.ff_ftime = dos_time(local);
    found.ff_fdate = dos_date(local);
    found.ff_fsize = static_cast<long>(info.st_size);
    std::memcpy(found.ff_name, name.c_str(), name.size() + 1);
    return true;
}

int give_next(ffblk* block) {
    auto search = searches().find(block);
    if (search == searches().end() || search->second.empty()) {
        if (search != searches().end()) searches().erase(search);
        errno = ENOENT;
        return -1;
    }
    *block = search->second.back();
    search->second.pop_back();
    return 0;
}

}  // namespace

extern "C" {

int findfirst(const char* pathname, ffblk* block, int attrib) {
    const std::string path = host_path(pathname);
    const std::size_t slash = path.rfind('/');
    const std::string directory =
        existing_directory(slash == std::string::npos ? "" : path.substr(0, slash + 1));
    const std::string mask = slash == std::string::npos ? path : path.substr(slash + 1);
    std::vector<std::string> names;
    if (DIR* entries = ::opendir(directory.empty() ? "." : directory.c_str())) {
        while (const dirent* entry = ::readdir(entries)) {
            const std::string name = entry->d_name;
            if (name.size() <= kLongestName && matches(mask, name)) names.push_back(name);
        }
        ::closedir(entries);
    }
    // In name order, taken from the back.
    std::sort(names.begin(), names.end(), std::greater<>());
    std::vector<ffblk> found;
    for (const std::string& name : names)
        if (ffblk entry{}; describe(directory, name, attrib, entry)) found.push_back(entry);
    searches()[block] = std::move(found);
    return give_next(block);
}

int findnext(ffblk* block) {
    return give_next(block);
}

int pickwell_mkdir(const char* path) {
    return ::mkdir(host_path(path).c_str(), 0777);
}

int getdisk(void) {
    return kDriveC;
}

int setdisk(int) {
    return kDrives;
}

}  // extern "C"
