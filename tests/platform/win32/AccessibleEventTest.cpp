// What assistive tools hear on Windows when the genre drop-down's chosen item changes, by the
// program or by the user: that its description (the chosen item) changed, once for each change,
// as an assistive tool in another process hears it.
#include "platform/ComboBox.h"
#include "platform/Dialog.h"
#include "platform/win32/sys/testing/AccessibleRead.h"
#include "platform/win32/sys/testing/NativeInput.h"
#include "platform/win32/sys/testing/NativeInspect.h"
#include "res/ResourceIds.h"
#include "res/Resources.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct ChoiceStep {
    const char* name;
    void (*act)(CComboBox& genre);
    bool heard; // one description change of the drop-down, else none
};

// In order, each from where the one before left the list ("Blues", "Jazz", "Rock").
const ChoiceStep STEPS[] = {
    {"ProgramChoosesAnItem", [](CComboBox& genre) { genre.SetCurSel(2); }, true},
    {"ProgramChoosesTheSameItemAgain", [](CComboBox& genre) { genre.SetCurSel(2); }, false},
    {"ItemAddedBeforeTheChosenOne", [](CComboBox& genre) { genre.AddString("Acid"); }, false},
    {"ProgramFindsAnotherByItsStart", [](CComboBox& genre) { genre.SelectString(-1, "bl"); }, true},
    {"UserPicksTheNextOne", [](CComboBox& genre) { PressMoveKey(genre.m_hWnd, ListMoveKey::Down); },
     true},
    {"ProgramChoosesNone", [](CComboBox& genre) { genre.SetCurSel(-1); }, true},
    {"ProgramChoosesNoneAgain", [](CComboBox& genre) { genre.SetCurSel(-1); }, false},
};

TEST(Win32AccessibleEventTest, EveryNewChoiceInTheDropDownTellsOfItsNewDescription) {
    AfxSetResourceHandle(&g_resources);
    CDialog dialog(IDD_BRISKTUNE_DIALOG);
    ASSERT_TRUE(dialog.Create());
    CComboBox genre;
    genre.m_hWnd = static_cast<HWND>(ControlOf(dialog.GetSafeHwnd(), IDC_GENRE));
    for (const char* item : {"Blues", "Jazz", "Rock"})
        genre.AddString(item);
    DescriptionChangeListener listener;
    ASSERT_TRUE(listener.Listening());
    EXPECT_EQ(listener.Take(), std::vector<HeardEvent>{});
    for (const ChoiceStep& step : STEPS) {
        SCOPED_TRACE(step.name);
        step.act(genre);
        const std::vector<HeardEvent> expected =
            step.heard ? std::vector<HeardEvent>{{genre.m_hWnd, true}} : std::vector<HeardEvent>{};
        EXPECT_EQ(listener.Take(), expected);
    }
    EXPECT_EQ(genre.GetCurSel(), -1);
    genre.m_hWnd = nullptr;
    dialog.DestroyWindow();
}

} // namespace
