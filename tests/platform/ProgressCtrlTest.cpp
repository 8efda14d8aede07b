/*
 * Checks the range and position of a progress bar, from the limits of int to a long run of single
 * steps. The fixture opens the test dialog before each test, because m_bar needs a real control
 * behind it.
 */
#include "platform/testing/UiDriver.h"
#include "tests/platform/TestDialog.h"

#include <climits>

namespace {

class ProgressCtrlTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        Open();
    }
};

TEST_F(ProgressCtrlTest, RangeAndPositionUseTheFullIntRange) {
    CProgressCtrl& bar = m_dlg->m_bar;
    struct RangeCase {
        const char* name;
        int lower, upper, position, expected;
    };
    // Values past 65535 would come back changed if they were cut to 16 bits. A position outside
    // the range reads back as the nearer limit: 20 in 0 to 10 gives 10, and 0 in 5 to 10 gives 5.
    const RangeCase cases[] = {
        {"beyond 65535", 0, 100000, 70000, 70000},
        {"whole int range", INT_MIN, INT_MAX, INT_MAX, INT_MAX},
        {"negative part", INT_MIN, INT_MAX, -5, -5},
        {"above the range is clamped", 0, 10, 20, 10},
        {"below the range is clamped", 5, 10, 0, 5},
    };
    for (const RangeCase& row : cases) {
        SCOPED_TRACE(row.name);
        bar.SetRange32(row.lower, row.upper);
        int lower = 0;
        int upper = 0;
        bar.GetRange(lower, upper);
        EXPECT_EQ(lower, row.lower);
        EXPECT_EQ(upper, row.upper);
        bar.SetPos(row.position);
        EXPECT_EQ(bar.GetPos(), row.expected);
    }
}

TEST_F(ProgressCtrlTest, SetPosReturnsPreviousPosition) {
    CProgressCtrl& bar = m_dlg->m_bar;
    bar.SetRange32(0, 100);
    bar.SetPos(10);
    EXPECT_EQ(bar.SetPos(20), 10);
    EXPECT_EQ(bar.GetPos(), 20);
}

// A long batch steps the shown bar once per row; it must simply get through.
TEST_F(ProgressCtrlTest, ManyPositionsOnShownBar) {
    CProgressCtrl& bar = m_dlg->m_bar;
    // The template creates this bar with CTL_HIDDEN, so it has to be shown before the steps reach
    // a visible control.
    bar.ShowWindow(SW_SHOW);
    constexpr int kRows = 100000;
    bar.SetRange32(0, kRows);
    for (int row = 1; row <= kRows; ++row)
        bar.SetPos(row);
    EXPECT_EQ(bar.GetPos(), kRows);
    EXPECT_TRUE(UiDriver::IsControlShown(*m_dlg, IDC_BAR));
}

} // namespace
