#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/tools/svg_picture.h"

namespace {

using tools_testing::Picture;

// Runs the built tool with `args`; returns its exit status, -1 when it did not exit.
int run_screenshot(std::vector<std::string> args) {
    args.insert(args.begin(), PICKWELL_SCREENSHOT);
    std::vector<char*> argv;
    for (std::string& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        execv(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

std::string read_file(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream content;
    content << file.rdbuf();
    return content.str();
}

// Unique to this process: builds of both presets may run the suite at the same time.
std::filesystem::path temp_svg(const std::string& name) {
    return std::filesystem::path(testing::TempDir()) /
           (name + "-" + std::to_string(getpid()) + ".svg");
}

// Columns and rows are 0-based, as in video memory.
struct SceneCase {
    const char* scene;
    int text_row, text_col;
    const char* text;  // what the scene's screen shows there
    int col, row;
    const char* background;  // of cell (col, row)
    const char* foreground;  // of the glyph in cell (col, row)
};

void PrintTo(const SceneCase& c, std::ostream* out) {
    *out << c.scene;
}

class ScreenshotScene : public testing::TestWithParam<SceneCase> {};

TEST_P(ScreenshotScene, WritesTheScreenTheSceneLeadsTo) {
    const SceneCase& c = GetParam();
    const std::filesystem::path path = temp_svg(c.scene);
    std::filesystem::remove(path);
    ASSERT_EQ(run_screenshot({c.scene, path.string()}), 0);
    const Picture picture(read_file(path));
    std::filesystem::remove(path);
    const std::string text = c.text;
    EXPECT_EQ(picture.text(c.text_row, c.text_col, c.text_col + static_cast<int>(text.size()) - 1),
              text);
    EXPECT_EQ(picture.fill(c.col, c.row), c.background);
    EXPECT_EQ(picture.glyph_fill(c.col, c.row), c.foreground);
}

INSTANTIATE_TEST_SUITE_P(
    Scenes, ScreenshotScene,
    testing::Values(
        // The highlight bar moved to the second item; the introduction around the menu.
        SceneCase{"quicktour-menu", 11, 31, "Option 2", 32, 11, "#00aa00", "#000000"},
        // Options > Colors open; the sample menu with white text on cyan.
        SceneCase{"fulltour-pulldown", 8, 18, "Background", 45, 14, "#00aaaa", "#ffffff"},
        // The getting-around help screen: black text on cyan under a white title.
        SceneCase{"fulltour-help", 2, 28, "Getting Around Demo", 12, 4, "#00aaaa", "#000000"}),
    [](const testing::TestParamInfo<SceneCase>& info) {
        std::string name = info.param.scene;
        std::erase(name, '-');
        return name;
    });

TEST(Screenshot, RefusesAnUnknownSceneAndWritesNothing) {
    const std::filesystem::path path = temp_svg("no-such-scene");
    std::filesystem::remove(path);
    EXPECT_EQ(run_screenshot({"no-such-scene", path.string()}), 2);
    EXPECT_FALSE(std::filesystem::exists(path));
}

}  // namespace
