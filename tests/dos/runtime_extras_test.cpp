// The DOS compilers' runtime beyond the console, through the drop-in headers as a C++ program
// includes them: numbers as text, random numbers, case, the far heap, memory copies between
// segment:offset pairs, directory searches, and the pre-standard stream headers.
#include <gtest/gtest.h>

#include <pickwell/dos.h>

#include "tests/dos/dos_fixture.h"

// After the PC's own headers: the DOS compilers' keywords (`interrupt`, `far`) are macros.
#include <alloc.h>
#include <dir.h>
#include <fstream.h>
#include <io.h>
#include <iomanip.h>
#include <mem.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <strstream.h>

#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

// A program's own max of its types stands beside the templates, as it did.
long max(long a, long b) {
    return a > b ? a : b;
}

namespace dos_test {
namespace {

struct NumberCase {
    long value;
    int radix;
    const char* itoa_text;  // nullptr: no itoa case (beyond int)
    const char* ltoa_text;
};

class NumberTextTest : public ::testing::TestWithParam<NumberCase> {};

TEST_P(NumberTextTest, ItoaAndLtoaWriteDigitsInTheRadix) {
    const NumberCase& c = GetParam();
    char text[80];
    if (c.itoa_text != nullptr) {
        EXPECT_EQ(itoa(static_cast<int>(c.value), text, c.radix), text);
        EXPECT_STREQ(text, c.itoa_text);
    }
    EXPECT_EQ(ltoa(c.value, text, c.radix), text);
    EXPECT_STREQ(text, c.ltoa_text);
}

INSTANTIATE_TEST_SUITE_P(Cases, NumberTextTest,
                         ::testing::Values(NumberCase{0, 10, "0", "0"},
                                           NumberCase{-1234, 10, "-1234", "-1234"},
                                           NumberCase{255, 16, "ff", "ff"},
                                           NumberCase{5, 2, "101", "101"},
                                           NumberCase{35, 36, "z", "z"},
                                           // Other radixes take the bits as unsigned.
                                           NumberCase{-1, 16, "ffffffff", "ffffffffffffffff"},
                                           NumberCase{7, 1, "", ""}, NumberCase{7, 37, "", ""}));

TEST(UltoaTest, TheWholeUnsignedRange) {
    char text[80];
    EXPECT_STREQ(ultoa(~0UL, text, 10), "18446744073709551615");
    EXPECT_STREQ(ultoa(0x8000UL, text, 8), "100000");
}

TEST(RandomTest, StaysBelowItsBoundAndRandomizeReseeds) {
    srand(1);
    std::set<int> seen;
    for (int i = 0; i < 1000; ++i) {
        const int n = random(6);
        ASSERT_GE(n, 0);
        ASSERT_LT(n, 6);
        seen.insert(n);
    }
    EXPECT_EQ(seen.size(), 6u);
    EXPECT_EQ(random(0), 0);
    srand(1);
    const int first = random(1000000);
    randomize();
    srand(1);
    EXPECT_EQ(random(1000000), first);  // random() is rand()'s sequence
}

TEST(MaxMinTest, AreTheLargerAndTheSmaller) {
    EXPECT_EQ(max(3, 9), 9);
    EXPECT_EQ(min(3, 9), 3);
    EXPECT_EQ(max(2.5, -1.0), 2.5);
    EXPECT_EQ(max(4L, 7L), 7L);  // the program's own
}

TEST(StringExtrasTest, CaseReversalAndComparisonsWithoutCase) {
    char text[] = "Hello, World 42";
    EXPECT_STREQ(strupr(text), "HELLO, WORLD 42");
    EXPECT_STREQ(strlwr(text), "hello, world 42");
    EXPECT_STREQ(strrev(text), "24 dlrow ,olleh");
    EXPECT_EQ(stricmp("MixEd", "mIXed"), 0);
    EXPECT_EQ(strcmpi("abc", "ABD") < 0, true);
    EXPECT_EQ(stricmp("abc", "ab") > 0, true);
    EXPECT_EQ(strnicmp("FILE.C", "file.cpp", 6), 0);
    EXPECT_NE(strnicmp("FILE.C", "file.cpp", 7), 0);
}

TEST(FarHeapTest, AllocatesFreesAndCountsFreeMemory) {
    auto* block = static_cast<char*>(farcalloc(100, 10));
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(block[999], 0);
    block = static_cast<char*>(farrealloc(block, 70000));  // more than a DOS segment
    ASSERT_NE(block, nullptr);
    block[69999] = 'x';
    farfree(block);
    EXPECT_GT(farcoreleft(), 0UL);
    EXPECT_GT(coreleft(), 0U);
    EXPECT_NE(flushall(), -1);
}

class MemoryExtrasTest : public DosTest {};

TEST_F(MemoryExtrasTest, SetmemMovmemAndMovedataBetweenPairs) {
    char from[8] = "ABCDEFG";
    char to[8];
    setmem(to, sizeof to, '.');
    EXPECT_EQ(std::string(to, 8), "........");
    movmem(from, from + 1, 6);  // overlapping, as memmove
    EXPECT_STREQ(from, "AABCDEF");
    // Into video memory at B800:0000, and back out of it.
    movedata(pickwell::FP_SEG(from), pickwell::FP_OFF(from), 0xB800, 0, 2);
    EXPECT_EQ(pickwell::console::screen().at(0, 0).ch, 'A');
    movedata(0xB800, 0, pickwell::FP_SEG(to), pickwell::FP_OFF(to), 4);
    EXPECT_EQ(to[0], 'A');
    // A copy that would leave the address space copies nothing.
    setmem(to, sizeof to, '.');
    movedata(0xB800, 0x7FFC, pickwell::FP_SEG(to), pickwell::FP_OFF(to), 8);
    EXPECT_EQ(to[0], '.');
}

class DirectoryTest : public ::testing::Test {
  protected:
    void SetUp() override {
        root_ =
            std::filesystem::temp_directory_path() / ("pickwell-dir-" + std::to_string(::getpid()));
        std::filesystem::create_directories(root_ / "SUB");
        for (const char* name :
             {"game.c", "GAME.H", "readme", "notes.txt", ".hidden.c", "a-name-too-long-for-dos.c"})
            std::ofstream(root_ / name) << "12345";
        std::ofstream(root_ / "SUB" / "inner.c") << "x";
        old_ = std::filesystem::current_path();
        std::filesystem::current_path(root_);
    }
    void TearDown() override {
        std::filesystem::current_path(old_);
        std::filesystem::remove_all(root_);
    }

