// Dialogs on Windows: a modal run of a template's dialog, its buttons routed through the message
// map, its members bound and filled by data exchange, Escape and the close box by the layer's
// rules (a dialog whose Cancel is disabled stays open).
#include "platform/Dialog.h"
#include "platform/win32/sys/testing/ModalAnswer.h"
#include "res/ResourceIds.h"
#include "res/Resources.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

constexpr int QUIT_RESULT = 42;

class TestDlg : public CDialog {
public:
    explicit TestDlg(UINT id) : CDialog(id) {}
    const AFX_MSGMAP* GetMessageMap() const override {
        static const AFX_MSGMAP_ENTRY entries[] = {OnBnClicked(IDC_QUIT, &TestDlg::OnQuit)};
        static const AFX_MSGMAP map{CDialog::GetMessageMap(), entries};
        return &map;
    }

    CWnd m_title;
    CString m_path = "C:\\music\\song.mp3";
    bool m_titleBoundWhileOpen = false;

protected:
    void DoDataExchange(CDataExchange* pDX) override {
        if (GetSafeHwnd() && m_nIDHelp == IDD_BRISKTUNE_DIALOG) {
            DDX_Control(pDX, IDC_TITLE, m_title);
            DDX_Text(pDX, IDC_PATH, m_path);
        }
    }
    void OnQuit() {
        m_titleBoundWhileOpen = m_title.GetSafeHwnd() != nullptr;
        EndDialog(QUIT_RESULT);
    }
};

class Win32DialogTest : public ::testing::Test {
protected:
    void SetUp() override { AfxSetResourceHandle(&g_resources); }
};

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
