// The main window of the real program as Windows shows it: its caption, its size in dialog units,
// every control at its template's place, and the Tab order.
#include "tests/app/win32/ProgramWindow.h"

#include "platform/win32/sys/NativeWindow.h"
#include "platform/win32/sys/testing/BoundedWait.h"
#include "platform/win32/sys/testing/NativeInput.h"
#include "platform/win32/sys/testing/NativeInspect.h"
#include "res/DialogTemplates.h"

#include <string>
#include <vector>

namespace {

class WindowTest : public ProgramWindowTest {
protected:
    void SetUp() override {
        ProgramWindowTest::SetUp();
        ASSERT_TRUE(m_mapping.IsMade());
    }
    NativeRect Pixels(int x, int y, int cx, int cy) const { return m_mapping.Pixels(x, y, cx, cy); }

    const TemplateMapping m_mapping{g_mainWindowTemplate};
};

TEST_F(WindowTest, ShowsTheTemplatesCaption) {
    EXPECT_EQ(SentText(m_window), g_mainWindowTemplate.caption);
}

TEST_F(WindowTest, ClientAreaIsTheTemplatesSizeInDialogUnits) {
    EXPECT_TRUE(m_mapping.HasTemplateSize(m_window));
    // Not the same pixels by chance of a scale: the mapping is the system's for the font.
    EXPECT_NE(Pixels(0, 0, g_mainWindowTemplate.cx, 0).right, g_mainWindowTemplate.cx);
}

// Every control at its template's place, mapped as in every native dialog: position and size
// each on its own.
TEST_F(WindowTest, EveryControlStandsAtItsTemplatesPlace) {
    const std::vector<NativeChild> children = ChildrenOf(m_window);
    ASSERT_EQ(children.size(), g_mainWindowTemplate.controls.size());
    for (std::size_t i = 0; i < children.size(); ++i) {
        const ControlTemplate& control = g_mainWindowTemplate.controls[i];
        SCOPED_TRACE(std::to_string(i) + " " + std::to_string(control.id) + " " + control.text);
        EXPECT_EQ(children[i].id, control.id);
        const NativeRect place = Pixels(control.x, control.y, 0, 0);
        const NativeRect size = Pixels(0, 0, control.cx, control.cy);
        EXPECT_EQ(children[i].rect.left, place.left);
        EXPECT_EQ(children[i].rect.top, place.top);
        EXPECT_EQ(children[i].rect.right - children[i].rect.left, size.right);
        // A closed drop-down is as high as its font needs; the template's height is the open list.
        if (control.kind != ControlKind::DropDownList) {
            EXPECT_EQ(children[i].rect.bottom - children[i].rect.top, size.bottom);
        }
    }
}

// The controls Tab reaches, in the template's order: shown, enabled tab stops.
std::vector<int> TemplateTabOrder() {
    std::vector<int> order;
    for (const ControlTemplate& control : g_mainWindowTemplate.controls)
        if ((control.style & CTL_TABSTOP) != 0 &&
            (control.style & (CTL_HIDDEN | CTL_DISABLED)) == 0)
            order.push_back(control.id);
    return order;
}

// The control with the focus once it is another than `before`. While a window of another program
// has the activation for a moment, the program's thread has no focus at all; that is waited out.
NativeWindow FocusOtherThan(NativeWindow window, NativeWindow before) {
    NativeWindow focus = nullptr;
    WaitUntil(
        [&] {
            focus = FocusOfThreadOf(window);
            return focus != nullptr && focus != before;
        },
        20);
    return focus;
}

// Real Tab presses: the focus starts on the first tab stop, goes through every one in the
// template's order and comes round to the first again.
TEST_F(WindowTest, TabGoesThroughTheControlsInTheTemplatesOrder) {
    const std::vector<int> expected = TemplateTabOrder();
    NativeWindow focus = FocusOtherThan(m_window, nullptr);
    ASSERT_NE(focus, nullptr);
    std::vector<int> visited{NativeControlId(focus)};
    for (std::size_t press = 0; press < expected.size(); ++press) {
        NativeWindow from = focus;
        PostTabKey(from);
        focus = FocusOtherThan(m_window, from);
        ASSERT_NE(focus, nullptr) << "Tab did not move on from " << NativeControlId(from);
        visited.push_back(NativeControlId(focus));
    }
    std::vector<int> round = expected;
    round.push_back(expected.front());
    EXPECT_EQ(visited, round);
}

} // namespace
