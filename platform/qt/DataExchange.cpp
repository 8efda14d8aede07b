// Data exchange between a dialog's controls and the members of its class.
#include "platform/Dialog.h"
#include "platform/WindowTable.h"
#include "platform/qt/DialogControls.h"
#include "platform/qt/DialogWidget.h"
#include "platform/qt/QtConvert.h"

namespace {

// Both exchange functions start here, so a missing exchange object, dialog or dialog widget turns
// them into calls without effect.
DialogWidget* DialogOf(const CDataExchange* pDX) {
    return pDX && pDX->m_pDlgWnd ? WidgetOf<DialogWidget>(pDX->m_pDlgWnd->m_hWnd) : nullptr;
}

} // namespace

void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl) {
    DialogWidget* dialog = DialogOf(pDX);
    if (dialog == nullptr || rControl.GetSafeHwnd() != nullptr)
        return; // bound once, on the first exchange
    QWidget* control = dialog->Control(nIDC);
    if (control == nullptr)
        return;
    // Both records are needed: the handle leads the member to its widget, and the table entry lets
    // the handle be cleared when the dialog goes.
    rControl.m_hWnd = FromQt(control);
    AfxBindControl(FromQt(dialog), rControl);
}

void DDX_Text(CDataExchange* pDX, int nIDC, CString& value) {
    DialogWidget* dialog = DialogOf(pDX);
    QWidget* control = dialog ? dialog->Control(nIDC) : nullptr;
    if (control == nullptr)
        return;
    // The flag gives the direction: true reads the control into the member, false writes the
    // member to the control.
    if (pDX->m_bSaveAndValidate)
        value = FromQt(ControlText(control));
    else
        SetControlText(control, ToQt(value));
}
