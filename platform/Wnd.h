#pragma once
// CWnd: a window or control of a dialog, reached through its handle.
//
// Provides: window text, showing and hiding, enabling, immediate repaint (UpdateWindow), icons,
// message boxes, destruction, dropped files, and the dispatch of messages through message maps,
// sent or posted; and, for long handlers, the painting of every window that waits for it
// (PaintPendingWindows).
// Leaves out: window creation outside dialogs, child enumeration, timers, and on Linux the system
// menu (it is out of reach of a program there: GetSystemMenu gives nullptr).

#include "platform/MessageMap.h"
#include "platform/String.h"
#include "platform/Types.h"

class CMenu;

class CWnd {
public:
    CWnd() = default;
    virtual ~CWnd();
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    HWND m_hWnd = nullptr; // nullptr until the window exists or a control is attached

    HWND GetSafeHwnd() const { return m_hWnd; }
    int GetDlgCtrlID() const;

    void SetWindowText(const char* text);
    void GetWindowText(CString& text) const;

    bool ShowWindow(int nCmdShow); // SW_SHOW or SW_HIDE; true if it was visible before
    bool IsWindowVisible() const;
    bool EnableWindow(bool enable = true); // true if it was disabled before
    bool IsWindowEnabled() const;
    bool IsIconic() const; // minimised
    void GetClientRect(CRect* rect) const;

    // Paints the window now, without handling user input: a status text set inside a long handler
    // shows at once.
    void UpdateWindow();

    HICON SetIcon(HICON icon, bool bigIcon);
    CMenu* GetSystemMenu(bool revert) const; // nullptr on Linux

    // Modal over this window. A null caption shows the program's name (AfxGetApp()->m_pszAppName).
    // type: MB_OK, MB_OK | MB_NOMOREBOXES, or MB_YESNO | MB_ICONQUESTION. Returns IDOK, IDYES,
    // IDNO or IDNOMOREBOXES; closing the box without a button gives IDOK, or IDNO for a question.
    // The box is wide enough for its whole caption in the title bar and its whole text.
    int MessageBox(const char* text, const char* caption = nullptr, UINT type = MB_OK);

    // Destroys the window; destroying the application's main window requests the program's end.
    virtual bool DestroyWindow();

    // Routes a message through the message map chain; unmapped messages get default handling.
    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    // Routes the message once the window system's events queued now are handled; false for a
    // window that is not a dialog. A WM_DROPFILES posted to a window that goes first is released.
    bool PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);

    // A dialog takes dropped files (text/uri-list) anywhere on it, its controls included, and
    // gets them as WM_DROPFILES after the drop has returned (platform/DropFiles.h).
    void DragAcceptFiles(bool bAccept = true);

    virtual const AFX_MSGMAP* GetMessageMap() const;

protected:
    // Default handling of the message being routed (for handlers that add to it).
    void Default();
    void OnSysCommand(UINT nID, LPARAM lParam);
    void OnPaint();

    friend class CWndDispatch; // the layer's adapter that delivers window-system events
};

// Inside a long handler: paints every window that waits for it (uncovered, resized, a control whose
// text or position changed) and lets the window system's other events that are not user input
// run. Keys and clicks stay queued until the handler has returned; a request to close a window
// meanwhile is refused, as a window busy with a command does not react to the user.
void PaintPendingWindows();
