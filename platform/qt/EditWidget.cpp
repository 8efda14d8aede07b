#include "platform/qt/EditWidget.h"

#include "platform/Resource.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <limits>

namespace {

qsizetype CodePoints(const QString& text) {
    return text.toUcs4().size();
}

} // namespace

EditWidget::EditWidget(DWORD style, QWidget* parent)
    : QLineEdit(parent), m_digitsOnly((style & CTL_DIGITS) != 0) {
    // The limit is ours and applies to typing only; Qt's would also cut the program's texts.
    setMaxLength(std::numeric_limits<int>::max());
    setReadOnly((style & CTL_READONLY) != 0);
    setFrame((style & CTL_NOBORDER) == 0);
    setAcceptDrops(false);
    if (isReadOnly()) {
        // Read-only fields show the window's colour, as the status line is meant to.
        QPalette colours = palette();
        colours.setColor(QPalette::Base, colours.color(QPalette::Window));
        setPalette(colours);
    }
}

void EditWidget::SetLimit(int chars) {
    m_limit = chars > 0 ? chars : 0;
}

void EditWidget::SetFilter(bool (*accepts)(char32_t)) {
    m_filter = accepts;
}

bool EditWidget::Accepts(const QString& text) const {
    for (const char32_t codePoint : text.toUcs4()) {
        if (m_digitsOnly && (codePoint < U'0' || codePoint > U'9'))
            return false;
        if (m_filter != nullptr && !m_filter(codePoint))
            return false;
    }
    return true;
}

qsizetype EditWidget::Room() const {
    if (m_limit == 0)
        return std::numeric_limits<qsizetype>::max();
    const qsizetype kept = CodePoints(text()) - CodePoints(selectedText());
    return kept >= m_limit ? 0 : m_limit - kept;
}

void EditWidget::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Paste)) {
        PasteChecked();
        event->accept();
        return;
    }
    // Judged by code point: a character outside the first plane arrives as two UTF-16 units.
    const QList<uint> typed = event->text().toUcs4();
    const bool printable = !typed.isEmpty() && QChar::isPrint(static_cast<char32_t>(typed.front()));
    if (printable && !isReadOnly() && (!Accepts(event->text()) || typed.size() > Room())) {
        event->accept(); // refused: the character is swallowed, as a field without room does
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void EditWidget::inputMethodEvent(QInputMethodEvent* event) {
    const QString committed = event->commitString();
    if (!committed.isEmpty() && (!Accepts(committed) || CodePoints(committed) > Room())) {
        event->accept();
        return;
    }
    QLineEdit::inputMethodEvent(event);
}

// The standard menu, with Paste going through the same checks as typing.
void EditWidget::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (QAction* action : menu->actions()) {
        if (action->objectName() == QLatin1String("edit-paste")) {
            action->disconnect();
            connect(action, &QAction::triggered, this, [this] { PasteChecked(); });
        }
    }
    menu->popup(event->globalPos());
}

// A paste that holds a refused character is refused whole; one that is too long is cut to fit.
void EditWidget::PasteChecked() {
    if (isReadOnly())
        return;
    QString pasted = QApplication::clipboard()->text();
    pasted.remove(QLatin1Char('\n')).remove(QLatin1Char('\r'));
    if (!Accepts(pasted))
        return;
    const QList<uint> codePoints = pasted.toUcs4();
    const qsizetype room = Room();
    if (codePoints.size() > room)
        pasted = QString::fromUcs4(reinterpret_cast<const char32_t*>(codePoints.constData()), room);
    insert(pasted);
}
