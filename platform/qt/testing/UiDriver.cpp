/*
 * Drives a dialog under test as a user would and reads back what it shows. Most calls take the
 * dialog and a control number, find the Qt widget behind them through WindowOf and ControlOf, and
 * then send it input or measure it. A missing window or control gives a Qt warning and a neutral
 * result such as false or an empty string. RepaintRequest and CloseRequest act later, from timers,
 * so they can work while another event loop is running. ProcessEvents lets pending events and
 * deferred deletions take effect.
 */
#include "platform/testing/UiDriver.h"

#include "platform/Wnd.h"
#include "platform/qt/DialogControls.h"
#include "platform/qt/DialogWidget.h"
#include "platform/qt/EditWidget.h"
#include "platform/qt/LabelWidget.h"
#include "platform/qt/ListView.h"
#include "platform/qt/QtConvert.h"
#include "platform/qt/testing/InputEvents.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDropEvent>
#include <QHelpEvent>
#include <QImage>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPaintEvent>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <QWindow>
#include <qpa/qplatformdrag.h>
#include <qpa/qwindowsysteminterface.h>

namespace UiDriver {

namespace {

// A driver call on a missing window or control is a fault of the test: it warns, and the test
// main fails the test on the warning.
DialogWidget* WindowOf(CWnd& dialog) {
    auto* window = dynamic_cast<DialogWidget*>(ToQt(dialog.GetSafeHwnd()));
    if (window == nullptr)
        qWarning("UiDriver: the dialog has no window");
    return window;
}

QWidget* ControlOf(CWnd& dialog, int id) {
    DialogWidget* window = WindowOf(dialog);
    QWidget* control = window ? window->Control(id) : nullptr;
    // Stays quiet when the window itself is missing, as WindowOf has already warned about that.
    if (window != nullptr && control == nullptr)
        qWarning("UiDriver: no control %d", id);
    return control;
}

// Finds a control and checks its class. A control that does not exist yields ControlOf's warning
// and this one as well.
template <class Widget> Widget* ControlAs(CWnd& dialog, int id) {
    auto* control = dynamic_cast<Widget*>(ControlOf(dialog, id));
    if (control == nullptr)
        qWarning("UiDriver: control %d is not of the kind asked for", id);
    return control;
}

// The position is in viewport coordinates, the same that visualRect() returns, and item views take
// their mouse input on the viewport.
void ClickInView(QAbstractItemView* view, QPoint pos) {
    InputEvents::ActivateWindow(view);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, pos);
}

// A drag from another program entering the control and dropped in its middle, through the
// window system's own calls, as a platform plugin makes them: the window finds the widget that
// takes it.
bool DropOn(QWidget* control, const QMimeData& data) {
    if (control == nullptr)
        return false;
    InputEvents::ActivateWindow(control);
    QWindow* window = control->window()->windowHandle();
    // The drag calls take a point relative to the window, so the control's centre is mapped up to
    // it.
    const QPoint point = control->mapTo(control->window(), control->rect().center());
    const QPlatformDragQtResponse entered = QWindowSystemInterface::handleDrag(
        window, &data, point, Qt::CopyAction, Qt::LeftButton, Qt::NoModifier);
    // A target that refuses the drag gets no drop. The drag is ended with a leave, so that no
    // half-finished drag carries over into later calls.
    if (!entered.isAccepted()) {
        QWindowSystemInterface::handleDrag(window, nullptr, QPoint(), Qt::IgnoreAction,
                                           Qt::NoButton, Qt::NoModifier); // the drag leaves
        return false;
    }
    return QWindowSystemInterface::handleDrop(window, &data, point, Qt::CopyAction, Qt::LeftButton,
                                              Qt::NoModifier)
        .isAccepted();
}

// The control with that number, or the dialog itself for 0.
QWidget* DropTarget(CWnd& dialog, int id) {
    return id == 0 ? WindowOf(dialog) : ControlOf(dialog, id);
}

// A file: URI as file managers write one: every byte but the unreserved ones escaped.
QByteArray FileUri(const CString& path) {
    return "file://" + QByteArray::fromStdString(path.Bytes()).toPercentEncoding("/");
}

} // namespace

void ClickControl(CWnd& dialog, int id) {
    if (QWidget* control = ControlOf(dialog, id))
        InputEvents::ClickCentre(control);
}

void ClickListRow(CWnd& dialog, int listId, int row) {
    auto* list = ControlAs<ListView>(dialog, listId);
    if (list == nullptr)
        return;
    const QModelIndex index = list->model()->index(row, 0);
    if (!index.isValid()) {
        qWarning("UiDriver: list %d has no row %d", listId, row);
        return;
    }
    // Scrolls first, because a row outside the viewport has no place to click and scrolling
    // changes its rectangle.
    list->scrollTo(index);
    ClickInView(list, list->visualRect(index).center());
}

