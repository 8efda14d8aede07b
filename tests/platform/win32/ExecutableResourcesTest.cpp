// The Windows resources of an executable of the program: the version block as Windows' file
// properties read it, and the common controls of the current look through the manifest.
#include "platform/win32/sys/testing/ExecutableInfo.h"
#include "res/VersionInfo.h"

#include <gtest/gtest.h>

namespace {

TEST(ExecutableResourcesTest, VersionBlockHoldsTheProgramsVersionStrings) {
    ASSERT_FALSE(g_versionStrings.empty());
    for (const VersionString& string : g_versionStrings) {
        SCOPED_TRACE(string.key);
        EXPECT_EQ(OwnVersionString(string.key), string.value);
    }
    EXPECT_EQ(OwnVersionString("NoSuchKey"), "<missing>");
}

TEST(ExecutableResourcesTest, ManifestChoosesCommonControlsVersion6) {
    const std::string path = CommonControlsPath();
    EXPECT_NE(path.find("\\winsxs\\x86_microsoft.windows.common-controls_"), std::string::npos)
        << path;
    EXPECT_NE(path.find("_6.0."), std::string::npos) << path;
}

} // namespace
