#pragma once
// The handle table between the program's window objects (CWnd) and the backend's windows: which
// members are bound to the controls of a dialog window, and which procedure gives the window the
// backend's default handling. Plain C++; the backend fills it, the layer reads it. Private to
// platform/.

#include "platform/Types.h"

#include <vector>

class CWnd;

// The backend's default handling of a message no message map takes (closing, minimising).
using AfxDefaultProc = LRESULT (*)(CWnd& window, UINT message, WPARAM wParam, LPARAM lParam);

// A window of the backend comes into the table with its default procedure (nullptr: none).
void AfxRegisterWindow(HWND window, AfxDefaultProc defaultProc);
// The procedure registered for window, or nullptr.
AfxDefaultProc AfxDefaultProcOf(HWND window);

// A member object now stands for a control of the dialog window.
void AfxBindControl(HWND dialog, CWnd& control);
// The member goes, or its control does: it leaves whichever dialog it was bound in.
void AfxUnbindControl(const CWnd& control);
// The dialog window goes: it leaves the table, and the members bound in it are returned so that
// their handles can be cleared.
std::vector<CWnd*> AfxReleaseWindow(HWND dialog);
