#include "platform/testing/UiDriver.h"
#include "tests/platform/TestDialog.h"

#include <cstdlib>
#include <string>

#ifdef _WIN32
#include "platform/win32/sys/testing/AccessibleRead.h"
#endif

namespace {

using DialogGeometryTest = DialogTest;

struct DialogUnitRect {
    int id;
    int x, y, cx, cy;
};

// The controls of the test template, as it places them in dialog units.
constexpr DialogUnitRect kPlaces[] = {
    {IDC_LIMITED, 10, 10, 100, 12}, {IDC_DIGITS, 10, 30, 40, 12},     {IDC_PRESS, 120, 30, 50, 14},
    {IDC_LIST, 10, 50, 200, 60},    {IDC_READONLY, 60, 135, 100, 12},
};

// x pixels = x dialog units * average character width / 4, y = units * character height / 8, the
// same two factors for every control and for the dialog's own size.
TEST_F(DialogGeometryTest, DialogUnitsScaleByTheDialogFont) {
    CTestDlg& dlg = Open();
    const CRect list = UiDriver::ControlRect(dlg, IDC_LIST);
    const double unitX = list.Width() / 200.0; // pixels per horizontal dialog unit
    const double unitY = list.Height() / 60.0;
    // An 8-point sans-serif face: characters between 4 and 10 pixels wide, 10 to 20 high.
    EXPECT_GE(unitX * 4, 4.0);
    EXPECT_LE(unitX * 4, 10.0);
    EXPECT_GE(unitY * 8, 10.0);
    EXPECT_LE(unitY * 8, 20.0);
    for (const DialogUnitRect& place : kPlaces) {
        SCOPED_TRACE(place.id);
        const CRect rect = UiDriver::ControlRect(dlg, place.id);
        EXPECT_NEAR(rect.left, place.x * unitX, 1.5);
        EXPECT_NEAR(rect.top, place.y * unitY, 1.5);
        EXPECT_NEAR(rect.Width(), place.cx * unitX, 1.5);
        EXPECT_NEAR(rect.Height(), place.cy * unitY, 1.5);
    }
    CRect client;
    dlg.GetClientRect(&client);
    EXPECT_NEAR(client.Width(), 230 * unitX, 2.0);
    EXPECT_NEAR(client.Height(), 190 * unitY, 2.0);
}

TEST_F(DialogGeometryTest, CaptionAndControlNumbersComeFromTemplate) {
    CTestDlg& dlg = Open();
    EXPECT_EQ(UiDriver::DialogCaption(dlg), "Test dialog");
    EXPECT_EQ(dlg.m_list.GetDlgCtrlID(), IDC_LIST);
    EXPECT_EQ(dlg.m_limited.GetDlgCtrlID(), IDC_LIMITED);
    dlg.SetWindowText("Renamed");
    EXPECT_EQ(UiDriver::DialogCaption(dlg), "Renamed");
    EXPECT_FALSE(dlg.IsIconic());
}

// A control named by a label of the template carries the label's text without "&" and ":".
TEST_F(DialogGeometryTest, ControlsCarryTheirLabelsAsAccessibleNames) {
#ifdef _WIN32
    if (const std::string why = WineShowsNoAccessibleNames(); !why.empty())
        GTEST_SKIP() << why;
#endif
    CTestDlg& dlg = Open();
    EXPECT_EQ(UiDriver::AccessibleName(dlg, IDC_READONLY), "Read only");
    EXPECT_EQ(UiDriver::AccessibleName(dlg, IDC_LIMITED), "");
}

// A wrapping label shows only the lines that fit its height whole: nearly two lines' height shows
// the first line alone, with no sliver of the second below it.
TEST_F(DialogGeometryTest, LabelsShowOnlyWholeLines) {
    Open(IDD_TEST_LABELS);
    const std::vector<int> one = UiDriver::InkedRows(*m_dlg, IDC_ONE_LINE);
    ASSERT_FALSE(one.empty());
    EXPECT_EQ(UiDriver::InkedRows(*m_dlg, IDC_ALMOST_TWO_LINES), one);
    const std::vector<int> two = UiDriver::InkedRows(*m_dlg, IDC_TWO_LINES);
    ASSERT_FALSE(two.empty());
    EXPECT_GT(two.back(), one.back() + 2); // the second line, below the first
}

// Each label with the long text is cut, by its height or, without word wrap, by its width; the
// short text fits.
TEST_F(DialogGeometryTest, CutLabelsAreFound) {
    Open(IDD_TEST_LABELS);
    EXPECT_EQ(UiDriver::CutLabels(*m_dlg),
              std::vector<CString>(4, "one two three four five six seven eight nine ten"));
}

// A dialog whose template is missing does not open.
TEST_F(DialogGeometryTest, MissingTemplateOpensNothing) {
    CTestDlg missing(999);
    EXPECT_FALSE(missing.Create());
    EXPECT_EQ(missing.DoModal(), -1);
    EXPECT_EQ(missing.GetSafeHwnd(), nullptr);
}

} // namespace
