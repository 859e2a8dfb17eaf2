// The video pages as a memfd mapped shared, and the windows as further mappings of the same
// pages (never a copy). A child made by fork() gets pages of its own at the same addresses, as
// it gets the rest of its parent's memory.
#include "console/video_pages.h"

#include <pickwell/video_memory.h>
#include <pickwell/video_windows.h>

#include <array>
#include <cstring>

#if defined(__linux__)
#include <pthread.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace pickwell::console {
namespace {

constexpr std::size_t kBytes = kVideoMemoryBytes;
constexpr std::array<VideoWindow, 2> kWindows{kColourWindow, kMonochromeWindow};

std::array<bool, kWindows.size()>& windows_mapped() {
    static std::array<bool, kWindows.size()> mapped{};
    return mapped;
}

#if defined(__linux__)

// A fresh shared memory object holding `contents` (or blank), mapped at `at` (anywhere when
// null); nullptr when the system has none.
std::uint8_t* map_new_pages(void* at, const std::uint8_t* contents) {
    const int fd = ::memfd_create("pickwell-video", MFD_CLOEXEC);
    if (fd < 0) return nullptr;
    void* pages = MAP_FAILED;
    if (::ftruncate(fd, static_cast<off_t>(kBytes)) == 0)
        pages =
            ::mmap(at, kBytes, PROT_READ | PROT_WRITE, MAP_SHARED | (at ? MAP_FIXED : 0), fd, 0);
    ::close(fd);  // the mapping keeps the object
    if (pages == MAP_FAILED) return nullptr;
    auto* bytes = static_cast<std::uint8_t*>(pages);
    if (contents != nullptr)
        std::memcpy(bytes, contents, kBytes);
    else
        blank_window(bytes);
    return bytes;
}

// The pages once more at `address`: mremap with an old size of 0 maps the same shared pages.
bool alias_at(std::uint8_t* pages, std::uintptr_t address) {
    void* target = reinterpret_cast<void*>(address);
    return ::mremap(pages, 0, kBytes, MREMAP_MAYMOVE | MREMAP_FIXED, target) == target;
}

std::uint8_t* shared_pages();

// In the child: pages of its own, with what the parent's held, at every address they had.
void own_pages_after_fork() {
    std::uint8_t* pages = shared_pages();
    std::array<std::uint8_t, kBytes> contents;
    std::memcpy(contents.data(), pages, kBytes);
    if (map_new_pages(pages, contents.data()) == nullptr) return;
    for (std::size_t i = 0; i < kWindows.size(); ++i)
        if (windows_mapped()[i]) alias_at(pages, kWindows[i].address);
}

std::uint8_t* shared_pages() {
    static std::uint8_t* const pages = [] {
        std::uint8_t* mapped = map_new_pages(nullptr, nullptr);
        if (mapped != nullptr) ::pthread_atfork(nullptr, nullptr, &own_pages_after_fork);
        return mapped;
    }();
    return pages;
}

bool map_window(const VideoWindow& window) {
    std::uint8_t* pages = shared_pages();
    if (pages == nullptr) return false;
    // Reserved first where nothing is, so that nothing of the program's is replaced.
    void* wanted = reinterpret_cast<void*>(window.address);
    void* reserved =
        ::mmap(wanted, kBytes, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED_NOREPLACE, -1, 0);
    if (reserved == MAP_FAILED) return false;
    // A kernel that does not know the flag takes the address as a hint.
    if (reserved != wanted || !alias_at(pages, window.address)) {
        ::munmap(reserved, kBytes);
        return false;
    }
    return true;
}

#else

std::uint8_t* shared_pages() {
    return nullptr;
}

bool map_window(const VideoWindow&) {
    return false;
}

#endif

}  // namespace

std::uint8_t* video_pages() {
    static std::uint8_t* const pages = [] {
        if (std::uint8_t* shared = shared_pages()) return shared;
        static std::array<std::uint8_t, kBytes> fallback;
        blank_window(fallback.data());
        return fallback.data();
    }();
    return pages;
}

std::uint8_t* mapped_window(const VideoWindow& window) {
    for (std::size_t i = 0; i < kWindows.size(); ++i)
        if (kWindows[i].address == window.address && windows_mapped()[i])
            return reinterpret_cast<std::uint8_t*>(window.address);
    return nullptr;
}

VideoWindows map_video_windows() {
    auto& mapped = windows_mapped();
    for (std::size_t i = 0; i < kWindows.size(); ++i)
        if (!mapped[i]) mapped[i] = map_window(kWindows[i]);
    return VideoWindows{mapped[0], mapped[1]};
}

}  // namespace pickwell::console
