#include "platform/Wnd.h"

#include "platform/MessageBoxText.h"
#include "platform/WinApp.h"
#include "platform/WindowTable.h"
#include "platform/qt/AppState.h"
#include "platform/qt/DialogControls.h"
#include "platform/qt/QtConvert.h"
#include "platform/qt/WindowEvents.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGridLayout>
#include <QIcon>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <vector>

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

constexpr QChar kBreakHere(0x200B); // zero width space: a line may break here

// The pixels the window manager's title bar needs for the caption: it is measured in bold, with
// room for an icon and three buttons. Qt allows 50 pixels for a small title font, and the caption
// showed as "Rena...files".
int CaptionWidth(const QString& caption) {
    QFont titleFont = QApplication::font();
    titleFont.setBold(true);
    const QFontMetrics metrics(titleFont);
    return metrics.horizontalAdvance(caption) + 6 * metrics.height();
}

// A word wider than the box can be (a long path) may break after each "/", and where a piece is
// still too wide, anywhere: a label breaks lines only between words and cuts a word that is wider.
QString BreakableWord(const QString& word, const QFontMetrics& metrics, int width) {
    if (metrics.horizontalAdvance(word) <= width)
        return word;
    QString pieces = word;
    pieces.replace(QLatin1Char('/'), QString(QLatin1Char('/')) + kBreakHere);
    for (const QString& piece : pieces.split(kBreakHere))
        if (metrics.horizontalAdvance(piece) > width)
            return QString(word).replace(QRegularExpression(QStringLiteral("(.)")),
                                         QStringLiteral("\\1") + kBreakHere);
    return pieces;
}

// The box is made wide enough for its caption and for its longest word, within the screen; a
// word wider than that gets places to break.
void FitToCaptionAndText(QMessageBox& box, const QString& text) {
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (grid == nullptr)
        return;
    const QFontMetrics metrics(box.font());
    const QRect screen =
        (box.parentWidget() ? box.parentWidget()->screen() : box.screen())->availableGeometry();
    const int widest = screen.width() * 3 / 4;
    const int wordRoom = widest - 4 * metrics.height(); // the box's margins
    static const QRegularExpression kWord(QStringLiteral("\\S+"));
    std::vector<QRegularExpressionMatch> words;
    for (auto match = kWord.globalMatch(text); match.hasNext();)
        words.push_back(match.next());
    int longestWord = 0;
    QString shown = text;
    // From the last word to the first, so that the places of the others stay where they were.
    for (auto word = words.rbegin(); word != words.rend(); ++word) {
        longestWord = std::max(longestWord, metrics.horizontalAdvance(word->captured()));
        shown.replace(word->capturedStart(), word->capturedLength(),
                      BreakableWord(word->captured(), metrics, wordRoom));
    }
    box.setText(shown);
    const int wordWidth = longestWord + 4 * metrics.height();
    const int width = std::min(std::max(CaptionWidth(box.windowTitle()), wordWidth), widest);
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
                  grid->rowCount(), 0, 1, grid->columnCount());
}

// While pending windows are painted inside a handler: a close request is answered "no", so that
// the window cannot go while its handler still runs.
class CloseRefuser : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::Close)
            return false;
        event->ignore();
        return true;
    }
};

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

bool CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    QWidget* widget = ToQt(m_hWnd);
    if (widget == nullptr)
        return false;
    QCoreApplication::postEvent(widget, new PostedMessage(message, wParam, lParam));
    return true;
}

void CWnd::DragAcceptFiles(bool bAccept) {
    AcceptFilesRequest request(bAccept);
    if (QWidget* widget = ToQt(m_hWnd))
        QCoreApplication::sendEvent(widget, &request);
}

void CWnd::UpdateWindow() {
    if (QWidget* widget = ToQt(m_hWnd))
        widget->repaint(); // paints now; no input is handled meanwhile
}

void PaintPendingWindows() {
    if (QCoreApplication::instance() == nullptr)
        return; // no window system: nothing to paint
    CloseRefuser refuser;
    QCoreApplication::instance()->installEventFilter(&refuser);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    QCoreApplication::instance()->removeEventFilter(&refuser);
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
    QPushButton* noMore = nullptr;
    if (!question && (type & MB_NOMOREBOXES))
        noMore = box.addButton(ToQt(NO_MORE_BOXES_TEXT), QMessageBox::AcceptRole);
    box.setEscapeButton(question ? QMessageBox::No : QMessageBox::Ok);
    FitToCaptionAndText(box, ToQt(text));
    box.exec();
    QAbstractButton* clicked = box.clickedButton();
    if (clicked == nullptr)
        return question ? IDNO : IDOK;
    if (clicked == noMore)
        return IDNOMOREBOXES;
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
