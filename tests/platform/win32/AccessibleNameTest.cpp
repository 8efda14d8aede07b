// What assistive tools read on Windows for the main window made from its template: the names of
// its table (fields by their labels, the six "All ->" buttons by the field they copy, the status
// line and the progress bar by names of their own), and the drop-down's chosen item as its
// description, read back through the system's accessibility interface.
#include "platform/ComboBox.h"
#include "platform/Dialog.h"
#include "platform/win32/sys/testing/AccessibleRead.h"
#include "platform/win32/sys/testing/NativeInput.h"
#include "platform/win32/sys/testing/NativeInspect.h"
#include "res/ResourceIds.h"
#include "res/Resources.h"
#include "tests/common/MainWindowNames.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

namespace {

class Win32AccessibleNameTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (const std::string why = WineShowsNoAccessibleNames(); !why.empty())
            GTEST_SKIP() << why;
        AfxSetResourceHandle(&g_resources);
        ASSERT_TRUE(m_dialog.Create());
    }
    void TearDown() override { m_dialog.DestroyWindow(); }

    HWND Control(int id) const { return static_cast<HWND>(ControlOf(m_dialog.GetSafeHwnd(), id)); }

    CDialog m_dialog{IDD_BRISKTUNE_DIALOG};
};

TEST_F(Win32AccessibleNameTest, ControlsCarryTheNamesOfTheTemplatesTable) {
    for (const auto& [id, name] : kMainWindowNames)
        EXPECT_EQ(ReadAccessibleName(Control(id)), name) << "control " << id;
}

TEST_F(Win32AccessibleNameTest, DropDownKeepsItsNameAndDescribesItselfByTheChosenItem) {
    CComboBox genre;
    genre.m_hWnd = Control(IDC_GENRE);
    for (const char* item : {"Blues", "Jazz", "Rock"})
        genre.AddString(item);
    EXPECT_EQ(ReadAccessibleDescription(genre.m_hWnd), ""); // none chosen yet
    genre.SetCurSel(2);
    EXPECT_EQ(ReadAccessibleDescription(genre.m_hWnd), "Rock");
    genre.SetCurSel(0);
    PressMoveKey(genre.m_hWnd, ListMoveKey::Down); // the user picks the next one
    EXPECT_EQ(genre.GetCurSel(), 1);
    EXPECT_EQ(ReadAccessibleDescription(genre.m_hWnd), "Jazz");
    EXPECT_EQ(ReadAccessibleName(genre.m_hWnd), "Genre");
    genre.m_hWnd = nullptr;
}

} // namespace
