// Both programs' command line: --help and --version print and end with status 0 without touching
// a terminal; any other argument is ignored (with no terminal, the program then says it needs one).
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace {

struct Outcome {
    int status;
    std::string out;
    std::string err;
};

std::string read_all(int fd) {
    std::string text;
    char buffer[4096];
    ssize_t n;
    while ((n = read(fd, buffer, sizeof buffer)) > 0)
        text.append(buffer, static_cast<std::size_t>(n));
    close(fd);
    return text;
}

// Runs the program in a session of its own, so it has no controlling terminal.
Outcome run(const char* program, std::vector<std::string> args) {
    int out[2], err[2];
    if (pipe(out) != 0 || pipe(err) != 0) return {-1, "", "pipe failed"};
    const pid_t pid = fork();
    if (pid == 0) {
        setsid();
        dup2(out[1], 1);
        dup2(err[1], 2);
        close(out[0]);
        close(err[0]);
        std::vector<char*> argv{const_cast<char*>(program)};
        for (std::string& arg : args)
            argv.push_back(arg.data());
        argv.push_back(nullptr);
        execv(program, argv.data());
        _exit(127);
    }
    close(out[1]);
    close(err[1]);
    Outcome result{-1, read_all(out[0]), read_all(err[0])};
    int status = 0;
    waitpid(pid, &status, 0);
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

struct Program {
    const char* name;
    const char* path;
};

class CommandLine : public testing::TestWithParam<Program> {};

TEST_P(CommandLine, HelpPrintsUsageAndTheExitStatuses) {
    const Outcome r = run(GetParam().path, {"--help"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out.rfind(std::string("Usage: ") + GetParam().name + " [--help] [--version]\n", 0),
              0u)
        << r.out;
    EXPECT_NE(r.out.find("130 after Ctrl-C"), std::string::npos) << r.out;
    EXPECT_EQ(r.err, "");
}

TEST_P(CommandLine, VersionPrintsTheNameAndVersion) {
    const Outcome r = run(GetParam().path, {"ignored", "--version"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, std::string(GetParam().name) + " (pickwell) " + PICKWELL_VERSION + "\n");
}

TEST_P(CommandLine, OtherArgumentsAreIgnored) {
    const Outcome r = run(GetParam().path, {"-x", "--helpful", "file"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find("needs a terminal"), std::string::npos) << r.err;
}

INSTANTIATE_TEST_SUITE_P(Programs, CommandLine,
                         testing::Values(Program{"fulltour", FULLTOUR_BINARY},
                                         Program{"quicktour", QUICKTOUR_BINARY}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