void ClickListBesideRows(CWnd& dialog, int listId) {
    auto* list = ControlAs<ListView>(dialog, listId);
    if (list == nullptr)
        return;
    const QPoint beside = list->PointBesideRows();
    // A negative x is the list's sign that its rows fill the whole width.
    if (beside.x() < 0) {
        qWarning("UiDriver: the rows of list %d leave no room beside them", listId);
        return;
    }
    ClickInView(list, beside);
}

// Asks for the tip of one cell by sending the help event directly, without waiting for a hover
// delay. A missing cell and a cell without a tip both give an empty string.
CString ListCellToolTip(CWnd& dialog, int listId, int row, int column) {
    auto* list = ControlAs<ListView>(dialog, listId);
    const QModelIndex index = list ? list->model()->index(row, column) : QModelIndex();
    if (!index.isValid())
        return CString();
    list->scrollTo(index);
    const QPoint pos = list->visualRect(index).center();
    QHelpEvent help(QEvent::ToolTip, pos, list->viewport()->mapToGlobal(pos));
    QApplication::sendEvent(list->viewport(), &help);
    // The tip is global to the application, so its text is read only if one is showing now, and
    // the tip is hidden before returning.
    const CString text = QToolTip::isVisible() ? FromQt(QToolTip::text()) : CString();
    // QToolTip::hideText() lets the tip fade out for a while; the next question needs it gone.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->inherits("QTipLabel"))
            window->hide();
    return text;
}

void TypeText(CWnd& dialog, int id, const char* text) {
    QWidget* control = ControlOf(dialog, id);
    if (control == nullptr)
        return;
    // The click gives the control the focus, which matters because the characters go to whichever
    // widget of the window holds it.
    InputEvents::ClickCentre(control);
    InputEvents::TypeCharacters(control->window(), ToQt(text));
}

void SetClipboardText(const char* text) {
    QApplication::clipboard()->setText(ToQt(text));
}

// Returns false on platforms without a primary selection, so that a test can tell this from a
// paste that failed.
bool SetPrimarySelection(const char* text) {
    QClipboard* clipboard = QApplication::clipboard();
    if (!clipboard->supportsSelection())
        return false;
    clipboard->setText(ToQt(text), QClipboard::Selection);
    return true;
}

void MiddleClickControl(CWnd& dialog, int id) {
    QWidget* control = ControlOf(dialog, id);
    if (control == nullptr)
        return;
    InputEvents::ActivateWindow(control);
    QTest::mouseClick(control, Qt::MiddleButton, Qt::NoModifier, control->rect().center());
}

// Opens the control's context menu and clicks the first enabled item whose text begins with
// menuItem. Returns false if no menu opens or no such item is found.
bool PickContextMenuItem(CWnd& dialog, int id, const char* menuItem) {
    QWidget* control = ControlOf(dialog, id);
    if (control == nullptr)
        return false;
    InputEvents::ActivateWindow(control);
    // What the window system sends for a right click.
    const QPoint centre = control->rect().center();
    QContextMenuEvent request(QContextMenuEvent::Mouse, centre, control->mapToGlobal(centre));
    QApplication::sendEvent(control, &request);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu == nullptr)
        return false;
    for (QAction* action : menu->actions()) {
        // Comparing only the beginning lets "Paste" match an item whose text goes on with a tab
        // and a shortcut.
        if (InputEvents::WithoutMnemonics(action->text()).startsWith(ToQt(menuItem)) &&
            action->isEnabled()) {
            QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier,
                              menu->actionGeometry(action).center());
            return true;
        }
    }
    // An open popup would take the input meant for later steps, so it is closed when nothing was
    // picked.
    menu->close();
    return false;
}

bool DropText(CWnd& dialog, int id, const char* text) {
    QMimeData data;
    data.setText(ToQt(text));
    return DropOn(ControlOf(dialog, id), data);
}

bool DropFiles(CWnd& dialog, int id, const std::vector<CString>& paths) {
    QByteArray uriList;
    // In the text/uri-list format each line ends with CR LF, the last one included.
    for (const CString& path : paths)
        uriList += FileUri(path) + "\r\n";
    QMimeData data;
    data.setData(QStringLiteral("text/uri-list"), uriList);
    // File managers offer the paths as text too.
    data.setText(ToQt(paths.empty() ? CString() : paths.front()));
    return DropOn(DropTarget(dialog, id), data);
}

void CommitInputMethodText(CWnd& dialog, int id, const char* text) {
    QWidget* control = ControlOf(dialog, id);
    if (control == nullptr)
        return;
    // Gives the control the focus first, as the commit below goes to the focus object and not to
    // the control directly.
    InputEvents::ClickCentre(control);
    QInputMethodEvent commit;
    commit.setCommitString(ToQt(text));
    // Input methods send to the focus object, whichever widget that is.
    QApplication::sendEvent(QGuiApplication::focusObject(), &commit);
}

