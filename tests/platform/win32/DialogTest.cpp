// Dialogs on Windows: a modal run of a template's dialog, its buttons routed through the message
// map, its members bound and filled by data exchange, Escape and the close box by the layer's
// rules (a dialog whose Cancel is disabled stays open).
#include "platform/Dialog.h"
#include "platform/Menu.h"
#include "platform/win32/sys/NativeMenu.h"
#include "platform/win32/sys/testing/ModalAnswer.h"
#include "res/ResourceIds.h"
#include "res/Resources.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int QUIT_RESULT = 42;

class TestDlg : public CDialog {
public:
    explicit TestDlg(UINT id) : CDialog(id) {}
    const AFX_MSGMAP* GetMessageMap() const override {
        static const AFX_MSGMAP_ENTRY entries[] = {
            OnBnClicked(IDC_QUIT, &TestDlg::OnQuit),
            OnWmSysCommand(&TestDlg::OnSysCommand),
        };
        static const AFX_MSGMAP map{CDialog::GetMessageMap(), entries};
        return &map;
    }

    CWnd m_title;
    CString m_path = "C:\\music\\song.mp3";
    bool m_titleBoundWhileOpen = false;
    bool m_addAboutEntry = false;
    bool m_destroyOnQuit = false; // as the program's Quit does
    std::vector<std::pair<unsigned, std::string>> m_menuItems;
    UINT m_systemCommand = 0;

protected:
    bool OnInitDialog() override {
        CDialog::OnInitDialog();
        if (CMenu* menu = m_addAboutEntry ? GetSystemMenu(false) : nullptr) {
            menu->AppendMenu(MF_SEPARATOR);
            menu->AppendMenu(MF_STRING, IDM_ABOUTBOX, "&About Brisktune...");
            m_menuItems = NativeMenuItems(NativeSystemMenu(GetSafeHwnd(), false));
        }
        return true;
    }
    void OnSysCommand(UINT nID, LPARAM lParam) {
        if ((nID & 0xFFF0) == IDM_ABOUTBOX)
            m_systemCommand = nID & 0xFFF0;
        else
            CDialog::OnSysCommand(nID, lParam);
    }
    void DoDataExchange(CDataExchange* pDX) override {
        if (GetSafeHwnd() && m_nIDHelp == IDD_BRISKTUNE_DIALOG) {
            DDX_Control(pDX, IDC_TITLE, m_title);
            DDX_Text(pDX, IDC_PATH, m_path);
        }
    }
    void OnQuit() {
        m_titleBoundWhileOpen = m_title.GetSafeHwnd() != nullptr;
        if (m_destroyOnQuit)
            DestroyWindow();
        else
            EndDialog(QUIT_RESULT);
    }
};

class Win32DialogTest : public ::testing::Test {
protected:
    void SetUp() override { AfxSetResourceHandle(&g_resources); }
};

// A handler that destroys its dialog ends the modal run, which outlives the window's own state.
TEST_F(Win32DialogTest, HandlerDestroyingTheDialogEndsTheRun) {
    TestDlg dialog(IDD_BRISKTUNE_DIALOG);
    dialog.m_destroyOnQuit = true;
    ModalAnswer answer = ModalAnswer::PressButton(IDC_QUIT);
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(dialog.GetSafeHwnd(), nullptr);
}

TEST_F(Win32DialogTest, ModalRunRoutesButtonsAndExchangesData) {
    TestDlg dialog(IDD_BRISKTUNE_DIALOG);
    ModalAnswer answer = ModalAnswer::PressButton(IDC_QUIT);
    EXPECT_EQ(dialog.DoModal(), QUIT_RESULT);
    const std::vector<std::string> texts = answer.Texts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "C:\\music\\song.mp3"), texts.end());
    EXPECT_FALSE(answer.Caption().empty());
    EXPECT_TRUE(dialog.m_titleBoundWhileOpen);
    // The run is over: the window and its bindings are gone.
    EXPECT_EQ(dialog.GetSafeHwnd(), nullptr);
    EXPECT_EQ(dialog.m_title.GetSafeHwnd(), nullptr);
}

TEST_F(Win32DialogTest, SystemMenuGetsTheProgramsEntryAndItsCommandReachesTheMessageMap) {
    TestDlg dialog(IDD_BRISKTUNE_DIALOG);
    dialog.m_addAboutEntry = true;
    ModalAnswer answer = ModalAnswer::SystemCommandThenButton(IDM_ABOUTBOX, IDC_QUIT);
    EXPECT_EQ(dialog.DoModal(), QUIT_RESULT);
    ASSERT_GE(dialog.m_menuItems.size(), 2U);
    const auto last = dialog.m_menuItems.end() - 2;
    EXPECT_EQ(last->first, 0U); // the separator
    EXPECT_EQ((last + 1)->first, IDM_ABOUTBOX);
    EXPECT_EQ((last + 1)->second, "&About Brisktune...");
    EXPECT_EQ(dialog.m_systemCommand, IDM_ABOUTBOX);
}

struct KeyCase {
    const char* name;
    UINT dialog;
    ModalAnswer (*answer)(int button, unsigned seconds);
    int pressedAfter;
    int result;
};

// The main window has no enabled Cancel: Escape and the close box leave it open. The about box has
// OK and no Cancel: both cancel it.
const KeyCase KEY_CASES[] = {
    {"EscapeInMainWindow", IDD_BRISKTUNE_DIALOG, ModalAnswer::EscapeThenButton, IDC_QUIT,
     QUIT_RESULT},
    {"CloseBoxOfMainWindow", IDD_BRISKTUNE_DIALOG, ModalAnswer::CloseThenButton, IDC_QUIT,
     QUIT_RESULT},
    {"EscapeInAboutBox", IDD_ABOUTBOX, ModalAnswer::EscapeThenButton, IDOK, IDCANCEL},
    {"CloseBoxOfAboutBox", IDD_ABOUTBOX, ModalAnswer::CloseThenButton, IDOK, IDCANCEL},
};

TEST_F(Win32DialogTest, EscapeAndCloseBoxCancelOnlyWhereCancelIsPossible) {
    for (const KeyCase& c : KEY_CASES) {
        SCOPED_TRACE(c.name);
        TestDlg dialog(c.dialog);
        ModalAnswer answer = c.answer(c.pressedAfter, 20);
        EXPECT_EQ(dialog.DoModal(), c.result);
    }
}

} // namespace
