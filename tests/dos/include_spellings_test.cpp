// The compiler driver's links for #include lines written for a DOS compiler: names in another
// case, backslashes, headers that include others beside them, system headers in capitals.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "dos/driver/include_spellings.h"
#include "dos/driver/source_copies.h"

namespace {

namespace fs = std::filesystem;
using pickwell::dos_driver::IncludeFolders;
using pickwell::dos_driver::spelling_links;

class IncludeSpellingsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        root_ = fs::temp_directory_path() / ("pickwell-spellings-" + std::to_string(::getpid()));
        fs::create_directories(root_ / "src" / "sub");
        fs::create_directories(root_ / "system");
        write("system/conio.h", "");
        write("system/stdio.h", "");
    }
    void TearDown() override { fs::remove_all(root_); }

    void write(const std::string& name, const std::string& text) {
        std::ofstream(root_ / name) << text;
    }

    // Each link as spelling -> target, relative to the test's folder.
    std::map<std::string, std::string> links_for(const std::string& source) {
        std::map<std::string, std::string> links;
        const IncludeFolders folders{{}, {root_ / "system"}};
        for (const auto& link : spelling_links({root_ / source}, folders))
            links[link.spelling.string()] = fs::relative(link.target, root_).string();
        return links;
    }

    fs::path root_;
};

TEST_F(IncludeSpellingsTest, NamesInAnyCaseAndWithBackslashesGetLinksSpelledAsWritten) {
    write("src/PROG.C",
          "#include <CONIO.H>\n#include <stdio.h>\n  #  include \"Game.H\"\n"
          "#include \"SUB\\KEYS.H\"\n#include \"missing.h\"\n");
    write("src/game.h", "");
    write("src/sub/keys.h", "#include \"Other.h\"\n");
    write("src/sub/other.h", "");
    const std::map<std::string, std::string> expected{
        {"CONIO.H", "system/conio.h"},
        {"Game.H", "src/game.h"},
        {"SUB\\KEYS.H", "src/sub/keys.h"},
        // KEYS.H is seen among the links, so what it includes beside it is linked there too.
        {"Other.h", "src/sub/other.h"},
    };
    EXPECT_EQ(links_for("src/PROG.C"), expected);
}

TEST_F(IncludeSpellingsTest, OnlyTheSourcesNeighboursAreLinkedWhenNamedExactly) {
    // The source is read from a copy among the links: what it includes beside it is linked
    // there; a header seen where it is finds its own neighbours, and system headers need none.
    write("src/prog.c", "#include <conio.h>\n#include \"sub/keys.h\"\n");
    write("src/sub/keys.h", "#include \"other.h\"\n#include \"DEEP.H\"\n");
    write("src/sub/other.h", "");
    write("src/sub/deep.h", "");
    const std::map<std::string, std::string> expected{{"sub/keys.h", "src/sub/keys.h"},
                                                      {"sub/other.h", "src/sub/other.h"},
                                                      {"sub/DEEP.H", "src/sub/deep.h"}};
    EXPECT_EQ(links_for("src/prog.c"), expected);
}

TEST(SourceCopiesTest, VoidMainReturnsIntAndNothingElseChanges) {
    const fs::path dir =
        fs::temp_directory_path() / ("pickwell-main-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    std::ofstream(dir / "HELLO.CPP") << "void mainloop(void);\nvoid main()\n{ }\n"
                                     << "/* void main */ int x;}void  main (int c, char **v) {}\n";
    ASSERT_TRUE(pickwell::dos_driver::write_source_copy(dir / "HELLO.CPP", dir / "copy.cpp"));
    std::ifstream in(dir / "copy.cpp");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    text.erase(0, text.find('\n') + 1);  // the #line
    EXPECT_EQ(text,
              "void mainloop(void);\nint main()\n{ }\n"
              "/* void main */ int x;}int  main (int c, char **v) {}\n");
    fs::remove_all(dir);
}

TEST(SourceCopiesTest, DosTextEndsAtItsEndOfFileMarkAndKeepsItsName) {
    const fs::path dir =
        fs::temp_directory_path() / ("pickwell-copies-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    std::ofstream(dir / "PROG.C", std::ios::binary) << "int x;\r\n\x1A\x1A garbage";
    EXPECT_TRUE(pickwell::dos_driver::has_end_of_file_mark(dir / "PROG.C"));
    ASSERT_TRUE(pickwell::dos_driver::write_source_copy(dir / "PROG.C", dir / "copy.c"));
    std::ifstream in(dir / "copy.c", std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, "#line 1 \"" + (dir / "PROG.C").string() + "\"\nint x;\r\n");
    EXPECT_FALSE(pickwell::dos_driver::has_end_of_file_mark(dir / "copy.c"));
    fs::remove_all(dir);
}

}  // namespace
