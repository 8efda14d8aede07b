// The progress bar on Windows: the full range of int, nothing taken modulo 65536, shown on the
// scale of the native bar's pixels.
#include "platform/ProgressCtrl.h"
#include "platform/win32/sys/NativeProgress.h"
#include "platform/win32/sys/testing/NativeInspect.h"
#include "res/ResourceIds.h"
#include "tests/platform/win32/NativeMainWindow.h"

#include <gtest/gtest.h>

namespace {

// The base SetUp makes the dialog first, since Bind looks the bar up in it. Its TearDown later
// clears m_bar's handle through the pointer that Bind stored, which still points to a live object
// because members outlast TearDown.
class Win32ProgressTest : public NativeMainWindowTest {
protected:
    void SetUp() override {
        NativeMainWindowTest::SetUp();
        ASSERT_TRUE(Bind(m_bar, IDC_PROGRESS));
        ShowNative(m_bar.m_hWnd, true);
    }

    CProgressCtrl m_bar;
};

struct ProgressCase {
    int lower, upper, position;
    int expectedPosition;
};

// The first two cases pass 65535 on purpose: taken modulo 65536, 70000 would come back as 4464 and
// 65536 as 0. Positions outside the range stop at its nearer end, so 300 in 0 to 200 gives 200 and
// -5 gives 0.
const ProgressCase PROGRESS_CASES[] = {
    {0, 100000, 70000, 70000}, {0, 65536, 65536, 65536}, {0, 200, 300, 200},
    {0, 200, -5, 0},           {-10, 10, 0, 0},          {0, 0, 5, 0},
};

TEST_F(Win32ProgressTest, KeepsTheFullRangeAndShowsItOnThePixelsOfTheBar) {
    const int pixels = NativeBarPixels(m_bar.m_hWnd);
    ASSERT_GT(pixels, 0);
    for (const ProgressCase& c : PROGRESS_CASES) {
        SCOPED_TRACE(std::to_string(c.upper) + " " + std::to_string(c.position));
        m_bar.SetRange32(c.lower, c.upper);
        m_bar.SetPos(c.position);
        int lower = 0;
        int upper = 0;
        m_bar.GetRange(lower, upper);
        EXPECT_EQ(lower, c.lower);
        EXPECT_EQ(upper, c.upper);
        EXPECT_EQ(m_bar.GetPos(), c.expectedPosition);
        // Worked out in long long because position times pixels can pass the range of int. For -10
        // to 10 at 0 it is 10 * pixels / 20, half the bar; the empty range 0 to 0 must skip the
        // division and fill nothing.
        const long long span = static_cast<long long>(c.upper) - c.lower;
        const long long expectedFilled =
            span > 0 ? (static_cast<long long>(c.expectedPosition) - c.lower) * pixels / span : 0;
        EXPECT_EQ(NativeBarFilled(m_bar.m_hWnd), expectedFilled);
    }
}

} // namespace
