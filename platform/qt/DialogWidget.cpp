/*
 * Shows a dialog template as one Qt window and turns what happens in it into messages for the
 * owning window object. The constructor builds the controls and registers the window with
 * DialogDefaultProc; clicks, list notifications, close requests, painting and posted messages then
 * reach the owner through CWndDispatch::Send. The keyboard code takes a snapshot from
 * ControlStates, lets functions such as NextTabStop and EnterTarget choose, and uses the chosen
 * index in m_controls, so the two must keep the same order. End stores a result, hides the window
 * and leaves the modal loop; Release cuts the tie to the owner, after which nothing more is sent.
 */
#include "platform/qt/DialogWidget.h"

#include "platform/WindowPlacement.h"
#include "platform/WindowTable.h"
#include "platform/WndDispatch.h"
#include "platform/qt/Accessible.h"
#include "platform/qt/DialogControls.h"
#include "platform/qt/ListView.h"
#include "platform/qt/QtConvert.h"
#include "platform/qt/WindowEvents.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDropEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <algorithm>

namespace {

Qt::WindowFlags WindowFlagsOf(DWORD style) {
    // An application window has its own task-bar button; a dialog belongs to its owner.
    Qt::WindowFlags flags = (style & DLG_APPWINDOW) ? Qt::Window : Qt::Dialog;
    // CustomizeWindowHint switches off Qt's default title bar buttons, so a window gets just the
    // ones its style asks for below.
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (style & DLG_SYSMENU)
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (style & DLG_MINIMIZEBOX)
        flags |= Qt::WindowMinimizeButtonHint;
    return flags;
}

// A dialog's own handling of what no message map takes: a close request is a press on Cancel;
// minimising and restoring are the window system's.
LRESULT DialogDefaultProc(CWnd& window, UINT message, WPARAM wParam, LPARAM) {
    auto* dialog = WidgetOf<DialogWidget>(window.GetSafeHwnd());
    if (dialog == nullptr)
        return 0;
    if (message == WM_CLOSE)
        dialog->DefaultClose();
    else if (message == WM_DROPFILES)
        DragFinish(reinterpret_cast<HDROP>(wParam)); // no handler took the files
    else if (message == WM_SYSCOMMAND && SystemCommandOf(wParam) == SC_MINIMIZE)
        dialog->showMinimized();
    else if (message == WM_SYSCOMMAND && SystemCommandOf(wParam) == SC_RESTORE)
        dialog->showNormal();
    // Painting, the drag icon and everything else: Qt already does what the window needs.
    return 0;
}

} // namespace

// The order of the steps matters: the font comes first because dialog units are converted to
// pixels with it, and the controls must exist before items and names look them up. The template is
// kept by reference, so it must outlive the widget.
DialogWidget::DialogWidget(CWnd& owner, const DialogTemplate& dialogTemplate, QWidget* parent)
    : QDialog(parent, WindowFlagsOf(dialogTemplate.style)), m_owner(&owner),
      m_template(dialogTemplate) {
    setWindowTitle(ToQt(m_template.caption));
    setFont(ToQt(m_template));
    setSizeGripEnabled(false);
    setFixedSize(
        ToQt(DialogUnitsToPixels(FromQt(font()), 0, 0, m_template.cx, m_template.cy)).size());
    MakeDialogAccessible(this);
    CreateControls();
    AddComboItems();
    NameControls();
    AfxRegisterWindow(FromQt(this), &DialogDefaultProc);
}

DialogWidget::~DialogWidget() {
    Release();
}

