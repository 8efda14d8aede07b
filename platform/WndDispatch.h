#pragma once
// CWndDispatch: routes messages through the message map chain of a window and gives the messages
// no table names their default handling. Private to platform/.

#include "platform/Wnd.h"

// WM_COMMAND's wParam: the control number in the low word, the notification code in the high word.
inline WPARAM MakeCommandParam(int id, UINT code) {
    return static_cast<WPARAM>(((code & 0xFFFFu) << 16) | (static_cast<UINT>(id) & 0xFFFFu));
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
