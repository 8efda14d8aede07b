// Data exchange between a dialog's native controls and the members of its class.
#include "platform/Dialog.h"
#include "platform/WindowTable.h"
#include "platform/win32/sys/NativeWindow.h"

namespace {

HWND ControlOf(const CDataExchange* pDX, int nIDC) {
    if (pDX == nullptr || pDX->m_pDlgWnd == nullptr || pDX->m_pDlgWnd->GetSafeHwnd() == nullptr)
        return nullptr;
    return static_cast<HWND>(NativeControlOf(pDX->m_pDlgWnd->GetSafeHwnd(), nIDC));
}

} // namespace

void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl) {
    HWND control = ControlOf(pDX, nIDC);
    if (control == nullptr || rControl.GetSafeHwnd() != nullptr)
        return; // bound once, on the first exchange
    rControl.m_hWnd = control;
    AfxBindControl(pDX->m_pDlgWnd->GetSafeHwnd(), rControl);
}

void DDX_Text(CDataExchange* pDX, int nIDC, CString& value) {
    HWND control = ControlOf(pDX, nIDC);
    if (control == nullptr)
        return;
    if (pDX->m_bSaveAndValidate)
        value = CString(NativeText(control));
    else
        SetNativeText(control, value);
}
