/*
 * Checks that a window is centred over a rectangle and then moved, but not shrunk, to stay on the
 * available area. When it is too large to fit, its left or top edge stays on screen.
 */
#include "platform/WindowPlacement.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace {

struct PlaceCase {
    const char* name;
    CRect over;
    int width, height;
    CRect expected;
};

// A screen of 1024 x 768 with a panel of 32 pixels at the top.
constexpr CRect kAvailable{0, 32, 1024, 768};

// First row: (1024 - 714) / 2 = 155 across, and 32 + (736 - 560) / 2 = 120 down. Near the right
// edge, a width of 300 centred over 800 to 1000 would span 750 to 1050, so it moves left by 26 to
// 724.
const PlaceCase kPlaces[] = {
    {"FitsCentredOnTheScreen", kAvailable, 714, 560, {155, 120, 869, 680}},
    {"LargerThanTheScreenKeepsItsTopLeftOnScreen", kAvailable, 1071, 840, {0, 32, 1071, 872}},
    {"WiderOnlyKeepsItsLeftEdgeAndIsCentredDownwards", kAvailable, 1100, 400, {0, 200, 1100, 600}},
    {"OverAnOwnerNearTheRightEdgeMovesIn", {800, 300, 1000, 500}, 300, 100, {724, 350, 1024, 450}},
    {"OverAnOwnerAboveTheScreenMovesDown", {100, -200, 300, 0}, 200, 100, {100, 32, 300, 132}},
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const PlaceCase& c, std::ostream* out) {
    *out << c.name;
}

class WindowPlaceCases : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(WindowPlaceCases, StaysOnTheAvailableArea) {
    const PlaceCase& c = GetParam();
    const CRect place = CentredWindowPlace(c.over, c.width, c.height, kAvailable);
    EXPECT_EQ(place.left, c.expected.left);
    EXPECT_EQ(place.top, c.expected.top);
    EXPECT_EQ(place.Width(), c.width);
    EXPECT_EQ(place.Height(), c.height);
}

INSTANTIATE_TEST_SUITE_P(, WindowPlaceCases, ::testing::ValuesIn(kPlaces),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
