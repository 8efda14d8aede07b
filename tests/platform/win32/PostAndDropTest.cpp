// Messages posted to a dialog reach its message map once it runs, in the order posted, and files
// dropped on it by the shell reach its WM_DROPFILES handler as UTF-8 paths.
#include "platform/Dialog.h"
#include "platform/DropFiles.h"
#include "platform/WndDispatch.h"
#include "platform/win32/sys/testing/ModalAnswer.h"
#include "platform/win32/sys/testing/NativeInput.h"
#include "platform/win32/sys/testing/NativeInspect.h"
#include "res/ResourceIds.h"
#include "res/Resources.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const std::vector<std::string> DROPPED = {"Z:\\music\\caf\xC3\xA9 \xE2\x98\x83.mp3",
                                          "\\\\server\\share\\a.mp3"};

// Records what reaches its map: the buttons by number, the dropped files' paths.
class RecordingDlg : public CDialog {
public:
    RecordingDlg() : CDialog(IDD_BRISKTUNE_DIALOG) {}
    const AFX_MSGMAP* GetMessageMap() const override {
        static const AFX_MSGMAP_ENTRY entries[] = {
            OnBnClicked(IDC_ABOUT, &RecordingDlg::OnAbout),
            OnBnClicked(IDC_CLEAR_LIST, &RecordingDlg::OnClearList),
            OnBnClicked(IDC_QUIT, &RecordingDlg::OnQuit),
            OnWmDropFiles(&RecordingDlg::OnDropFiles),
        };
        static const AFX_MSGMAP map{CDialog::GetMessageMap(), entries};
        return &map;
    }

    // What OnInitDialog does before it returns.
    enum class Start { Nothing, PostButtonsAndDrop, PostDropAndEnd };
    Start m_start = Start::PostButtonsAndDrop;
    std::vector<int> m_buttons;
    std::vector<std::vector<std::string>> m_drops;
    std::size_t m_handledDuringStart = 0;

protected:
    bool OnInitDialog() override {
        CDialog::OnInitDialog();
        if (m_start == Start::PostButtonsAndDrop) {
            EXPECT_TRUE(PostMessage(WM_COMMAND, MakeCommandParam(IDC_CLEAR_LIST, BN_CLICKED)));
            EXPECT_TRUE(PostMessage(WM_COMMAND, MakeCommandParam(IDC_ABOUT, BN_CLICKED)));
        }
        if (m_start != Start::Nothing) {
            const std::vector<CString> paths(DROPPED.begin(), DROPPED.end());
            EXPECT_TRUE(
                PostMessage(WM_DROPFILES, reinterpret_cast<WPARAM>(AfxNewDropFiles(paths))));
        }
        if (m_start == Start::PostDropAndEnd)
            EndDialog(IDCANCEL);
        m_handledDuringStart = m_buttons.size() + m_drops.size();
        return true;
    }

private:
    void OnAbout() { m_buttons.push_back(IDC_ABOUT); }
    void OnClearList() { m_buttons.push_back(IDC_CLEAR_LIST); }
    void OnQuit() { EndDialog(IDOK); }
    void OnDropFiles(HDROP drop) {
        std::vector<std::string> paths;
        for (UINT file = 0; file < DragQueryFile(drop, 0xFFFFFFFFu, nullptr, 0); ++file) {
            std::string path(DragQueryFile(drop, file, nullptr, 0), '\0');
            DragQueryFile(drop, file, path.data(), static_cast<UINT>(path.size() + 1));
            paths.push_back(path);
        }
        DragFinish(drop);
        m_drops.push_back(paths);
    }
};

class PostAndDropTest : public ::testing::Test {
protected:
    void SetUp() override { AfxSetResourceHandle(&g_resources); }
};

// Posted from the initialisation, as the program posts its command line's files: nothing runs
// before the dialog does; then each message once, in order, before the user's first click.
TEST_F(PostAndDropTest, PostedMessagesReachTheMapInOrderOnceRunning) {
    RecordingDlg dialog;
    {
        ModalAnswer answer = ModalAnswer::PressButton(IDC_QUIT);
        EXPECT_EQ(dialog.DoModal(), IDOK);
    }
    EXPECT_EQ(dialog.m_handledDuringStart, 0u);
    EXPECT_EQ(dialog.m_buttons, (std::vector<int>{IDC_CLEAR_LIST, IDC_ABOUT}));
    EXPECT_EQ(dialog.m_drops, std::vector<std::vector<std::string>>{DROPPED});
}

// A dialog that ends before the turn of its posted files never gets them, and its next run
// starts clean.
TEST_F(PostAndDropTest, PostedFilesOfAnEndedDialogAreNotDelivered) {
    RecordingDlg dialog;
    dialog.m_start = RecordingDlg::Start::PostDropAndEnd;
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    dialog.m_start = RecordingDlg::Start::PostButtonsAndDrop;
    {
        ModalAnswer answer = ModalAnswer::PressButton(IDC_QUIT);
        EXPECT_EQ(dialog.DoModal(), IDOK);
    }
    EXPECT_EQ(dialog.m_drops, std::vector<std::vector<std::string>>{DROPPED});
}

TEST_F(PostAndDropTest, PostingNeedsADialog) {
    CWnd notAWindow;
    EXPECT_FALSE(notAWindow.PostMessage(WM_DROPFILES));
}

// Dropped by the shell: wide paths, given to the handler as UTF-8; a dialog that stopped taking
// drops is no target any more.
TEST_F(PostAndDropTest, ShellDropReachesTheHandlerAsUtf8) {
    RecordingDlg dialog;
    dialog.m_start = RecordingDlg::Start::Nothing;
    ASSERT_TRUE(dialog.Create());
    EXPECT_FALSE(AcceptsDroppedFiles(dialog.GetSafeHwnd()));
    dialog.DragAcceptFiles(true);
    EXPECT_TRUE(AcceptsDroppedFiles(dialog.GetSafeHwnd()));
    DropFilesOn(dialog.GetSafeHwnd(), DROPPED);
    EXPECT_EQ(dialog.m_drops, std::vector<std::vector<std::string>>{DROPPED});
    dialog.DragAcceptFiles(false);
    EXPECT_FALSE(AcceptsDroppedFiles(dialog.GetSafeHwnd()));
    dialog.DestroyWindow();
}

} // namespace
