#pragma once
// CWndDispatch: routes messages through the message map chain of a window, own table first, and
// gives the messages no table names their default handling: the system command SC_CLOSE becomes
// WM_CLOSE; the rest goes to the window's default procedure in the handle table, and a window
// without one closes by DestroyWindow. Plain C++. Private to platform/.

#include "platform/Wnd.h"

// WM_COMMAND's wParam: the control number in the low word, the notification code in the high word.
inline WPARAM MakeCommandParam(int id, UINT code) {
    return static_cast<WPARAM>(((code & 0xFFFFu) << 16) | (static_cast<UINT>(id) & 0xFFFFu));
}

// System commands (WM_SYSCOMMAND's wParam); their low four bits belong to the window system.
constexpr UINT SC_MINIMIZE = 0xF020;
constexpr UINT SC_CLOSE = 0xF060;
constexpr UINT SC_RESTORE = 0xF120;
inline UINT SystemCommandOf(WPARAM wParam) {
    return static_cast<UINT>(wParam) & 0xFFF0u;
}

class CWndDispatch {
public:
    static LRESULT Send(CWnd& window, UINT message, WPARAM wParam, LPARAM lParam);
    // Default handling of the message that is being routed to window now.
    static void DefaultOfCurrent(CWnd& window);
    static LRESULT DefaultHandling(CWnd& window, UINT message, WPARAM wParam, LPARAM lParam);

private:
    static const AFX_MSGMAP_ENTRY* Find(const CWnd& window, UINT message, WPARAM wParam,
                                        LPARAM lParam);
    static LRESULT Call(CWnd& window, const AFX_MSGMAP_ENTRY& entry, WPARAM wParam, LPARAM lParam);
};
