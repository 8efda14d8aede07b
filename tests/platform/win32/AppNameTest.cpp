// The program's name from the path Windows started it by: folders end at "\\" or "/".
#include "platform/WinApp.h"

#include <gtest/gtest.h>

namespace {

struct AppNameCase {
    const char* path;
    const char* expected;
};

constexpr AppNameCase WINDOWS_PATHS[] = {
    {"C:\\Program Files\\Brisktune\\Brisktune.exe", "Brisktune"},
    {"Z:\\work\\build-win32\\app\\brisktune.exe", "brisktune"},
    {"C:/mixed\\separators/Tune.EXE", "Tune"},
    {"\\\\server\\share\\tool.exe", "tool"},
    {"C:\\v1.2\\tagger", "tagger"},
    {"brisktune.exe", "brisktune"},
};

TEST(Win32AppName, FolderEndsAtEitherSeparator) {
    for (const AppNameCase& row : WINDOWS_PATHS) {
        SCOPED_TRACE(row.path);
        EXPECT_EQ(AfxAppNameFromPath(row.path), row.expected);
    }
}

} // namespace
