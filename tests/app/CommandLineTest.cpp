// The program's own command line: options, "--", and files and folders to add.
#include "app/CommandLine.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace {

using Action = CCommandLine::Action;

// One command line and what parsing it must give. The name becomes part of the test's name.
struct LineCase {
    const char* name;
    std::vector<CString> arguments;
    Action action;
    std::vector<CString> paths;
    const char* textStart; // what the text begins with; nullptr for Run
};

// An option that prints or refuses leaves paths empty even when a file came before it, as in Help
// and UnknownShort. A lone "-" counts as a path. "--" is dropped itself and turns everything after
// it into paths, so "--help" is then a file.
const LineCase kLines[] = {
    {"Nothing", {}, Action::Run, {}, nullptr},
    {"FilesAndFolders", {"a.mp3", "music", "-"}, Action::Run, {"a.mp3", "music", "-"}, nullptr},
    {"Help", {"a.mp3", "--help"}, Action::Print, {}, "Usage: brisktune [FILE|FOLDER]...\n"},
    {"ShortHelp", {"-h"}, Action::Print, {}, "Usage: brisktune [FILE|FOLDER]...\n"},
    {"Version", {"--version"}, Action::Print, {}, "brisktune 1.01\n"},
    {"UnknownLong", {"--bogus"}, Action::Refuse, {}, "brisktune: unknown option '--bogus'\nUsage:"},
    {"UnknownShort", {"a.mp3", "-x"}, Action::Refuse, {}, "brisktune: unknown option '-x'\n"},
    {"DashesEndOptions", {"--", "--help", "-x.mp3"}, Action::Run, {"--help", "-x.mp3"}, nullptr},
};

class CommandLineTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(CommandLineTest, GivesActionPathsAndText) {
    const LineCase& c = GetParam();
    const CCommandLine line = ParseCommandLine("brisktune", c.arguments);
    EXPECT_EQ(line.action, c.action);
    EXPECT_EQ(line.paths, c.paths);
    // Run must leave the text empty; for the other actions just the start is compared, so the rest
    // of the usage text may change freely.
    if (c.textStart == nullptr)
        EXPECT_EQ(line.text, "");
    else
        EXPECT_TRUE(line.text.Bytes().starts_with(c.textStart)) << line.text.Bytes();
}

// The empty first argument means no prefix. GoogleTest requires the row names to be unique and
// made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(, CommandLineTest, ::testing::ValuesIn(kLines),
                         [](const auto& info) { return std::string(info.param.name); });

// The real program prints and ends without opening its window (bounded, should it open one).
struct ProgramRun {
    // Stays -1 when the command could not be started or did not exit normally.
    int exitCode;
    std::string output;
};

ProgramRun RunProgram(const std::string& arguments) {
    // After 20 seconds timeout ends the program, and kills it 2 seconds later if it is still
    // there; its own exit code then fails the checks for 0 and 2. Standard error joins the output,
    // so messages on either stream are seen.
    const std::string command = "timeout -k 2 20 '" BRISKTUNE_EXECUTABLE "' " + arguments + " 2>&1";
    ProgramRun run{-1, {}};
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr)
        return run;
    char buffer[4096];
    // Reads until the pipe closes, and appends by count because the buffer has no terminator.
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        run.output.append(buffer, n);
    // pclose gives a wait status, not an exit code, so it has to be unpacked: an exit with 2
    // arrives as 0x200 on Linux.
    const int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

TEST(CommandLineProgramTest, HelpVersionAndUnknownOptionsEndWithoutAWindow) {
    const ProgramRun help = RunProgram("--help");
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.output.starts_with("Usage: brisktune [FILE|FOLDER]...")) << help.output;
    const ProgramRun version = RunProgram("--version");
    EXPECT_EQ(version.exitCode, 0);
    // The whole output is compared here, so one extra line on either stream fails the test.
    EXPECT_EQ(version.output, "brisktune 1.01\n");
    const ProgramRun unknown = RunProgram("--bogus");
    EXPECT_EQ(unknown.exitCode, 2);
    EXPECT_TRUE(unknown.output.starts_with("brisktune: unknown option '--bogus'\n"))
        << unknown.output;
}

} // namespace