namespace {

// Gives nullptr both for a control that is not an EditWidget and for a field that shows no tip
// now.
const QWidget* ShownTipOf(CWnd& dialog, int id) {
    const auto* field = dynamic_cast<const EditWidget*>(ControlOf(dialog, id));
    return field ? field->ShownTip() : nullptr;
}

} // namespace

CString FieldTip(CWnd& dialog, int id) {
    const auto* tip = qobject_cast<const QLabel*>(ShownTipOf(dialog, id));
    return tip ? FromQt(tip->text()) : CString();
}

// Gives the tip as assistive software gets it, role first: a tip reading "Digits only" comes back
// as "tool tip: Digits only". Any other role appears as its number, so a wrong role shows up in a
// comparison.
CString FieldTipAsRead(CWnd& dialog, int id) {
    const QWidget* tip = ShownTipOf(dialog, id);
    QAccessibleInterface* read =
        tip ? QAccessible::queryAccessibleInterface(const_cast<QWidget*>(tip)) : nullptr;
    if (read == nullptr)
        return CString();
    const QString role = read->role() == QAccessible::ToolTip
                             ? QStringLiteral("tool tip")
                             : QStringLiteral("role %1").arg(int(read->role()));
    return FromQt(role + QStringLiteral(": ") + read->text(QAccessible::Name));
}

void PressKeys(CWnd& dialog, const char* keySequence) {
    if (DialogWidget* window = WindowOf(dialog))
        InputEvents::PressKeys(window, keySequence);
}

// The focus may lie on a widget inside a control, so the window is asked which control holds it.
// The result is 0 when there is none.
int FocusedControlId(CWnd& dialog) {
    DialogWidget* window = WindowOf(dialog);
    const QWidget* control = window ? window->ControlHolding(window->focusWidget()) : nullptr;
    return control ? ControlIdOf(control) : 0;
}

void PickComboItem(CWnd& dialog, int id, int index) {
    auto* combo = ControlAs<QComboBox>(dialog, id);
    if (combo == nullptr)
        return;
    InputEvents::ClickCentre(combo); // opens the list
    QAbstractItemView* view = combo->view();
    const QModelIndex item = combo->model()->index(index, 0);
    // Checked before the wait, so a list that did not open or an index out of range fails at once.
    if (!view->isVisible() || !item.isValid()) {
        qWarning("UiDriver: drop-down %d did not open or has no item %d", id, index);
        combo->hidePopup();
        return;
    }
    // The open list ignores a release that comes within a double-click time of its opening, as
    // the end of the click that opened it; a user's second click comes later.
    QTest::qWait(QApplication::doubleClickInterval() + 100);
    view->scrollTo(item);
    const QPoint centre = view->visualRect(item).center();
    QTest::mouseMove(view->viewport(), centre);
    ClickInView(view, centre);
    // A list that is still open did not accept the choice; it is closed here so that it does not
    // catch later clicks.
    if (view->isVisible()) {
        qWarning("UiDriver: drop-down %d did not take the click on item %d", id, index);
        combo->hidePopup();
    }
}

bool IsControlShown(CWnd& dialog, int id) {
    const QWidget* control = ControlOf(dialog, id);
    return control != nullptr && control->isVisible();
}

// The rectangle is relative to the control's parent widget. A missing control gives an empty one.
CRect ControlRect(CWnd& dialog, int id) {
    const QWidget* control = ControlOf(dialog, id);
    return control ? FromQt(control->geometry()) : CRect{};
}

CString DialogCaption(CWnd& dialog) {
    const DialogWidget* window = WindowOf(dialog);
    return window ? FromQt(window->windowTitle()) : CString();
}

// Draws the control into an image and lists the pixel rows, counted from the top, that hold
// anything but the background colour. Tests can tell from it where text or lines are painted.
std::vector<int> InkedRows(CWnd& dialog, int id) {
    std::vector<int> rows;
    QWidget* control = ControlOf(dialog, id);
    if (control == nullptr)
        return rows;
    const QImage image = control->grab().toImage();
    // The comparison is exact, so a pixel that differs only slightly, as at the smoothed edge of a
    // letter, counts as ink.
    const QRgb background = control->palette().color(control->backgroundRole()).rgb();
    for (int y = 0; y < image.height(); ++y) {
        bool inked = false;
        // One differing pixel settles a row, so the rest of it is skipped.
        for (int x = 0; x < image.width() && !inked; ++x)
            inked = image.pixel(x, y) != background;
        if (inked)
            rows.push_back(y);
    }
    return rows;
}

