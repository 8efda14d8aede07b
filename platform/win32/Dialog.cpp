// CDialog on Windows: a native dialog made from the template, its events routed through the
// message maps, its keyboard by the layer's rules, and modal runs in a loop of its own.
#include "platform/Dialog.h"

#include "platform/DialogKeys.h"
#include "platform/DropFiles.h"
#include "platform/Resource.h"
#include "platform/WinApp.h"
#include "platform/WindowPlacement.h"
#include "platform/WindowTable.h"
#include "platform/WndDispatch.h"
#include "platform/win32/NativeTemplate.h"
#include "platform/win32/PerWindow.h"
#include "platform/win32/TemplateControls.h"
#include "platform/win32/sys/NativeWindow.h"

#include <deque>
#include <memory>
#include <vector>

namespace {

// System commands from here on are the system's own; below are the program's menu items.
constexpr UINT FIRST_SYSTEM_COMMAND = 0xF000;

struct PostedMessage {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

// Files posted to a dialog that goes before their turn are released with it.
void ReleasePosted(const std::deque<PostedMessage>& posted) {
    for (const PostedMessage& message : posted) {
        if (message.message == WM_DROPFILES)
            DragFinish(reinterpret_cast<HDROP>(message.wParam));
    }
}

// The state of each open dialog: its template, how its run ended, the messages posted to it that
// wait for their turn. It goes with its window, however the window goes.
struct DialogRun {
    explicit DialogRun(const DialogTemplate* from) : dialogTemplate(from) {}
    DialogRun(const DialogRun&) = delete;
    DialogRun& operator=(const DialogRun&) = delete;
    ~DialogRun() { ReleasePosted(posted); }