// Template order becomes the order of m_controls, which Tab follows and which labelIndex in the
// accessible names counts in.
void DialogWidget::CreateControls() {
    const DialogBaseUnits units = FromQt(font());
    for (const ControlTemplate& control : m_template.controls) {
        QWidget* widget = CreateControl(control, this);
        QRect place =
            ToQt(DialogUnitsToPixels(units, control.x, control.y, control.cx, control.cy));
        // A drop-down list's template height includes its open list.
        if (control.kind == ControlKind::DropDownList)
            place.setHeight(widget->sizeHint().height());
        widget->setGeometry(place);
        if (control.style & CTL_HIDDEN) {
            // Hiding also disables, after which isEnabled() can no longer tell whether the
            // template itself disabled the control; the flag keeps that answer for when the
            // control is shown.
            widget->hide();
            widget->setEnabled(false);
            SetEnablesWhenShown(widget, (control.style & CTL_DISABLED) == 0);
        } else if (control.style & CTL_DISABLED) {
            widget->setEnabled(false);
        }
        // The first control of a template lies on top of those created after it.
        widget->lower();
        // The number is copied into the handler, so a click does not depend on the loop's control
        // reference. PressEnter ends up here too, through click().
        if (auto* button = dynamic_cast<QPushButton*>(widget))
            connect(button, &QPushButton::clicked, this,
                    [this, id = control.id] { SendCommand(id); });
        if (auto* list = dynamic_cast<ListView*>(widget)) {
            list->onMouseClick = [this, list] { SendListNotification(list, NM_CLICK); };
            list->onKeySelect = [this, list] { SendListNotification(list, LVN_ITEMCHANGED); };
        }
        m_controls.push_back(widget);
    }
}

// Entries whose number belongs to no control, or to one that is not a combo box, are skipped: the
// cast gives nullptr for both.
void DialogWidget::AddComboItems() {
    for (const ComboItemsTemplate& items : m_template.comboItems)
        if (auto* combo = dynamic_cast<QComboBox*>(Control(items.id)))
            for (const char* item : items.items)
                AddComboItem(combo, ToQt(item));
}

// labelIndex is a position in m_controls, not a control number. A negative one means there is no
// label and passes an empty text; one past the end skips the entry.
void DialogWidget::NameControls() {
    for (const AccessibleNameTemplate& name : m_template.accessibleNames) {
        QWidget* control = Control(name.controlId);
        if (control == nullptr || name.labelIndex >= static_cast<int>(m_controls.size()))
            continue;
        const CString label =
            name.labelIndex < 0 ? CString() : FromQt(ControlText(m_controls[name.labelIndex]));
        control->setAccessibleName(ToQt(AccessibleNameOf(name, label)));
    }
}

// When several controls share a number, the first in creation order is returned.
QWidget* DialogWidget::Control(int id) const {
    for (QWidget* control : m_controls)
        if (ControlIdOf(control) == id)
            return control;
    return nullptr;
}

// Climbs from the widget through its parents and stops at the dialog itself. Focus in a list's
// viewport, for example, is not in m_controls, but its parent list is, so the list is returned.
QWidget* DialogWidget::ControlHolding(QWidget* widget) const {
    for (; widget != nullptr && widget != this; widget = widget->parentWidget())
        if (std::find(m_controls.begin(), m_controls.end(), widget) != m_controls.end())
            return widget;
    return nullptr;
}

// Clears the handles of the bound members and the owner first, then forgets the owner, which the
// sending methods test before each message. A run in progress is ended without a result being
// written.
void DialogWidget::Release() {
    for (CWnd* control : AfxReleaseWindow(FromQt(this)))
        control->m_hWnd = nullptr;
    if (m_owner != nullptr)
        m_owner->m_hWnd = nullptr;
    m_owner = nullptr;
    m_ended = true;
    // The result belongs to the modal run; dropping the pointer keeps a later End from writing to
    // it.
    m_result = nullptr;
    if (m_loop != nullptr)
        m_loop->exit();
    m_loop = nullptr;
}

// Centring alone put a window larger than a small screen at negative coordinates, with its title
// bar and first buttons off screen. move() places the frame.
void DialogWidget::Centre() {
    // Without a parent, or with one that is not visible, the dialog is centred on the screen's
    // available area instead.
    const QWidget* over = parentWidget() ? parentWidget()->window() : nullptr;
    const QRect available = screen()->availableGeometry();
    const QRect area = over && over->isVisible() ? over->frameGeometry() : available;
    const QSize frame = frameGeometry().size();
    const CRect place =
        CentredWindowPlace(FromQt(area), frame.width(), frame.height(), FromQt(available));
    move(place.left, place.top);
}

void DialogWidget::Open(bool modal) {
    // Modality has to be set before show(): Qt does not apply a change to a window that is already
    // visible.
    if (modal)
        setWindowModality(Qt::ApplicationModal);
    if (m_template.style & DLG_CENTER)
        Centre();
    show();
    activateWindow();
}

