// The Windows resources of an executable of the program: the version block as Windows' file
// properties read it, the common controls of the current look through the manifest, and the icon
// Explorer shows for the file (its first icon group), made at build time from the picture the
// windows' icon is made from.
#include "platform/Resource.h"
#include "platform/win32/XpmImage.h"
#include "platform/win32/sys/NativeIcon.h"
#include "platform/win32/sys/testing/ExecutableInfo.h"
#include "res/ResourceIds.h"
#include "res/Resources.h"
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

TEST(ExecutableResourcesTest, FileIconIsTheProgramsPicturePixelForPixel) {
    AfxSetResourceHandle(&g_resources);
    const HICON picture = AfxFindIcon(IDR_MAINFRAME);
    ASSERT_NE(picture, nullptr);
    const XpmImage expected = ParseXpm(picture->xpm);
    ASSERT_GT(expected.width, 0);
    // One image, of the one size the picture is drawn in: Windows scales it for other views.
    const std::vector<IconSize> sizes = FirstIconGroupSizes();
    ASSERT_EQ(sizes.size(), 1u);
    EXPECT_EQ(sizes[0].width, expected.width);
    EXPECT_EQ(sizes[0].height, expected.height);
    int width = 0;
    int height = 0;
    const std::vector<std::uint32_t> pixels =
        NativeIconPixels(LoadFirstIconGroup(sizes[0]), width, height);
    EXPECT_EQ(width, expected.width);
    EXPECT_EQ(height, expected.height);
    EXPECT_EQ(pixels, expected.argb); // alpha included: "None" is 0x00000000 in both
}

} // namespace
