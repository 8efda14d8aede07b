// Where dialogs open on Windows: centred over their owner while it is shown, else over the work
// area of their monitor, and kept inside that area; one larger than the area keeps its top-left
// corner, and so its title bar, at the area's top-left.
#include "platform/Dialog.h"
#include "platform/win32/sys/NativeWindow.h"
#include "res/DialogTemplates.h"
#include "res/ResourceIds.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <string>

namespace {

constexpr UINT IDD_LARGER_THAN_SCREEN = 9000;

// Well over 1280 x 1024 pixels in the dialog units of its font.
constexpr ControlTemplate kLargeControls[] = {
    {ControlKind::PushButton, IDOK, "OK", 10, 10, 50, 14, CTL_DEFAULT | CTL_TABSTOP},
};
// With base units of 6 by 13 pixels, 1400 by 1000 units come to 2100 by 1625 pixels. A work area
// larger than the dialog would defeat the purpose of its cases, so the first of them checks the
// size as well as the place.
constexpr DialogTemplate kLargeDialog{IDD_LARGER_THAN_SCREEN,
                                      "Larger than the screen",
                                      "MS Sans Serif",
                                      8,
                                      1400,
                                      1000,
                                      DLG_SYSMENU | DLG_CENTER,
                                      kLargeControls,
                                      {},
                                      {}};

constexpr const DialogTemplate* kDialogs[] = {&g_mainWindowTemplate, &g_aboutBoxTemplate,
                                              &kLargeDialog};
constexpr ResourceTable kResources{kDialogs, {}, {}};

enum class Owner { None, NearTopLeft, PastTheRightEdge };

// One opening of a dialog and the rule its place must meet. The owner's frame handed to check is
// all zeros when the case has no owner, so only cases with an owner may look at it.
struct PlaceCase {
    const char* name;
    UINT dialog;
    Owner owner; // the main window, shown, with its top-left corner there
    // Checks the dialog's frame against the work area and the owner's frame.
    void (*check)(const NativeRect& place, const NativeRect& area, const NativeRect& owner);
};

// GoogleTest finds this by its name and argument type and uses it to print the parameter; without
// it a failure would show the raw bytes of the struct.
void PrintTo(const PlaceCase& c, std::ostream* out) {
    *out << c.name;
}

// Touching an edge counts as inside, since right and bottom are the first pixels beyond the
// rectangle.
void ExpectInside(const NativeRect& place, const NativeRect& area) {
    EXPECT_GE(place.left, area.left);
    EXPECT_GE(place.top, area.top);
    EXPECT_LE(place.right, area.right);
    EXPECT_LE(place.bottom, area.bottom);
}

// Centred within a pixel (odd differences of size round down).
void ExpectCentredOver(const NativeRect& place, const NativeRect& over) {
    // Compares twice the centres, so nothing is halved and no rounding is added here. A frame 101
    // wide over an area from 0 to 200 starts at 49 and ends at 150: the sums are 199 and 200,
    // which differ by the 1 allowed.
    EXPECT_LE(std::abs((place.left + place.right) - (over.left + over.right)), 1);
    EXPECT_LE(std::abs((place.top + place.bottom) - (over.top + over.bottom)), 1);
}

const PlaceCase kCases[] = {
    {"MainWindowCentredInTheWorkArea", IDD_BRISKTUNE_DIALOG, Owner::None,
     [](const NativeRect& place, const NativeRect& area, const NativeRect&) {
         ExpectInside(place, area);
         ExpectCentredOver(place, area);
     }},
    {"LargerThanTheAreaAtItsTopLeft", IDD_LARGER_THAN_SCREEN, Owner::None,
     [](const NativeRect& place, const NativeRect& area, const NativeRect&) {
         EXPECT_GT(place.right - place.left, area.right - area.left);
         EXPECT_GT(place.bottom - place.top, area.bottom - area.top);
         EXPECT_EQ(place.left, area.left);
         EXPECT_EQ(place.top, area.top);
     }},
    {"LargerOverAnOwnerStillAtTheAreasTopLeft", IDD_LARGER_THAN_SCREEN, Owner::NearTopLeft,
     [](const NativeRect& place, const NativeRect& area, const NativeRect&) {
         // Centring over the owner alone would put the left and top edges outside the area; the
         // area's corner has to win over the owner.
         EXPECT_EQ(place.left, area.left);
         EXPECT_EQ(place.top, area.top);
     }},
    {"AboutBoxCentredOverItsOwner", IDD_ABOUTBOX, Owner::NearTopLeft,
     [](const NativeRect& place, const NativeRect& area, const NativeRect& owner) {
         // Both can hold only while the about box is not much larger than the owner. The owner
         // starts 40 pixels from the left edge, so a box more than 80 pixels wider would have to
         // be pushed back inside and would no longer be centred.
         ExpectInside(place, area);
         ExpectCentredOver(place, owner);
     }},
    {"AboutBoxOverAnOwnerPastTheEdgeStaysInside", IDD_ABOUTBOX, Owner::PastTheRightEdge,
     [](const NativeRect& place, const NativeRect& area, const NativeRect&) {
         ExpectInside(place, area);
         // Not just inside but exactly at the edge: the box is moved no further than needed. This
         // relies on centring taking it past the edge, which happens when the widths of owner and
         // box add up to more than 200 pixels, as the owner starts 100 before the edge.
         EXPECT_EQ(place.right, area.right);
     }},
};

class Win32WindowPlaceTest : public ::testing::TestWithParam<PlaceCase> {
protected:
    // Has to come before the first Create, which needs the large template as well as the program's
    // own.
    void SetUp() override { AfxSetResourceHandle(&kResources); }
};

TEST_P(Win32WindowPlaceTest, DialogOpensWhereTheLayersRulePutsIt) {
    const PlaceCase& c = GetParam();
    CDialog owner(IDD_BRISKTUNE_DIALOG);
    NativeRect ownerFrame{};
    if (c.owner != Owner::None) {
        ASSERT_TRUE(owner.Create());
        const NativeRect area = NativeWorkAreaOf(owner.GetSafeHwnd());
        const int left = c.owner == Owner::NearTopLeft ? area.left + 40 : area.right - 100;
        // The owner must stand in its final place before the dialog is created, because the
        // dialog's place is checked as it opened. Its frame is read back after the move so that
        // check compares real screen coordinates.
        MoveNative(owner.GetSafeHwnd(), left, area.top + 40);
        ownerFrame = NativeFrameOf(owner.GetSafeHwnd());
    }
    CDialog dialog(c.dialog, c.owner != Owner::None ? &owner : nullptr);
    ASSERT_TRUE(dialog.Create());
    // Asked again for the dialog itself, as its own monitor's area is the one it must keep to. The
    // two assertions after it stop an empty area from being used as the measure.
    const NativeRect area = NativeWorkAreaOf(dialog.GetSafeHwnd());
    ASSERT_GT(area.right - area.left, 0);
    ASSERT_GT(area.bottom - area.top, 0);
    c.check(NativeFrameOf(dialog.GetSafeHwnd()), area, ownerFrame);
    // The dialog goes first: Windows destroys owned windows together with their owner, so the
    // other order would take it away before its own call.
    dialog.DestroyWindow();
    owner.DestroyWindow();
}

// The case names become part of the test names, so they must be unique and made of letters, digits
// and underscores only.
INSTANTIATE_TEST_SUITE_P(WorkArea, Win32WindowPlaceTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
