// The program's dialog templates as native dialogs under Windows: every control of the template,
// in creation order, of the native class for its kind, with its number, text, place in dialog
// units, visibility, enabled state and Tab order.
#include "platform/win32/NativeTemplate.h"
#include "platform/win32/sys/testing/NativeInspect.h"
#include "res/DialogTemplates.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

struct KindClass {
    ControlKind kind;
    const char* windowClass;
};

const KindClass KIND_CLASSES[] = {
    {ControlKind::PushButton, "Button"},     {ControlKind::Edit, "Edit"},
    {ControlKind::Label, "Static"},          {ControlKind::GroupBox, "Button"},
    {ControlKind::ListBox, "ListBox"},       {ControlKind::ListView, "SysListView32"},
    {ControlKind::DropDownList, "ComboBox"}, {ControlKind::Progress, "msctls_progress32"},
    {ControlKind::Icon, "Static"},
};

std::string ClassFor(ControlKind kind) {
    const auto* entry = std::find_if(std::begin(KIND_CLASSES), std::end(KIND_CLASSES),
                                     [kind](const KindClass& k) { return k.kind == kind; });
    return entry->windowClass;
}

// Texts of labels and buttons show as the window text; an edit's or list's text is its content.
bool ShowsTemplateText(ControlKind kind) {
    return kind == ControlKind::PushButton || kind == ControlKind::Label ||
           kind == ControlKind::GroupBox;
}

bool IsTabStop(const ControlTemplate& control) {
    return (control.style & CTL_TABSTOP) != 0 && (control.style & (CTL_HIDDEN | CTL_DISABLED)) == 0;
}

class NativeDialogTest : public ::testing::TestWithParam<const DialogTemplate*> {
protected:
    void SetUp() override {
        m_dialog = CreateNativeDialog(NativeDialogOf(Template()), nullptr);
        ASSERT_NE(m_dialog, nullptr);
    }
    void TearDown() override { DestroyNative(m_dialog); }
    const DialogTemplate& Template() const { return *GetParam(); }

    NativeWindow m_dialog = nullptr;
};

TEST_P(NativeDialogTest, HasEveryControlOfTheTemplateInCreationOrder) {
    EXPECT_EQ(NativeText(m_dialog), Template().caption);
    const std::vector<NativeChild> children = ChildrenOf(m_dialog);
    ASSERT_EQ(children.size(), Template().controls.size());
    for (std::size_t i = 0; i < children.size(); ++i) {
        const ControlTemplate& control = Template().controls[i];
        const NativeChild& child = children[i];
        SCOPED_TRACE(std::to_string(i) + " " + control.text);
        EXPECT_EQ(child.windowClass, ClassFor(control.kind));
        EXPECT_EQ(child.id, control.id);
        if (ShowsTemplateText(control.kind)) {
            EXPECT_EQ(child.text, control.text);
        }
        EXPECT_EQ(child.visible, (control.style & CTL_HIDDEN) == 0);
        EXPECT_EQ(child.enabled, (control.style & CTL_DISABLED) == 0);
        // Windows maps the position and the size each on its own, as in every native dialog.
        const NativeRect place = DialogUnitsOf(m_dialog, control.x, control.y, 0, 0);
        const NativeRect size = DialogUnitsOf(m_dialog, 0, 0, control.cx, control.cy);
        EXPECT_EQ(child.rect.left, place.left);
        EXPECT_EQ(child.rect.top, place.top);
        EXPECT_EQ(child.rect.right - child.rect.left, size.right);
        // A closed drop-down is as high as its font needs; the template's height is the open list.
        if (control.kind != ControlKind::DropDownList) {
            EXPECT_EQ(child.rect.bottom - child.rect.top, size.bottom);
        }
    }
}

TEST_P(NativeDialogTest, TabWalksVisibleEnabledTabStopsInCreationOrderAndWraps) {
    const std::vector<NativeChild> children = ChildrenOf(m_dialog);
    std::vector<NativeWindow> expected;
    for (std::size_t i = 0; i < children.size(); ++i) {
        if (IsTabStop(Template().controls[i]))
            expected.push_back(children[i].window);
    }
    if (expected.empty())
        return;
    NativeWindow at = expected.back();
    for (const NativeWindow next : expected) {
        at = NextTabStop(m_dialog, at);
        EXPECT_EQ(at, next);
    }
}

INSTANTIATE_TEST_SUITE_P(Templates, NativeDialogTest,
                         ::testing::Values(&g_mainWindowTemplate, &g_aboutBoxTemplate),
                         [](const auto& info) {
                             return std::string(info.param == &g_mainWindowTemplate ? "MainWindow"
                                                                                    : "AboutBox");
                         });

} // namespace
