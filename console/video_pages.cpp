// The video pages as a memfd mapped shared, and the windows as further mappings of their first
// 32 KB (never a copy). A child made by fork() gets pages of its own at the same addresses, as
// it gets the rest of its parent's memory.
#include "console/video_pages.h"

#include <pickwell/video_memory.h>
#include <pickwell/video_windows.h>

#include <algorithm>
#include <array>

#if defined(__linux__)
#include <pthread.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace pickwell::console {
namespace {

constexpr std::size_t kBytes = kVideoStorageBytes;
constexpr std::array<VideoWindow, 2> kWindows{kColourWindow, kMonochromeWindow};

std::array<bool, kWindows.size()>& windows_mapped() {
    static std::array<bool, kWindows.size()> mapped{};
    return mapped;
}

#if defined(__linux__)

// What a window shows: the 32 KB of the DOS modes, the first of the pages.
constexpr std::size_t kWindowBytes = kVideoMemoryBytes;

// The pages and the shared memory object they map, which is kept open so that a child made by
// fork() can copy it without touching the pages that were never written.
struct SharedPages {
    std::uint8_t* bytes = nullptr;
    int fd = -1;
};

// A fresh shared memory object of kBytes, all holes; -1 when the system has none.
int new_object() {
    const int fd = ::memfd_create("pickwell-video", MFD_CLOEXEC);
    if (fd >= 0 && ::ftruncate(fd, static_cast<off_t>(kBytes)) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// The object mapped shared at `at` (anywhere when null); nullptr when it cannot be.
std::uint8_t* map_object(int fd, void* at) {
    void* pages =
        ::mmap(at, kBytes, PROT_READ | PROT_WRITE, MAP_SHARED | (at ? MAP_FIXED : 0), fd, 0);
    return pages == MAP_FAILED ? nullptr : static_cast<std::uint8_t*>(pages);
}

// Copies what was ever written of object `from` into `to`, a page at a time. Reading a hole
// through a descriptor allocates nothing, and a page that reads as zeros stays a hole: memory
// that a DOS mode never touches stays untouched in both processes.
void copy_written_pages(int from, int to) {
    std::array<std::uint8_t, 4096> page;
    for (std::size_t at = 0; at < kBytes; at += page.size()) {
        const ssize_t got = ::pread(from, page.data(), page.size(), static_cast<off_t>(at));
        if (got <= 0) return;
        const auto end = page.begin() + got;
        const bool written = std::any_of(page.begin(), end, [](std::uint8_t b) { return b != 0; });
        if (written &&
            ::pwrite(to, page.data(), static_cast<std::size_t>(got), static_cast<off_t>(at)) != got)
            return;
    }
}

// The window's first kWindowBytes once more at `address`: mremap with an old size of 0 maps the
// same shared pages.
bool alias_at(std::uint8_t* pages, std::uintptr_t address) {
    void* target = reinterpret_cast<void*>(address);
    return ::mremap(pages, 0, kWindowBytes, MREMAP_MAYMOVE | MREMAP_FIXED, target) == target;
}

SharedPages& shared_pages();

// In the child: pages of its own, with what the parent's held, at every address they had.
void own_pages_after_fork() {
    SharedPages& shared = shared_pages();
    const int fd = new_object();
    if (fd < 0) return;
    copy_written_pages(shared.fd, fd);
    if (map_object(fd, shared.bytes) == nullptr) {
        ::close(fd);
        return;
    }
    ::close(shared.fd);
    shared.fd = fd;
    for (std::size_t i = 0; i < kWindows.size(); ++i)
        if (windows_mapped()[i]) alias_at(shared.bytes, kWindows[i].address);
}

SharedPages& shared_pages() {
    static SharedPages pages = [] {
        SharedPages made{nullptr, new_object()};
        if (made.fd < 0) return made;
        made.bytes = map_object(made.fd, nullptr);
        if (made.bytes == nullptr) {
            ::close(made.fd);
            return SharedPages{};
        }
        blank_window(made.bytes);
        ::pthread_atfork(nullptr, nullptr, &own_pages_after_fork);
        return made;
    }();
    return pages;
}

bool map_window(const VideoWindow& window) {
    std::uint8_t* pages = shared_pages().bytes;
    if (pages == nullptr) return false;
    // Reserved first where nothing is, so that nothing of the program's is replaced.
    void* wanted = reinterpret_cast<void*>(window.address);
    void* reserved = ::mmap(wanted, kWindowBytes, PROT_NONE,
                            MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED_NOREPLACE, -1, 0);
    if (reserved == MAP_FAILED) return false;
    // A kernel that does not know the flag takes the address as a hint.
    if (reserved != wanted || !alias_at(pages, window.address)) {
        ::munmap(reserved, kWindowBytes);
        return false;
    }
    return true;
}

#else

struct SharedPages {
    std::uint8_t* bytes = nullptr;
};

SharedPages& shared_pages() {
    static SharedPages none;
    return none;
}

bool map_window(const VideoWindow&) {
    return false;
}

#endif

}  // namespace

std::uint8_t* video_pages() {
    static std::uint8_t* const pages = [] {
        if (std::uint8_t* shared = shared_pages().bytes) return shared;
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
