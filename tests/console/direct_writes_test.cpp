// Video memory tells a program's direct writes from the PC's own: whatever the PC writes between
// two looks (cells, filled spans, copied rows), a cell the program wrote itself still counts as
// written by it, and a cell beyond code page 437 that it overwrote shows its new byte.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

#include <pickwell/video_memory.h>

namespace pickwell::console {
namespace {

constexpr Glyph kCjk = U'\u6D4B';

struct PcWriteCase {
    const char* name;
    std::function<void(VideoMemory&)> write;  // the PC's own writes, on rows 0 and 1
};

class DirectWritesTest : public testing::TestWithParam<PcWriteCase> {};

TEST_P(DirectWritesTest, AreSeenBesideThePcsOwnWrites) {
    VideoMemory video;
    video.set_glyph(10, 5, Cell{'?', 0x1F}, kCjk, true);
    std::uint8_t* bytes = video.bytes();
    bytes[(5 * 80 + 10) * 2] = 'X';  // over the wide character's left half
    GetParam().write(video);
    const std::uint64_t before = video.generation();
    video.notice_direct_writes();
    EXPECT_GT(video.generation(), before);
    EXPECT_EQ(video.at(10, 5).ch, 'X');
    EXPECT_EQ(video.glyph_at(10, 5), kNoGlyph);
    // Nothing more written: nothing more to notice.
    const std::uint64_t after = video.generation();
    video.notice_direct_writes();
    EXPECT_EQ(video.generation(), after);
}

INSTANTIATE_TEST_SUITE_P(Cases, DirectWritesTest,
                         testing::Values(PcWriteCase{"nothing", [](VideoMemory&) {}},
                                         PcWriteCase{"a_cell",
                                                     [](VideoMemory& v) {
                                                         v.set(3, 0, Cell{'a', 0x07});
                                                     }},
                                         PcWriteCase{"a_filled_row",
                                                     [](VideoMemory& v) {
                                                         v.fill_row(1, 0, 79, Cell{'-', 0x70});
                                                     }},
                                         PcWriteCase{
                                             "a_copied_row",
                                             [](VideoMemory& v) { v.copy_row(1, 0, 79, 0, 0); }}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DirectWrites, ThePcsOwnWritesAreNotTakenForThem) {
    VideoMemory video;
    video.set_glyph(10, 5, Cell{'?', 0x1F}, kCjk, false);
    video.bytes();
    video.set(3, 0, Cell{'a', 0x07});
    video.fill_row(1, 0, 79, Cell{'-', 0x70});
    video.copy_row(1, 0, 79, 2, 0);
    const std::uint64_t before = video.generation();
    video.notice_direct_writes();
    EXPECT_EQ(video.generation(), before);
    EXPECT_EQ(video.glyph_at(10, 5), kCjk);
}

}  // namespace
}  // namespace pickwell::console
