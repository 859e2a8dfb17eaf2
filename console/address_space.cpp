#include "console/address_space.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <map>
#include <utility>
#include <vector>

#include "console/machine.h"
#include "console/video_pages.h"

namespace pickwell::console {
namespace {

constexpr std::uint16_t kFirstProgramSegment = 0x1000;
// Program segments stop below the video segments.
constexpr std::size_t kProgramSegments = 0xA000 - kFirstProgramSegment;
constexpr std::size_t kSegmentBytes = 0x10000;
constexpr std::size_t kVideoBytes = kVideoMemoryBytes;

// The video pages seen at segment B800h, and again at B000h (where a monochrome adapter has
// them): through the program's window at that address when it is mapped, so that MK_FP gives
// the very pointer a literal far pointer is.
struct VideoSegment {
    VideoWindow window;
    std::size_t linear;
};
constexpr std::array<VideoSegment, 2> kVideoSegments{
    VideoSegment{kColourWindow, std::size_t{kColourWindow.segment} << 4},
    VideoSegment{kMonochromeWindow, std::size_t{kMonochromeWindow.segment} << 4}};

// Where each program segment starts, in the order they were given out, and the other way round.
struct ProgramSegments {
    std::vector<std::uintptr_t> bases;
    std::map<std::uintptr_t, std::uint16_t> by_base;
};

ProgramSegments& program_segments() {
    static ProgramSegments segments;
    return segments;
}

std::uint16_t& data_segment() {
    static std::uint16_t segment = 0;
    return segment;
}

// The program segment that holds `p` (one whose base is at most 64 KB below it), made if need be.
std::uint16_t program_segment_for(std::uintptr_t p) {
    ProgramSegments& segments = program_segments();
    auto above = segments.by_base.upper_bound(p);
    if (above != segments.by_base.begin()) {
        const auto holder = std::prev(above);
        if (p - holder->first < kSegmentBytes) return holder->second;
    }
    if (segments.bases.size() >= kProgramSegments) return 0;
    const auto segment = static_cast<std::uint16_t>(kFirstProgramSegment + segments.bases.size());
    segments.bases.push_back(p);
    segments.by_base.emplace(p, segment);
    return segment;
}

// Once every program segment is taken, a pointer far from all of them has no pair: it gets
// FFFF:FFFF, which MK_FP maps to a null pointer (never into low memory), and the program is told.
constexpr far_address kNoSegment{0xFFFF, 0xFFFF};

void report_segments_exhausted(const volatile void* pointer) {
    static bool reported = false;
    if (std::exchange(reported, true)) return;
    std::fprintf(stderr,
                 "pickwell: FP_SEG/FP_OFF: all %zu segments for the program's memory are taken; "
                 "%p and any pointer far from them get FFFF:FFFF, which MK_FP maps to NULL\n",
                 kProgramSegments, const_cast<void*>(pointer));
}

bool inside(std::uintptr_t p, const std::uint8_t* start, std::size_t size) {
    const auto begin = reinterpret_cast<std::uintptr_t>(start);
    return p >= begin && p - begin < size;
}

const VideoSegment* window_holding(std::uintptr_t p) {
    for (const VideoSegment& video : kVideoSegments)
        if (mapped_window(video.window) != nullptr && p - video.window.address < kVideoBytes)
            return &video;
    return nullptr;
}

}  // namespace

MappedMemory memory_at(Machine& machine, far_address address) {
    const std::size_t index = address.segment - std::size_t{kFirstProgramSegment};
    const auto& bases = program_segments().bases;
    if (address.segment >= kFirstProgramSegment && index < bases.size()) {
        // The program's memory is named by address only: the pointer is made from its number.
        return {reinterpret_cast<std::uint8_t*>(bases[index] + address.offset),
                kSegmentBytes - address.offset};
    }
    const std::size_t linear = (std::size_t{address.segment} << 4) + address.offset;
    if (linear < LowMemory::kSize)
        return {machine.low_memory().bytes() + linear, LowMemory::kSize - linear};
    for (const VideoSegment& video : kVideoSegments)
        if (linear >= video.linear && linear - video.linear < kVideoBytes) {
            std::uint8_t* window = mapped_window(video.window);
            std::uint8_t* bytes = window != nullptr ? window : machine.video().bytes();
            return {bytes + (linear - video.linear), kVideoBytes - (linear - video.linear)};
        }
    return {};
}

far_address address_of(Machine& machine, const volatile void* pointer) {
    const auto p = reinterpret_cast<std::uintptr_t>(pointer);
    far_address address{0, 0};
    if (pointer == nullptr) return address;
    if (const std::uint8_t* low = machine.low_memory().data(); inside(p, low, LowMemory::kSize)) {
        const std::size_t linear = p - reinterpret_cast<std::uintptr_t>(low);
        address = linear >= 0x400
                      ? far_address{kBiosDataSegment, static_cast<std::uint16_t>(linear - 0x400)}
                      : far_address{kLowMemorySegment, static_cast<std::uint16_t>(linear)};
    } else if (const std::uint8_t* video = machine.video().window();
               inside(p, video, kVideoBytes)) {
        address = {kVideoSegment,
                   static_cast<std::uint16_t>(p - reinterpret_cast<std::uintptr_t>(video))};
    } else if (const VideoSegment* seen = window_holding(p); seen != nullptr) {
        address = {seen->window.segment, static_cast<std::uint16_t>(p - seen->window.address)};
    } else if (const std::uint16_t segment = program_segment_for(p); segment != 0) {
        const std::uintptr_t base = program_segments().bases[segment - kFirstProgramSegment];
        address = {segment, static_cast<std::uint16_t>(p - base)};
    } else {
        report_segments_exhausted(pointer);
        return kNoSegment;
    }
    data_segment() = address.segment;
    return address;
}

std::uint16_t last_data_segment() {
    return data_segment();
}

}  // namespace pickwell::console
