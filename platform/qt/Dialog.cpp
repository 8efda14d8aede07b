#include "platform/Dialog.h"

#include "platform/WinApp.h"
#include "platform/qt/AppState.h"
#include "platform/qt/DialogWidget.h"
#include "platform/qt/QtConvert.h"

#include <QEventLoop>
#include <QPointer>

namespace {

// The window a dialog opens over: its parent, else the main window (unless it is the main window).
QWidget* OwnerWidget(const CWnd* parent) {
    if (parent != nullptr && parent->GetSafeHwnd() != nullptr)
        return ToQt(parent->GetSafeHwnd())->window();
    return AfxMainWidget();
}

// Creates the widget and its controls, runs the initialisation and shows the window. The
// initialisation (OnInitDialog, protected) is handed over by the dialog's own members.
DialogWidget* OpenDialog(CDialog& dialog, UINT id, CWnd* parent, bool modal,
                         bool (CDialog::*initialise)()) {
    const DialogTemplate* dialogTemplate = AfxFindDialogTemplate(id);
    if (dialogTemplate == nullptr || dialog.GetSafeHwnd() != nullptr)
        return nullptr;
    auto* widget = new DialogWidget(dialog, *dialogTemplate, OwnerWidget(parent));
    dialog.m_hWnd = FromQt(widget);
    const bool focusFirst = (dialog.*initialise)();
    if (dialog.GetSafeHwnd() == nullptr || widget->Ended())
        return widget; // the initialisation already ended the dialog
    widget->Open(modal);
    if (focusFirst)
        widget->FocusFirstTabStop();
    return widget;
}

} // namespace

bool CDialog::Create() {
    return OpenDialog(*this, m_nIDHelp, m_pParentWnd, false, &CDialog::OnInitDialog) != nullptr;
}

int CDialog::DoModal() {
    QPointer<DialogWidget> widget =
        OpenDialog(*this, m_nIDHelp, m_pParentWnd, true, &CDialog::OnInitDialog);
    if (widget.isNull())
        return -1;
    int result = IDCANCEL;
    QEventLoop loop;
    widget->SetModalRun(&loop, &result);
    AfxPushModalLoop(&loop);
    if (!widget->Ended())
        loop.exec(QEventLoop::DialogExec);
    AfxPopModalLoop(&loop);
    if (!widget.isNull())
        widget->SetModalRun(nullptr, nullptr);
    // The run is over: the window goes, as after every modal run.
    DestroyWindow();
    return result;
}

void CDialog::EndDialog(int nResult) {
    if (DialogWidget* widget = WidgetOf<DialogWidget>(m_hWnd))
        widget->End(nResult);
}

bool CDialog::DestroyWindow() {
    DialogWidget* widget = WidgetOf<DialogWidget>(m_hWnd);
    if (widget == nullptr)
        return false;
    widget->Release(); // clears m_hWnd here and in every bound member
    widget->hide();
    widget->deleteLater(); // a handler of one of its controls may still be running
    // Destroying the main window asks the program to end.
    if (const CWinApp* app = AfxGetApp(); app != nullptr && app->m_pMainWnd == this)
        AfxPostQuitMessage(0);
    return true;
}