void DialogWidget::FocusFirstTabStop() {
    // An index of -1 means that no control has the focus yet, so the search has no current control
    // to start from.
    const int first = NextTabStop(ControlStates(), -1, true);
    if (first >= 0)
        m_controls[static_cast<std::size_t>(first)]->setFocus(Qt::TabFocusReason);
}

// Both pointers are borrowed. End uses them without clearing them, so they must stay valid until
// they are replaced here or dropped by Release.
void DialogWidget::SetModalRun(QEventLoop* loop, int* result) {
    m_loop = loop;
    m_result = result;
}

void DialogWidget::End(int result) {
    // Written before the loop is told to exit, so the result is in place when the modal run
    // continues. A further End during the same run overwrites it.
    if (m_result != nullptr)
        *m_result = result;
    m_ended = true;
    hide();
    if (m_loop != nullptr)
        m_loop->exit();
}

void DialogWidget::SendCommand(int id) {
    if (m_owner == nullptr)
        return;
    // The command goes out even when no control has this number, as can happen when Escape or a
    // close request sends IDCANCEL.
    QWidget* control = Control(id);
    CWndDispatch::Send(*m_owner, WM_COMMAND, MakeCommandParam(id, BN_CLICKED),
                       reinterpret_cast<LPARAM>(FromQt(control)));
}

void DialogWidget::SendListNotification(QWidget* list, UINT code) {
    if (m_owner == nullptr)
        return;
    // The header lives on the stack, so a handler may read it during the call but must not keep
    // its address.
    NMHDR header{FromQt(list), static_cast<UINT>(ControlIdOf(list)), code};
    CWndDispatch::Send(*m_owner, WM_NOTIFY, header.idFrom, reinterpret_cast<LPARAM>(&header));
}

// Entry i describes m_controls[i]. isHidden() gives the control's own state, whereas isVisible()
// would also be false for each control while the dialog itself is not on screen.
std::vector<DialogControlState> DialogWidget::ControlStates() const {
    std::vector<DialogControlState> states;
    states.reserve(m_controls.size());
    for (const QWidget* control : m_controls)
        states.push_back({ControlIdOf(control), ControlStyleOf(control),
                          dynamic_cast<const QPushButton*>(control) != nullptr,
                          !control->isHidden(), control->isEnabled(),
                          control->focusPolicy() != Qt::NoFocus});
    return states;
}

int DialogWidget::FocusedControl() const {
    // With no focus, ControlHolding returns nullptr, which is not in the list, so the result is
    // -1.
    const auto found =
        std::find(m_controls.begin(), m_controls.end(), ControlHolding(focusWidget()));
    return found == m_controls.end() ? -1 : static_cast<int>(found - m_controls.begin());
}

void DialogWidget::PressEnter() {
    // The cast below relies on EnterTarget choosing only entries marked as push buttons. click()
    // does nothing on a disabled button.
    const int target = EnterTarget(ControlStates(), FocusedControl());
    if (target >= 0)
        static_cast<QPushButton*>(m_controls[static_cast<std::size_t>(target)])->click();
}

void DialogWidget::PressEscape() {
    if (EscapeCancels(ControlStates()))
        SendCommand(IDCANCEL);
}

void DialogWidget::DefaultClose() {
    if (CloseCancels(ControlStates()))
        SendCommand(IDCANCEL);
}

void DialogWidget::keyPressEvent(QKeyEvent* event) {
    // Only Ctrl and Alt count as modifiers here: Shift+Enter still presses the button, and so does
    // Enter on the number pad, which carries Qt's keypad modifier.
    const bool plain = (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) == 0;
    if (plain && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        PressEnter();
        event->accept();
    } else if (plain && event->key() == Qt::Key_Escape) {
        PressEscape();
        event->accept();
    } else {
        QWidget::keyPressEvent(event); // not QDialog's: it would end the dialog on its own
    }
}

// The close box and Alt+F4 become WM_CLOSE; the message map decides what happens.
void DialogWidget::closeEvent(QCloseEvent* event) {
    // Ignoring the event keeps Qt from hiding the window; it stays open until a handler ends the
    // dialog.
    event->ignore();
    if (m_owner != nullptr)
        CWndDispatch::Send(*m_owner, WM_CLOSE, 0, 0);
}

