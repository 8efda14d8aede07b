// The real program's command line on Windows: files and folders of any name reach it (it reads the
// wide command line; main's own arguments are in the system's code page, which names few of
// them), and an option it does not know ends it with 2.
#include "tests/app/win32/ProgramWindow.h"

#include "platform/win32/sys/NativeWindow.h"
#include "platform/win32/sys/testing/BoundedWait.h"
#include "platform/win32/sys/testing/NativeInput.h"
#include "res/ResourceIds.h"

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

std::string Utf8Of(const fs::path& path) {
    const std::u8string bytes = path.u8string();
    return std::string(bytes.begin(), bytes.end());
}

// A folder whose name no single-byte code page holds, with one MP3 file in it.
TEST(CommandLineTest, FolderOfAnyNameIsSearched) {
    ScratchFolder scratch;
    ASSERT_FALSE(scratch.Path().empty());
    const fs::path folder = fs::path(scratch.Path()) / fs::path(u8"caf\u00E9 \u2603 \u03A9");
    ASSERT_TRUE(fs::create_directory(folder));
    std::ofstream(folder / "a.mp3") << "x";
    StartedProgram program(ProgramPath(), {Utf8Of(folder)});
    ASSERT_TRUE(program.Started());
    NativeWindow window = program.WaitForWindow("Brisktune");
    ASSERT_NE(window, nullptr);
    NativeWindow list = NativeControlOf(window, IDC_FILE_LIST);
    std::string shown;
    EXPECT_TRUE(WaitUntil([&] { return !(shown = program.ListViewCell(list, 0, 0)).empty(); }, 20));
    EXPECT_EQ(shown, Utf8Of(folder / "a.mp3"));
    PostClick(NativeControlOf(window, IDC_QUIT));
    EXPECT_EQ(program.WaitForExit(), 0ul);
}

TEST(CommandLineTest, UnknownOptionEndsWithTwo) {
    StartedProgram program(ProgramPath(), {"-\xE2\x98\x83"});
    ASSERT_TRUE(program.Started());
    EXPECT_EQ(program.WaitForExit(), 2ul);
}

} // namespace