    static std::string found(const char* pattern, int attrib) {
        std::string names;
        ffblk block{};
        for (int done = findfirst(pattern, &block, attrib); done == 0; done = findnext(&block))
            names += std::string(block.ff_name) + " ";
        EXPECT_EQ(errno, ENOENT);
        return names;
    }

    std::filesystem::path root_;
    std::filesystem::path old_;
};

TEST_F(DirectoryTest, FindfirstAndFindnextMatchDosWildcardsWithoutCase) {
    EXPECT_EQ(found("*.C", 0), "game.c ");
    EXPECT_EQ(found("game.*", 0), "GAME.H game.c ");
    EXPECT_EQ(found("README.*", 0), "readme ");
    EXPECT_EQ(found("*.*", 0), "GAME.H game.c notes.txt readme ");
    EXPECT_EQ(found("*.*", FA_DIREC | FA_HIDDEN),
              ". .. .hidden.c GAME.H SUB game.c notes.txt readme ");
    EXPECT_EQ(found("C:*.TXT", 0), "notes.txt ");  // the current directory of C:
    EXPECT_EQ(found(".\\*.TXT", 0), "notes.txt ");
    EXPECT_EQ(found("sub\\*.*", 0), "inner.c ");
    EXPECT_EQ(found("nothing.*", 0), "");
}

TEST_F(DirectoryTest, AFileFoundHasItsSizeDateAndAttributes) {
    ffblk block{};
    ASSERT_EQ(findfirst("NOTES.TXT", &block, 0), 0);
    EXPECT_EQ(block.ff_fsize, 5);
    EXPECT_EQ(block.ff_attrib, FA_ARCH);
    EXPECT_GE(block.ff_fdate >> 9, 2024 - 1980);  // this year or later
    EXPECT_EQ(findnext(&block), -1);
    ASSERT_EQ(findfirst("sub", &block, FA_DIREC), 0);
    EXPECT_EQ(block.ff_attrib, FA_DIREC);
}

TEST_F(DirectoryTest, MkdirChdirAndGetcwdOnTheHost) {
    ASSERT_EQ(mkdir("NEW"), 0);
    ASSERT_EQ(chdir("NEW"), 0);
    char here[MAXPATH * 4];
    ASSERT_NE(getcwd(here, sizeof here), nullptr);
    EXPECT_EQ(std::filesystem::path(here), std::filesystem::canonical(root_ / "NEW"));
    EXPECT_EQ(getdisk(), 2);
}

TEST_F(DirectoryTest, FileHandlesTellTheirLengthPositionAndEnd) {
    const int handle = open("notes.txt", O_RDONLY | O_BINARY);
    ASSERT_GE(handle, 0);
    EXPECT_EQ(filelength(handle), 5);
    EXPECT_EQ(eof(handle), 0);
    char bytes[8];
    EXPECT_EQ(read(handle, bytes, sizeof bytes), 5);
    EXPECT_EQ(tell(handle), 5);
    EXPECT_EQ(eof(handle), 1);
    close(handle);
    EXPECT_EQ(filelength(handle), -1);
    EXPECT_EQ(eof(handle), -1);
}

TEST(PreStandardStreamsTest, IostreamIomanipStrstreamAndFstreamInTheGlobalNamespace) {
    ostrstream text;
    text << setw(5) << setfill('0') << 42 << ' ' << hex << 255 << ends;
    EXPECT_STREQ(text.str(), "00042 ff");
    text.freeze(false);
    const std::string path = testing::TempDir() + "pickwell-fstream.txt";
    ofstream out(path.c_str());
    out << "line" << endl;
    out.close();
    ifstream in(path.c_str(), ios::in);
    char word[8] = {};
    in >> word;
    EXPECT_STREQ(word, "line");
    std::remove(path.c_str());
    istream& input = cin;
    ostream& output = cout;
    EXPECT_TRUE(input.good() && output.good());
}

}  // namespace
}  // namespace dos_test
