// The form every file call of the Windows backend takes a path in: \\?\ before the path the
// ordinary form would resolve it to, so that its length is no longer limited to 260 characters.
#include "platform/win32/sys/WidePath.h"
#include "platform/win32/sys/Utf16.h"
#include "tests/common/ScratchFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

// 311 characters in all, 314 with a drive before it, so the whole path is well over 260 while each
// single name stays short enough for a file system that allows 255.
const std::string LONG_NAMES = std::string(100, 'a') + "\\" + std::string(100, 'b') + "\\" +
                               std::string(100, 'c') + "\\song.mp3";

struct WidePathCase {
    const char* name;
    std::string path;     // "<cwd>" and "<drive>" stand for the current folder and its drive
    std::string expected; // "" for a path refused
};

const WidePathCase WIDE_PATH_CASES[] = {
    {"Drive", "C:\\Music\\a.mp3", "\\\\?\\C:\\Music\\a.mp3"},
    {"DriveBeyondShortLimit", "D:\\" + LONG_NAMES, "\\\\?\\D:\\" + LONG_NAMES},
    {"ForwardSlashes", "C:/Music/Album/a.mp3", "\\\\?\\C:\\Music\\Album\\a.mp3"},
    {"DotsResolved", "C:\\Music\\.\\Old\\..\\a.mp3", "\\\\?\\C:\\Music\\a.mp3"},
    {"DotDotStopsAtDrive", "C:\\..\\..\\a.mp3", "\\\\?\\C:\\a.mp3"},
    {"TrailingDotsAndSpacesAsOrdinaryFormDrops", "C:\\Music\\a.mp3. .", "\\\\?\\C:\\Music\\a.mp3"},
    {"NonAscii", "C:\\Caf\xC3\xA9\\\xE2\x99\xAB.mp3", "\\\\?\\C:\\Caf\xC3\xA9\\\xE2\x99\xAB.mp3"},
    {"Unc", "\\\\server\\share\\Music\\a.mp3", "\\\\?\\UNC\\server\\share\\Music\\a.mp3"},
    {"UncForwardSlashes", "//server/share/Music/a.mp3", "\\\\?\\UNC\\server\\share\\Music\\a.mp3"},
    {"UncDotDotStopsAtShare", "\\\\server\\share\\..\\a.mp3", "\\\\?\\UNC\\server\\share\\a.mp3"},
    {"UncBeyondShortLimit", "\\\\server\\share\\" + LONG_NAMES,
     "\\\\?\\UNC\\server\\share\\" + LONG_NAMES},
    {"PrefixedTakenAsGiven", "\\\\?\\C:\\Music\\.\\a.mp3", "\\\\?\\C:\\Music\\.\\a.mp3"},
    {"PrefixedUncTakenAsGiven", "\\\\?\\UNC\\server\\share\\a.mp3",
     "\\\\?\\UNC\\server\\share\\a.mp3"},
    {"Relative", "Album/a.mp3", "\\\\?\\<cwd>\\Album\\a.mp3"},
    {"RelativeWithDots", ".\\x\\..\\a.mp3", "\\\\?\\<cwd>\\a.mp3"},
    {"RelativeToDrive", "<drive>a.mp3", "\\\\?\\<cwd>\\a.mp3"},
    {"RootedOnCurrentDrive", "\\a.mp3", "\\\\?\\<drive>\\a.mp3"},
    {"DeviceKeepsItsForm", "\\\\.\\pipe\\tunes", "\\\\.\\pipe\\tunes"},
    {"ReservedNameIsDevice", "NUL", "\\\\.\\NUL"},
    {"ThreeDotsLeaveDotDot", "C:\\Music\\...\\a.mp3", ""},
    {"Empty", "", ""},
    {"InvalidUtf8", "C:\\bad\xFF.mp3", ""},
};

// Puts the real folder in for the marks. With C:\Temp as cwd, <drive>a.mp3 becomes C:a.mp3, a path
// relative to that drive's current folder, and \\?\<cwd>\a.mp3 becomes \\?\C:\Temp\a.mp3.
std::string Replaced(std::string text, const std::string& cwd) {
    for (const auto& [mark, value] : {std::pair{"<cwd>", cwd}, {"<drive>", cwd.substr(0, 2)}}) {
        const std::string key = mark;
        // Each search starts again at the front, so the loop ends only because the value never
        // contains the mark; Windows allows no angle brackets in file names.
        for (std::size_t at; (at = text.find(key)) != std::string::npos;)
            text.replace(at, key.size(), value);
    }
    return text;
}

class WidePathTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(m_folder.Path().empty());
        fs::current_path(m_folder.Path());
    }
    // Goes back before m_folder is destroyed, because Windows does not remove a folder that is the
    // current one of a running process.
    void TearDown() override { fs::current_path(m_previous); }

    ScratchFolder m_folder;
    // Taken while the fixture is constructed, before SetUp changes the current folder; read any
    // later it would name the scratch folder.
    const fs::path m_previous = fs::current_path();
};

TEST_F(WidePathTest, Cases) {
    const std::string cwd = m_folder.Path();
    // Replaced takes the first two characters as the drive, so a scratch folder on a network share
    // would make the expected paths meaningless.
    ASSERT_EQ(cwd.substr(1, 2), ":\\");
    for (const WidePathCase& c : WIDE_PATH_CASES) {
        SCOPED_TRACE(c.name);
        // Starts out filled so that a refused path shows whether WidenPath empties the result: the
        // expected text is then empty, and leftover text would fail the comparison below.
        std::wstring wide = L"left over";
        EXPECT_EQ(WidenPath(Replaced(c.path, cwd).c_str(), wide), !c.expected.empty());
        EXPECT_EQ(NarrowUtf16(wide.c_str()), Replaced(c.expected, cwd));
    }
}

} // namespace
