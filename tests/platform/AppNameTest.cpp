/*
 * Checks with a table of paths how an application name is cut out of a path, and then that the
 * running test program's own application object carries such a name.
 */
#include "platform/WinApp.h"

#include <gtest/gtest.h>

namespace {

struct AppNameCase {
    const char* name;
    const char* path;
    const char* expected;
};

// A dot counts only after the last slash, and a dot that opens the file name starts no extension.
// With several dots only the last part goes. Null and empty paths both give an empty name.
constexpr AppNameCase kAppNameCases[] = {
    {"folder and extension", "/usr/bin/Brisktune.bin", "Brisktune"},
    {"no extension", "/opt/tools/brisktune", "brisktune"},
    {"relative path", "./build/app/Renamed.exe", "Renamed"},
    {"only the last extension", "/x/name.tar.gz", "name.tar"},
    {"dot in a folder name", "/x/v1.2/tool", "tool"},
    {"bare name", "Brisktune", "Brisktune"},
    {"hidden name keeps its dot", "/x/.tool", ".tool"},
    {"letter case kept", "/x/MiXeD.Name", "MiXeD"},
    {"empty path", "", ""},
    {"null path", nullptr, ""},
    {"program folder", "/usr/bin/brisktune", "brisktune"},
    {"upper-case extension", "relative/Tune.EXE", "Tune"},
    {"version in a folder name", "/opt/v1.2/tagger", "tagger"},
    {"two dots, the last one ends the name", "/tmp/two.dots.exe", "two.dots"},
    {"plain name", "plain", "plain"},
};

TEST(AppName, TakesFileNameWithoutFolderAndExtension) {
    for (const AppNameCase& row : kAppNameCases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(AfxAppNameFromPath(row.path), row.expected);
    }
}

// The test program's own application object is named after the test executable.
TEST(AppName, ApplicationObjectIsNamedAfterExecutable) {
    // Stops the test here on null, since the next line dereferences the pointer.
    ASSERT_NE(AfxGetApp(), nullptr);
    EXPECT_EQ(AfxGetApp()->m_pszAppName, "platform_tests");
}

} // namespace