// Lists the texts of visible labels that are too small for them; an empty result means that no
// shown label is cut.
std::vector<CString> CutLabels(CWnd& dialog) {
    std::vector<CString> cut;
    if (DialogWidget* window = WindowOf(dialog))
        for (const LabelWidget* label : window->findChildren<LabelWidget*>())
            if (label->isVisible() && !label->ShowsWholeText())
                cut.push_back(FromQt(label->text()));
    return cut;
}

// Works out the room a line edit leaves for its text and compares it with the text's width. A
// control that is not a QLineEdit gives false.
bool ShowsWholeText(CWnd& dialog, int id) {
    const auto* field = qobject_cast<const QLineEdit*>(ControlOf(dialog, id));
    if (field == nullptr)
        return false;
    QStyleOptionFrame frame;
    frame.initFrom(field);
    frame.lineWidth =
        field->hasFrame() ? field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) : 0;
    const QMargins margins = field->textMargins();
    // QLineEdit keeps two pixels free on each side of the text, inside its contents rectangle.
    constexpr int kTextMargin = 2;
    // With a contents width of 100 and text margins of 3 on each side, 100 - 6 - 4 leaves 90
    // pixels: a text of 90 fits, one of 91 does not.
    const int room =
        field->style()->subElementRect(QStyle::SE_LineEditContents, &frame, field).width() -
        margins.left() - margins.right() - 2 * kTextMargin;
    return field->fontMetrics().horizontalAdvance(field->text()) <= room;
}

CString AccessibleName(CWnd& dialog, int id) {
    const QWidget* control = ControlOf(dialog, id);
    return control ? FromQt(control->accessibleName()) : CString();
}

// Watches the dialog's paint events from the moment the repaint is asked for.
struct RepaintRequest::Impl : QObject {
    QPointer<QWidget> window;
    std::function<void()> whenPainted;
    // Set when the timer fires, so paints that happen before the request are not taken for its
    // result.
    bool asked = false;
    bool painted = false;

    bool eventFilter(QObject* object, QEvent* event) override {
        if (asked && !painted && object == window && event->type() == QEvent::Paint) {
            // Set before the callback, so that a further paint event during whenPainted() does not
            // call it again.
            painted = true;
            whenPainted();
        }
        // The event is passed on, so the dialog still paints itself; whenPainted() has run just
        // before that.
        return false;
    }
};

RepaintRequest::RepaintRequest(CWnd& dialog, int milliseconds, std::function<void()> whenPainted)
    : m_impl(std::make_unique<Impl>()) {
    m_impl->window = WindowOf(dialog);
    m_impl->whenPainted = std::move(whenPainted);
    // Without a window no timer is started, and Painted() stays false.
    if (m_impl->window.isNull())
        return;
    m_impl->window->installEventFilter(m_impl.get());
    // The Impl is the timer's context object, so destroying the request first cancels the call and
    // the captured pointer is not used after its end.
    QTimer::singleShot(milliseconds, m_impl.get(), [impl = m_impl.get()] {
        impl->asked = true;
        if (!impl->window.isNull())
            impl->window->update();
    });
}

RepaintRequest::~RepaintRequest() = default;

bool RepaintRequest::Painted() const {
    return m_impl->painted;
}

struct CloseRequest::Impl : QObject {
    QPointer<QWidget> window;
    bool asked = false;
    bool refused = false;
};

CloseRequest::CloseRequest(CWnd& dialog, int milliseconds) : m_impl(std::make_unique<Impl>()) {
    m_impl->window = WindowOf(dialog);
    // Asks from a timer, so the request also arrives while a modal loop or a long handler that
    // processes events is running. Destroying the CloseRequest before then cancels it.
    QTimer::singleShot(milliseconds, m_impl.get(), [impl = m_impl.get()] {
        // The dialog may have ended by itself in the meantime; then nothing is asked, and Asked()
        // stays false.
        if (impl->window.isNull())
            return;
        impl->asked = true;
        // close() returns false when the window turns the close event down, which is what
        // Refused() reports.
        impl->refused = !impl->window->close();
    });
}

CloseRequest::~CloseRequest() = default;

bool CloseRequest::Asked() const {
    return m_impl->asked;
}

// Means something only once Asked() is true, since it is also false before the request is made.
bool CloseRequest::Refused() const {
    return m_impl->refused;
}

void ProcessEvents() {
    QApplication::processEvents();
    // Windows destroyed by a handler are deleted once control is back at the top.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The deletions may post events of their own, so the queue is run once more.
    QApplication::processEvents();
}

} // namespace UiDriver

namespace UiDriver {

// Takes the list as raw bytes, so a test can offer malformed or foreign URIs that DropFiles would
// not build. No plain text is offered beside it.
bool DropUriList(CWnd& dialog, int id, const std::string& uriList) {
    QMimeData data;
    data.setData(QStringLiteral("text/uri-list"), QByteArray::fromStdString(uriList));
    return DropOn(DropTarget(dialog, id), data);
}

} // namespace UiDriver
