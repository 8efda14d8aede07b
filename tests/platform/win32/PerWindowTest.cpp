// What the Win32 backend keeps for a window goes with the window, however it goes: Windows gives
// the handles of destroyed windows to later ones, which must not inherit a field's limit, a bar's
// range, an icon or a menu, and a long session must not collect state of windows that are gone.
#include "platform/win32/PerWindow.h"
#include "platform/Dialog.h"
#include "platform/Edit.h"
#include "platform/Menu.h"
#include "platform/ProgressCtrl.h"
#include "platform/Resource.h"
#include "platform/WindowTable.h"
#include "platform/WndDispatch.h"
#include "platform/win32/sys/testing/NativeInspect.h"
#include "res/ResourceIds.h"
#include "res/Resources.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

// What was left of each window the moment its destruction was over.
struct Leftovers {
    int watched = 0;
    int windowsGone = 0;
    std::vector<HWND> withState;  // still held by a map of the backend
    std::vector<HWND> withTraits; // still carrying its template's traits as a property
};

void WatchWindow(HWND window, Leftovers& leftovers) {
    AfterDestruction(window, [window, &leftovers] {
        ++leftovers.windowsGone;
        if (WindowsWithState().contains(window))
            leftovers.withState.push_back(window);
        if (NativeTraitsOf(window) != 0)
            leftovers.withTraits.push_back(window);
    });
}

// Gives the number of windows watched.
int WatchDialogAndControls(HWND dialog, Leftovers& leftovers) {
    WatchWindow(dialog, leftovers);
    const std::vector<NativeChild> children = ChildrenOf(dialog);
    for (const NativeChild& child : children)
        WatchWindow(static_cast<HWND>(child.window), leftovers);
    return 1 + static_cast<int>(children.size());
}

class Win32PerWindowTest : public ::testing::Test {
protected:
    void SetUp() override { AfxSetResourceHandle(&g_resources); }
};

TEST_F(Win32PerWindowTest, LimitsRangeIconAndMenuGoWithTheirWindows) {
    CDialog dialog(IDD_BRISKTUNE_DIALOG);
    ASSERT_TRUE(dialog.Create());
    HWND window = dialog.GetSafeHwnd();
    CEdit title;
    CProgressCtrl progress;
    title.m_hWnd = static_cast<HWND>(ControlOf(window, IDC_TITLE));
    progress.m_hWnd = static_cast<HWND>(ControlOf(window, IDC_PROGRESS));
    title.LimitText(30);
    progress.SetRange32(0, 10000);
    progress.SetPos(5000);
    dialog.SetIcon(AfxFindIcon(IDR_MAINFRAME), true);
    CMenu* menu = dialog.GetSystemMenu(false);
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->AppendMenu(MF_SEPARATOR));
    // The digit-only fields are judged from the start.
    const HWND held[] = {window, title.m_hWnd, progress.m_hWnd,
                         static_cast<HWND>(ControlOf(window, IDC_TRACK)),
                         static_cast<HWND>(ControlOf(window, IDC_YEAR))};
    for (HWND each : held)
        EXPECT_TRUE(WindowsWithState().contains(each));
    EXPECT_NE(NativeTraitsOf(title.m_hWnd), 0U);

    Leftovers leftovers;
    const int watched = WatchDialogAndControls(window, leftovers);
    title.m_hWnd = progress.m_hWnd = nullptr;
    ASSERT_TRUE(dialog.DestroyWindow());

    EXPECT_EQ(leftovers.windowsGone, watched);
    EXPECT_EQ(leftovers.withState, std::vector<HWND>{});
    EXPECT_EQ(leftovers.withTraits, std::vector<HWND>{});
    EXPECT_FALSE(menu->AppendMenu(MF_SEPARATOR)); // the menu object went with its window
}

constexpr unsigned ENTER_KEY = 0x0D; // VK_RETURN