    const DialogTemplate* dialogTemplate;
    bool ended = false;
    int result = IDCANCEL;
    std::deque<PostedMessage> posted{};
};

// Shared with a modal run in progress, which outlives its window when a handler destroys it.
PerWindow<std::shared_ptr<DialogRun>>& Runs() {
    static PerWindow<std::shared_ptr<DialogRun>> runs;
    return runs;
}

// The run of a dialog that is open, else nullptr.
DialogRun* RunOf(HWND dialog) {
    const std::shared_ptr<DialogRun>* run = Runs().Find(dialog);
    return run != nullptr ? run->get() : nullptr;
}

// What the keyboard rules need to know of each control now; nothing once the dialog is gone.
std::vector<DialogControlState> ControlStates(HWND dialog) {
    std::vector<DialogControlState> states;
    const DialogRun* run = RunOf(dialog);
    if (run == nullptr)
        return states;
    for (const ControlTemplate& control : run->dialogTemplate->controls) {
        HWND window = control.id == IDC_STATIC
                          ? nullptr
                          : static_cast<HWND>(NativeControlOf(dialog, control.id));
        const bool shown = window && IsNativeVisible(window);
        states.push_back({control.id, control.style, control.kind == ControlKind::PushButton, shown,
                          window && IsNativeEnabled(window), shown});
    }
    return states;
}

// A dialog's own handling of what no message map takes: a close request is a press on Cancel
// unless Cancel is disabled; the system's commands (minimise, restore) are the system's.
LRESULT DialogDefaultProc(CWnd& window, UINT message, WPARAM wParam, LPARAM) {
    if (message == WM_CLOSE && CloseCancels(ControlStates(window.GetSafeHwnd())))
        window.SendMessage(WM_COMMAND, MakeCommandParam(IDCANCEL, BN_CLICKED));
    else if (message == WM_SYSCOMMAND && SystemCommandOf(wParam) >= FIRST_SYSTEM_COMMAND)
        RunNativeSystemCommand(window.GetSafeHwnd(), static_cast<unsigned>(wParam));
    else if (message == WM_DROPFILES)
        DragFinish(reinterpret_cast<HDROP>(wParam)); // no handler took the files
    return 0;
}

// The first message posted to the dialog, routed through its message map.
void RoutePosted(CDialog& dialog) {
    DialogRun* run = RunOf(dialog.GetSafeHwnd());
    if (run == nullptr || run->posted.empty())
        return;
    const PostedMessage posted = run->posted.front();
    run->posted.pop_front();
    dialog.SendMessage(posted.message, posted.wParam, posted.lParam);
}

void RouteDrop(CDialog& dialog, const std::vector<std::string>& paths) {
    HDROP drop = AfxNewDropFiles(std::vector<CString>(paths.begin(), paths.end()));
    dialog.SendMessage(WM_DROPFILES, reinterpret_cast<WPARAM>(drop));
}

// The window goes, by DestroyWindow or with its owner: its run ends, every member bound to one of
// its controls lets go, and the dialog stands for no window. The main window going asks the
// program to end.
void ReleaseDialog(CDialog& dialog) {
    HWND window = dialog.GetSafeHwnd();
    if (DialogRun* run = RunOf(window))
        run->ended = true;
    for (CWnd* member : AfxReleaseWindow(window))
        member->m_hWnd = nullptr;
    dialog.m_hWnd = nullptr;
    if (const CWinApp* app = AfxGetApp(); app != nullptr && app->m_pMainWnd == &dialog)
        AfxPostQuitMessage(0);
}

bool RouteEvent(void* context, const NativeEvent& event) {
    CDialog& dialog = *static_cast<CDialog*>(context);
    switch (event.kind) {
    case NativeEventKind::Command:
        dialog.SendMessage(WM_COMMAND, MakeCommandParam(event.id, event.code),
                           reinterpret_cast<LPARAM>(event.from));
        return true;
    case NativeEventKind::Notify: {
        NMHDR header{static_cast<HWND>(event.from), static_cast<UINT>(event.id), event.code};
        dialog.SendMessage(WM_NOTIFY, static_cast<WPARAM>(event.id),
                           reinterpret_cast<LPARAM>(&header));
        return true;
    }
    case NativeEventKind::SystemCommand:
        // The program's own items of the system menu and the close box are the layer's; moving,
        // minimising and restoring are the system's.
        if (SystemCommandOf(static_cast<WPARAM>(event.id)) >= FIRST_SYSTEM_COMMAND &&
            SystemCommandOf(static_cast<WPARAM>(event.id)) != SC_CLOSE)
            return false;
        dialog.SendMessage(WM_SYSCOMMAND, static_cast<WPARAM>(event.id));
        return true;
    case NativeEventKind::Close:
        dialog.SendMessage(WM_CLOSE);
        return true;
    case NativeEventKind::PaintMinimised:
        dialog.SendMessage(WM_PAINT);
        return true;
    case NativeEventKind::Posted:
        RoutePosted(dialog);
        return true;
    case NativeEventKind::Drop:
        RouteDrop(dialog, *event.droppedPaths);
        return true;
    case NativeEventKind::Destroyed:
        ReleaseDialog(dialog);
        return true;
    case NativeEventKind::Escape:
        return !EscapeCancels(ControlStates(dialog.GetSafeHwnd()));
    }
    return false;
}

// The window a dialog opens over: its parent, else the main window (unless it is the main window).
HWND OwnerOf(const CDialog& dialog, const CWnd* parent) {
    if (parent != nullptr && parent->GetSafeHwnd() != nullptr)
        return static_cast<HWND>(NativeTopLevel(parent->GetSafeHwnd()));
    const CWinApp* app = AfxGetApp();
    if (app == nullptr || app->m_pMainWnd == nullptr || app->m_pMainWnd == &dialog)
        return nullptr;
    return app->m_pMainWnd->GetSafeHwnd();
}

CRect RectOf(const NativeRect& rect) {
    return {rect.left, rect.top, rect.right, rect.bottom};
}

// Centred over its owner while the owner is shown, else over the work area of its monitor, and
// kept inside that area: a dialog larger than the area keeps its title bar at the area's top-left
// corner. The native centring (DS_CENTER) has put it on its owner's monitor already.
void PlaceDialog(HWND dialog, HWND owner) {
    const CRect available = RectOf(NativeWorkAreaOf(dialog));
    const CRect over = owner && IsNativeVisible(owner) ? RectOf(NativeFrameOf(owner)) : available;
    const CRect frame = RectOf(NativeFrameOf(dialog));
    const CRect place = CentredWindowPlace(over, frame.Width(), frame.Height(), available);
    MoveNative(dialog, place.left, place.top);
}

void FocusFirstTabStop(HWND dialog) {
    const std::vector<DialogControlState> states = ControlStates(dialog);
    const int first = NextTabStop(states, -1, true);
    if (first >= 0)
        FocusNative(NativeControlOf(dialog, states[static_cast<std::size_t>(first)].id));
}

// Creates the window and its controls, runs the initialisation (OnInitDialog, protected, handed
// over by the dialog's own members) and shows the window. False when nothing opened.
bool OpenDialog(CDialog& dialog, UINT id, CWnd* parent, bool (CDialog::*initialise)()) {
    const DialogTemplate* dialogTemplate = AfxFindDialogTemplate(id);
    if (dialogTemplate == nullptr || dialog.GetSafeHwnd() != nullptr)
        return false;
    HWND owner = OwnerOf(dialog, parent);
    auto* window = static_cast<HWND>(
        CreateNativeDialog(NativeDialogOf(*dialogTemplate), owner, RouteEvent, &dialog));
    if (window == nullptr)
        return false;
    ApplyTemplateToControls(window, *dialogTemplate);
    Runs()[window] = std::make_shared<DialogRun>(dialogTemplate);
    AfxRegisterWindow(window, &DialogDefaultProc);
    dialog.m_hWnd = window;
    const bool focusFirst = (dialog.*initialise)();
    const DialogRun* run = RunOf(window);
    if (dialog.GetSafeHwnd() == nullptr || run == nullptr || run->ended)
        return true; // the initialisation already ended the dialog
    if ((dialogTemplate->style & DLG_CENTER) != 0)
        PlaceDialog(window, owner);
    ShowNative(window, true);
    if (focusFirst)
        FocusFirstTabStop(window);
    return true;
}

} // namespace

bool CDialog::Create() {
    return OpenDialog(*this, m_nIDHelp, m_pParentWnd, &CDialog::OnInitDialog);
}

int CDialog::DoModal() {
    if (!OpenDialog(*this, m_nIDHelp, m_pParentWnd, &CDialog::OnInitDialog))
        return -1;
    HWND window = m_hWnd;
    if (window == nullptr)
        return IDCANCEL;
    // Modal: the window it opens over takes no input until the run is over.
    HWND owner = OwnerOf(*this, m_pParentWnd);
    const bool ownerWasEnabled = owner && IsNativeEnabled(owner);
    if (ownerWasEnabled)
        EnableNative(owner, false);
    const std::shared_ptr<DialogRun> run = Runs()[window];
    RunNativeModalLoop(window, &run->ended);
    if (ownerWasEnabled)
        EnableNative(owner, true);
    const int result = run->result;
    // The run is over: the window goes, as after every modal run.
    DestroyWindow();
    return result;
}

void CDialog::EndDialog(int nResult) {
    DialogRun* run = RunOf(m_hWnd);
    if (run == nullptr)
        return;
    run->ended = true;
    run->result = nResult;
    ShowNative(m_hWnd, false); // an ended dialog leaves the screen, modeless ones too
}

bool CDialog::DestroyWindow() {
    if (RunOf(m_hWnd) == nullptr)
        return false;
    DestroyNative(m_hWnd); // its last message releases the dialog
    return true;
}

// Messages are posted to dialogs only: their runs keep them until their turn.
bool CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    DialogRun* run = RunOf(m_hWnd);
    if (run == nullptr)
        return false;
    run->posted.push_back({message, wParam, lParam});
    if (PostNativeTurn(m_hWnd))
        return true;
    run->posted.pop_back();
    return false;
}

void CWnd::DragAcceptFiles(bool bAccept) {
    if (RunOf(m_hWnd) != nullptr)
        AcceptNativeDrops(m_hWnd, bAccept);
}
