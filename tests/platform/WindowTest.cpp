#include "platform/PaintDC.h"
#include "platform/Resource.h"
#include "platform/WinApp.h"
#include "platform/testing/UiDriver.h"
#include "tests/platform/TestDialog.h"

namespace {

using WindowTest = DialogTest;

TEST_F(WindowTest, ResourcesAreFoundByNumber) {
    ASSERT_NE(AfxFindDialogTemplate(IDD_TEST), nullptr);
    EXPECT_STREQ(AfxFindDialogTemplate(IDD_TEST)->caption, "Test dialog");
    EXPECT_EQ(AfxFindDialogTemplate(4711), nullptr);
    EXPECT_NE(AfxFindIcon(IDI_TEST), nullptr);
    EXPECT_EQ(AfxFindIcon(4711), nullptr);
    EXPECT_EQ(AfxGetApp()->LoadIcon(IDI_TEST), AfxFindIcon(IDI_TEST));
    CString text;
    EXPECT_TRUE(AfxLoadString(IDS_TEST, text));
    EXPECT_EQ(text, "&Test entry...");
    text = "unchanged";
    EXPECT_FALSE(AfxLoadString(4711, text));
    EXPECT_EQ(text, "unchanged");
}

// UpdateWindow paints at once: the message map's WM_PAINT handler runs inside the call and can
// draw an icon there; outside painting a context draws nothing.
TEST_F(WindowTest, UpdateWindowPaintsThroughMessageMap) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows paints a dialog that is not minimised itself, and lets a window be "
                    "painted outside its WM_PAINT too; the message map's painting handler runs "
                    "while the dialog is minimised (Win32IconTest)";
#endif
    CTestDlg& dlg = Open();
    const int before = dlg.m_paints;
    dlg.UpdateWindow();
    EXPECT_GT(dlg.m_paints, before);
    EXPECT_TRUE(dlg.m_iconDrawn);

    CPaintDC outside(&dlg);
    EXPECT_EQ(outside.GetSafeHdc(), nullptr);
    EXPECT_FALSE(outside.DrawIcon(0, 0, AfxFindIcon(IDI_TEST)));
    EXPECT_EQ(GetSystemMetrics(SM_CXICON), 32);
    EXPECT_EQ(GetSystemMetrics(SM_CYICON), 32);
}

TEST_F(WindowTest, SetIconGivesPreviousIcon) {
    CTestDlg& dlg = Open();
    const HICON icon = AfxFindIcon(IDI_TEST);
    EXPECT_EQ(dlg.SetIcon(icon, true), nullptr);
    EXPECT_EQ(dlg.SetIcon(icon, false), nullptr);
    EXPECT_EQ(dlg.SetIcon(nullptr, true), icon);
#ifdef _WIN32
    EXPECT_NE(dlg.GetSystemMenu(false), nullptr); // the template asks for a system menu
#else
    EXPECT_EQ(dlg.GetSystemMenu(false), nullptr); // no system menu within reach on this platform
#endif
}

// Minimise and restore arrive as system commands; the low four bits do not count.
TEST_F(WindowTest, SystemCommandsMinimiseAndRestore) {
    CTestDlg& dlg = Open();
    EXPECT_FALSE(dlg.IsIconic());
    dlg.SendMessage(WM_SYSCOMMAND, 0xF020 | 0x1);
    UiDriver::ProcessEvents();
    EXPECT_TRUE(dlg.IsIconic());
    dlg.SendMessage(WM_SYSCOMMAND, 0xF120);
    UiDriver::ProcessEvents();
    EXPECT_FALSE(dlg.IsIconic());
}

TEST_F(WindowTest, EnableAndShowReportEarlierState) {
    CTestDlg& dlg = Open();
    EXPECT_TRUE(dlg.m_limited.IsWindowEnabled());
    EXPECT_FALSE(dlg.m_limited.EnableWindow(false)); // was enabled
    EXPECT_FALSE(dlg.m_limited.IsWindowEnabled());
    EXPECT_TRUE(dlg.m_limited.EnableWindow(true)); // was disabled
    EXPECT_TRUE(dlg.m_limited.ShowWindow(SW_HIDE));
    EXPECT_FALSE(UiDriver::IsControlShown(dlg, IDC_LIMITED));
    EXPECT_FALSE(dlg.m_limited.ShowWindow(SW_SHOW));
    EXPECT_TRUE(UiDriver::IsControlShown(dlg, IDC_LIMITED));
}

// Members of a window that was never created, or is gone, answer with neutral values.
TEST_F(WindowTest, MembersWithoutWindowDoNothing) {
    CTestDlg dlg;
    CString text = "kept?";
    dlg.m_limited.GetWindowText(text);
    EXPECT_EQ(text, "");
    EXPECT_EQ(dlg.m_list.InsertItem(0, "x"), -1);
    EXPECT_EQ(dlg.m_list.GetItemCount(), 0);
    EXPECT_EQ(dlg.m_combo.GetCurSel(), CB_ERR);
    EXPECT_FALSE(dlg.DestroyWindow());
    EXPECT_FALSE(dlg.IsWindowVisible());
}

} // namespace