// Ends itself as soon as it is open, as a user pressing Enter does.
class AboutDlg : public CDialog {
public:
    AboutDlg(CWnd* parent, Leftovers& leftovers)
        : CDialog(IDD_ABOUTBOX, parent), m_leftovers(leftovers) {}

protected:
    bool OnInitDialog() override {
        CDialog::OnInitDialog();
        m_leftovers.watched += WatchDialogAndControls(GetSafeHwnd(), m_leftovers);
        PostKeyPress(ControlOf(GetSafeHwnd(), IDOK), ENTER_KEY);
        return true;
    }

private:
    Leftovers& m_leftovers;
};

TEST_F(Win32PerWindowTest, AboutBoxOpenedAHundredTimesLeavesNothingBehind) {
    CDialog mainWindow(IDD_BRISKTUNE_DIALOG);
    ASSERT_TRUE(mainWindow.Create());
    const std::set<HWND> before = WindowsWithState();
    Leftovers leftovers;
    constexpr int RUNS = 100;
    for (int run = 0; run < RUNS; ++run) {
        AboutDlg about(&mainWindow, leftovers);
        ASSERT_EQ(about.DoModal(), IDOK) << "run " << run;
    }
    EXPECT_GE(leftovers.watched, RUNS * 2);
    EXPECT_EQ(leftovers.windowsGone, leftovers.watched);
    EXPECT_EQ(leftovers.withState, std::vector<HWND>{});
    EXPECT_EQ(leftovers.withTraits, std::vector<HWND>{});
    EXPECT_EQ(WindowsWithState(), before);
    mainWindow.DestroyWindow();
}

// A dialog over another whose members are bound to its controls; its Quit button destroys the
// window it is owned by, which takes this one with it.
class OwnedDlg : public CDialog {
public:
    explicit OwnedDlg(CDialog& owner) : CDialog(IDD_BRISKTUNE_DIALOG, &owner), m_owner(owner) {}
    const AFX_MSGMAP* GetMessageMap() const override {
        static const AFX_MSGMAP_ENTRY entries[] = {OnBnClicked(IDC_QUIT, &OwnedDlg::OnQuit)};
        static const AFX_MSGMAP map{CDialog::GetMessageMap(), entries};
        return &map;
    }
    void PressQuitOnceRunning() { m_pressQuit = true; }

    CWnd m_title;
    HWND m_window = nullptr; // the window it had

protected:
    bool OnInitDialog() override {
        CDialog::OnInitDialog();
        m_window = GetSafeHwnd();
        if (m_pressQuit)
            PostMessage(WM_COMMAND, MakeCommandParam(IDC_QUIT, BN_CLICKED));
        return true;
    }
    void DoDataExchange(CDataExchange* pDX) override { DDX_Control(pDX, IDC_TITLE, m_title); }
    void OnQuit() { m_owner.DestroyWindow(); }

private:
    CDialog& m_owner;
    bool m_pressQuit = false;
};

void ExpectReleased(const OwnedDlg& dialog) {
    EXPECT_NE(dialog.m_window, nullptr);
    EXPECT_EQ(dialog.GetSafeHwnd(), nullptr);
    EXPECT_EQ(dialog.m_title.GetSafeHwnd(), nullptr);
    EXPECT_EQ(AfxDefaultProcOf(dialog.m_window), nullptr); // out of the window table
    EXPECT_FALSE(WindowsWithState().contains(dialog.m_window));
}

TEST_F(Win32PerWindowTest, DialogGoingWithItsOwnerLetsGoOfItsMembers) {
    CDialog owner(IDD_BRISKTUNE_DIALOG);
    ASSERT_TRUE(owner.Create());
    OwnedDlg dialog(owner);
    ASSERT_TRUE(dialog.Create());
    ASSERT_NE(dialog.m_title.GetSafeHwnd(), nullptr);
    owner.DestroyWindow();
    ExpectReleased(dialog);
}

TEST_F(Win32PerWindowTest, ModalRunEndsWhenItsWindowGoesWithItsOwner) {
    CDialog owner(IDD_BRISKTUNE_DIALOG);
    ASSERT_TRUE(owner.Create());
    OwnedDlg dialog(owner);
    dialog.PressQuitOnceRunning();
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(owner.GetSafeHwnd(), nullptr);
    ExpectReleased(dialog);
}

} // namespace
