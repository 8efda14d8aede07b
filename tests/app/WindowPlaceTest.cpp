// The real program on a small screen: its window opens inside the screen when it fits, and keeps
// its title bar and top-left corner on the screen when it is larger (large fonts).
#include "tests/app/XvfbSession.h"
#include "tests/common/ScratchFolder.h"

#include <gtest/gtest.h>
#include <ostream>

namespace {

struct PlaceCase {
    const char* name;
    const char* fontDpi;
    bool fits; // the window is smaller than the 1024 x 768 screen
};

void PrintTo(const PlaceCase& c, std::ostream* out) {
    *out << c.name;
}

class WindowPlaceTest : public ::testing::TestWithParam<PlaceCase> {
protected:
    ScratchFolder m_runtimeFolder;
};

TEST_P(WindowPlaceTest, WindowStaysOnTheScreen) {
    if (!XvfbSession::Available())
        GTEST_SKIP() << "no Xvfb";
    constexpr int kWidth = 1024, kHeight = 768;
    XvfbSession session;
    ASSERT_TRUE(session.Start("1024x768x24"));
    const pid_t program =
        session.StartProgram(m_runtimeFolder.Path(), {{"QT_FONT_DPI", GetParam().fontDpi}});
    ASSERT_GT(program, 0);
    const XvfbSession::Window window = session.WaitForWindow("Brisktune");
    if (window == 0) {
        XvfbSession::WaitForExit(program);
        FAIL() << "the main window did not appear";
    }
    const XvfbSession::Geometry place = session.GeometryOf(window);
    session.RequestClose(window);
    EXPECT_EQ(XvfbSession::WaitForExit(program), 0);

    EXPECT_EQ(place.width <= kWidth && place.height <= kHeight, GetParam().fits);
    EXPECT_GE(place.x, 0);
    EXPECT_GE(place.y, 0);
    if (GetParam().fits) {
        EXPECT_LE(place.x + place.width, kWidth);
        EXPECT_LE(place.y + place.height, kHeight);
    } else {
        EXPECT_LT(place.x, kWidth / 4);
        EXPECT_LT(place.y, kHeight / 4);
    }
}

const PlaceCase kPlaceCases[] = {
    {"NormalFontsFitAndStayInside", "96", true},
    {"LargeFontsKeepTheTopLeftOnScreen", "144", false},
};

INSTANTIATE_TEST_SUITE_P(SmallScreen, WindowPlaceTest, ::testing::ValuesIn(kPlaceCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
