// Segment:offset pointers: video memory and the BIOS data area where a PC has them, the
// program's own memory given segments that map back to it, peek and poke, and direct writes to
// video memory reaching the host at the next input query.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

#include <pickwell/dos.h>

#include "tests/dos/dos_fixture.h"
#include "tests/support/frame_interval.h"
#include "tests/support/screen.h"

namespace dos_test {
namespace {

using pickwell::console::Cell;

class AddressSpaceTest : public DosTest {};

TEST_F(AddressSpaceTest, VideoMemoryIsTheScreenCellByCell) {
    auto* video = static_cast<char*>(pickwell::MK_FP(0xB800, 0));
    ASSERT_NE(video, nullptr);
    video[0] = 'A';
    video[1] = 0x1E;
    video[(24 * 80 + 79) * 2] = 'Z';  // the last cell
    EXPECT_EQ(pickwell::console::screen().at(0, 0), (Cell{'A', 0x1E}));
    EXPECT_EQ(pickwell::console::screen().at(79, 24).ch, 'Z');
    pickwell::cputs("xy");  // and the console writes into the same memory
    EXPECT_EQ(video[0], 'x');
    EXPECT_EQ(video[2], 'y');
}

TEST_F(AddressSpaceTest, SegmentAndOffsetOfTheSameLinearAddressNameTheSameByte) {
    EXPECT_EQ(pickwell::MK_FP(0xB800, 0x10), pickwell::MK_FP(0xB801, 0));
    EXPECT_EQ(pickwell::MK_FP(0x0040, 0x17), pickwell::MK_FP(0x0000, 0x417));
}

struct UnmappedCase {
    unsigned segment;
    unsigned offset;
};

class UnmappedTest : public AddressSpaceTest, public ::testing::WithParamInterface<UnmappedCase> {};

TEST_P(UnmappedTest, MemoryOutsideTheAddressSpaceHasNoPointerAndReadsAsZero) {
    const auto [segment, offset] = GetParam();
    EXPECT_EQ(pickwell::MK_FP(segment, offset), nullptr);
    pickwell::poke(segment, offset, 0x1234);
    EXPECT_EQ(pickwell::peek(segment, offset), 0);
    EXPECT_EQ(pickwell::peekb(segment, offset), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, UnmappedTest,
                         ::testing::Values(UnmappedCase{0x0050, 0},  // just above the BDA
                                           UnmappedCase{0xB800,
                                                        0x8000},  // past the 32 KB of text memory
                                           UnmappedCase{0xA000, 0},      // graphics memory
                                           UnmappedCase{0x0FFF, 0x1FF},  // program memory below
                                           UnmappedCase{0x9000, 0}));    // a segment not given

TEST_F(AddressSpaceTest, PointersIntoThePcGiveItsSegments) {
    auto* video = static_cast<char*>(pickwell::MK_FP(0xB800, 0));
    EXPECT_EQ(pickwell::FP_SEG(video + 321), 0xB800u);
    EXPECT_EQ(pickwell::FP_OFF(video + 321), 321u);
    auto* bda = static_cast<char*>(pickwell::MK_FP(0x0040, 0x6C));
    EXPECT_EQ(pickwell::FP_SEG(bda), 0x0040u);
    EXPECT_EQ(pickwell::FP_OFF(bda), 0x6Cu);
    auto* vectors = static_cast<char*>(pickwell::MK_FP(0, 0x24));
    EXPECT_EQ(pickwell::FP_SEG(vectors), 0u);
    EXPECT_EQ(pickwell::FP_OFF(vectors), 0x24u);
}

TEST_F(AddressSpaceTest, TheProgramsMemoryMapsBackAndNearbyPointersShareASegment) {
    std::vector<char> data(1000, 'd');
    const unsigned segment = pickwell::FP_SEG(data.data());
    EXPECT_GE(segment, 0x1000u);
    EXPECT_EQ(pickwell::FP_OFF(data.data()), 0u);
    EXPECT_EQ(pickwell::FP_SEG(data.data() + 999), segment);
    EXPECT_EQ(pickwell::FP_OFF(data.data() + 999), 999u);
    EXPECT_EQ(pickwell::MK_FP(segment, 500), data.data() + 500);
    pickwell::pokeb(segment, 10, 'Q');
    EXPECT_EQ(data[10], 'Q');
}

TEST_F(AddressSpaceTest, PointersPastTheLastSegmentFailLoudlyAndNeverNameLowMemory) {
    EXPECT_EXIT(
        {
            // Far apart, so that each needs a segment of its own; never dereferenced. Earlier
            // tests may have taken a few segments already.
            const std::uintptr_t base = std::uintptr_t{1} << 44;
            bool exact = true;
            std::uintptr_t i = 0;
            for (;; ++i) {
                const auto* p = reinterpret_cast<const char*>(base + i * 0x20000 + 3);
                const unsigned segment = pickwell::FP_SEG(p);
                if (segment == 0xFFFF || i > 0x9000) break;
                exact = exact && segment >= 0x1000 &&
                        pickwell::MK_FP(segment, pickwell::FP_OFF(p)) == p;
            }
            const auto* beyond = reinterpret_cast<const char*>(base + i * 0x20000 + 3);
            const bool refused = i > 0x8000 && pickwell::FP_OFF(beyond) == 0xFFFF &&
                                 pickwell::MK_FP(0xFFFF, 0xFFFF) == nullptr;
            // Pointers near a segment given earlier still have theirs.
            const auto* near = reinterpret_cast<const char*>(base + 0x100);
            exact =
                exact && pickwell::MK_FP(pickwell::FP_SEG(near), pickwell::FP_OFF(near)) == near;
            std::exit(exact && refused ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "all 36864 segments for the program's memory are taken");
}

TEST_F(AddressSpaceTest, PeekAndPokeTakeLittleEndianWords) {
    pickwell::poke(0xB800, 0, 0x4F41);  // 'A' white on red
    EXPECT_EQ(pickwell::console::screen().at(0, 0), (Cell{'A', 0x4F}));
    EXPECT_EQ(pickwell::peek(0xB800, 0), 0x4F41);
    EXPECT_EQ(pickwell::peekb(0xB800, 1), 0x4F);
    pickwell::poke(0xB800, 2, 0xC041);  // blinking: the word reads back as a negative int
    EXPECT_EQ(pickwell::peek(0xB800, 2), static_cast<std::int16_t>(0xC041));
}

TEST_F(AddressSpaceTest, DirectWritesAreShownAtTheNextInputQuery) {
    const testing_support::ScopedFrameInterval every_change(std::chrono::nanoseconds::zero());
    feed_idle_queries();
    auto* video = static_cast<unsigned char*>(pickwell::MK_FP(0xB800, 0));
    pickwell::kbhit();
    const int frames = host().frames();
    video[160] = '*';
    EXPECT_EQ(host().frames(), frames);
    pickwell::kbhit();
    EXPECT_EQ(host().frames(), frames + 1);
    pickwell::kbhit();
    EXPECT_EQ(host().frames(), frames + 1);  // nothing new
    EXPECT_EQ(testing_support::text_at(2, 1, 1), "*");
}

}  // namespace
}  // namespace dos_test
