#include "platform/Wnd.h"

#include "platform/WinApp.h"
#include "platform/WindowTable.h"
#include "platform/qt/AppState.h"
#include "platform/qt/DialogControls.h"
#include "platform/qt/QtConvert.h"

#include <QIcon>
#include <QMessageBox>
#include <QWidget>

namespace {

constexpr const char* kBigIconProperty = "brisktune.bigIcon";
constexpr const char* kSmallIconProperty = "brisktune.smallIcon";

// Message boxes are owned by the window they are shown over, else by the main window.
QWidget* MessageBoxOwner(QWidget* widget) {
    if (widget != nullptr)
        return widget->window();
    return AfxMainWidget();
}

int AnswerOf(QMessageBox::StandardButton button) {
    switch (button) {
    case QMessageBox::Yes:
        return IDYES;
    case QMessageBox::No:
        return IDNO;
    default:
        return IDOK;
    }
}

} // namespace

QWidget* AfxMainWidget() {
    const CWinApp* app = AfxGetApp();
    if (app == nullptr || app->m_pMainWnd == nullptr)
        return nullptr;
    return ToQt(app->m_pMainWnd->GetSafeHwnd());
}

CWnd::~CWnd() {
    // A member bound to a control of a living dialog leaves its list of bound members.
    if (m_hWnd != nullptr)
        AfxUnbindControl(*this);
}

int CWnd::GetDlgCtrlID() const {
    return ControlIdOf(ToQt(m_hWnd));
}

void CWnd::SetWindowText(const char* text) {
    if (QWidget* widget = ToQt(m_hWnd))
        SetControlText(widget, ToQt(text));
}

void CWnd::GetWindowText(CString& text) const {
    const QWidget* widget = ToQt(m_hWnd);
    text = widget ? FromQt(ControlText(widget)) : CString();
}

bool CWnd::ShowWindow(int nCmdShow) {
    QWidget* widget = ToQt(m_hWnd);
    if (widget == nullptr)
        return false;
    const bool wasVisible = !widget->isHidden();
    if (nCmdShow == SW_HIDE) {
        widget->hide();
        return wasVisible;
    }
    // A control hidden by its template was disabled only for being hidden.
    if (EnablesWhenShown(widget)) {
        SetEnablesWhenShown(widget, false);
        widget->setEnabled(true);
    }
    widget->show();
    return wasVisible;
}

bool CWnd::IsWindowVisible() const {
    const QWidget* widget = ToQt(m_hWnd);
    return widget != nullptr && widget->isVisible();
}

bool CWnd::EnableWindow(bool enable) {
    QWidget* widget = ToQt(m_hWnd);
    if (widget == nullptr)
        return false;
    const bool wasDisabled = !widget->isEnabled();
    widget->setEnabled(enable);
    return wasDisabled;
}

bool CWnd::IsWindowEnabled() const {
    const QWidget* widget = ToQt(m_hWnd);
    return widget != nullptr && widget->isEnabled();
}

bool CWnd::IsIconic() const {
    const QWidget* widget = ToQt(m_hWnd);
    return widget != nullptr && widget->window()->isMinimized();
}

void CWnd::GetClientRect(CRect* rect) const {
    const QWidget* widget = ToQt(m_hWnd);
    *rect = widget ? FromQt(widget->rect()) : CRect{};
}

void CWnd::UpdateWindow() {
    if (QWidget* widget = ToQt(m_hWnd))
        widget->repaint(); // paints now; no input is handled meanwhile
}

HICON CWnd::SetIcon(HICON icon, bool bigIcon) {
    QWidget* widget = ToQt(m_hWnd);
    if (widget == nullptr)
        return nullptr;
    const char* property = bigIcon ? kBigIconProperty : kSmallIconProperty;
    const auto previous = reinterpret_cast<HICON>(widget->property(property).value<quintptr>());
    widget->setProperty(property, QVariant::fromValue(reinterpret_cast<quintptr>(icon)));
    // Qt keeps one icon per window, in every size it needs.
    widget->window()->setWindowIcon(QIcon(ToQt(icon)));
    return previous;
}

CMenu* CWnd::GetSystemMenu(bool) const {
    return nullptr;
}

int CWnd::MessageBox(const char* text, const char* caption, UINT type) {
    const CWinApp* app = AfxGetApp();
    const QString title = caption ? ToQt(caption) : ToQt(app ? app->m_pszAppName : CString());
    const bool question = (type & MB_YESNO) == MB_YESNO;
    QMessageBox box(
        ((type & MB_ICONQUESTION) == MB_ICONQUESTION) ? QMessageBox::Question : QMessageBox::NoIcon,
        title, ToQt(text), question ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok,
        MessageBoxOwner(ToQt(m_hWnd)));
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(question ? QMessageBox::Yes : QMessageBox::Ok);
    box.exec();
    QAbstractButton* clicked = box.clickedButton();
    if (clicked == nullptr)
        return question ? IDNO : IDOK;
    return AnswerOf(box.standardButton(clicked));
}

bool CWnd::DestroyWindow() {
    QWidget* widget = ToQt(m_hWnd);
    if (widget == nullptr)
        return false;
    AfxUnbindControl(*this);
    m_hWnd = nullptr;
    widget->hide();
    widget->deleteLater();
    return true;
}