void DialogWidget::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    if (m_owner == nullptr)
        return;
    // The flag covers just the owner's WM_PAINT handler, which runs after Qt has painted the
    // dialog, so its drawing lies on top.
    m_inPaint = true;
    CWndDispatch::Send(*m_owner, WM_PAINT, 0, 0);
    m_inPaint = false;
}

bool DialogWidget::event(QEvent* event) {
    if (event->type() == AcceptFilesRequest::Type()) {
        AcceptFiles(static_cast<AcceptFilesRequest*>(event)->accept);
        return true;
    }
    if (event->type() != PostedMessage::Type())
        return QDialog::event(event);
    auto* posted = static_cast<PostedMessage*>(event);
    if (m_owner != nullptr) {
        // Set before the handler runs, and only when there is an owner to receive the message.
        posted->delivered = true; // the handler owns what the message carries
        CWndDispatch::Send(*m_owner, posted->message, posted->wParam, posted->lParam);
    }
    return true;
}

void DialogWidget::AcceptFiles(bool accept) {
    m_acceptsFiles = accept;
    setAcceptDrops(accept);
    // The search is recursive, so it also finds widgets inside controls, but it covers only those
    // that exist at the time of the call.
    for (QWidget* child : findChildren<QWidget*>())
        if (child->acceptDrops()) {
            // Removed in both cases, so that switching off leaves no filter behind.
            child->removeEventFilter(this);
            if (accept)
                child->installEventFilter(this);
        }
}

namespace {

constexpr const char* kUriList = "text/uri-list";

} // namespace

void DialogWidget::dragEnterEvent(QDragEnterEvent* event) {
    if (m_acceptsFiles && event->mimeData()->hasFormat(QLatin1String(kUriList)))
        event->acceptProposedAction();
}

void DialogWidget::dragMoveEvent(QDragMoveEvent* event) {
    if (m_acceptsFiles && event->mimeData()->hasFormat(QLatin1String(kUriList)))
        event->acceptProposedAction();
}

// The uri-list is decoded here, byte by byte: Qt's own URLs turn bytes that are not UTF-8 into
// replacement characters, and the file would look missing. The handler runs after the drop has
// returned, so that the program that dragged is not held while the files are added.
void DialogWidget::dropEvent(QDropEvent* event) {
    if (!m_acceptsFiles || !event->mimeData()->hasFormat(QLatin1String(kUriList)))
        return;
    const QByteArray list = event->mimeData()->data(QLatin1String(kUriList));
    std::vector<CString> paths = PathsOfUriList(list.toStdString());
    event->acceptProposedAction();
    // Qt owns the posted event and hands it to event(), which sends WM_DROPFILES to the owner. If
    // no handler takes the message, DialogDefaultProc finishes the drop handle. A list without
    // paths posts nothing.
    if (!paths.empty())
        QCoreApplication::postEvent(
            this,
            new PostedMessage(WM_DROPFILES,
                              reinterpret_cast<WPARAM>(AfxNewDropFiles(std::move(paths))), 0));
}

bool DialogWidget::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
        return QDialog::eventFilter(watched, event);
    // Qt's drag-enter and drag-move events derive from QDropEvent, so the cast holds for all three
    // types. Drags without files go on to the child, which can still take text.
    auto* drop = static_cast<QDropEvent*>(event);
    if (!m_acceptsFiles || !drop->mimeData()->hasFormat(QLatin1String(kUriList)))
        return QDialog::eventFilter(watched, event);
    if (type == QEvent::Drop)
        dropEvent(drop);
    else
        drop->acceptProposedAction();
    return true;
}

// Tab walks the tab stops in creation order; Qt's own focus chain is never used.
bool DialogWidget::focusNextPrevChild(bool next) {
    const int index = NextTabStop(ControlStates(), FocusedControl(), next);
    if (index >= 0)
        m_controls[static_cast<std::size_t>(index)]->setFocus(next ? Qt::TabFocusReason
                                                                   : Qt::BacktabFocusReason);
    // True even when no tab stop was found, so that Qt treats the key as used and does not look
    // further for a place to move the focus.
    return true;
}

// Qt's own ways of ending a dialog (window-system requests) end the owner's run as EndDialog.
void DialogWidget::reject() {
    if (m_owner != nullptr)
        End(IDCANCEL);
    else
        hide();
}
