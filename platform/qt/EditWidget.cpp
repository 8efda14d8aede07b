#include "platform/qt/EditWidget.h"

#include "platform/Resource.h"
#include "platform/qt/QtConvert.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QDragEnterEvent>
#include <QLabel>
#include <QMimeData>
#include <QTimer>
#include <QToolTip>
#include <QValidator>
#include <limits>

namespace {

// How long a tip stays when nothing else takes it away, as the system's balloon tips do.
constexpr int kTipMilliseconds = 10000;

constexpr const char* kTipObjectName = "field-tip";

// Screen readers speak a window of the role "tool tip" as it appears; Qt gives a label the role
// of static text.
class TipAccessible : public QAccessibleWidget {
public:
    explicit TipAccessible(QWidget* tip) : QAccessibleWidget(tip, QAccessible::ToolTip) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name)
            return static_cast<const QLabel*>(widget())->text();
        return QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface* TipAccessibleFor(const QString&, QObject* object) {
    if (!object->isWidgetType() || object->objectName() != QLatin1String(kTipObjectName))
        return nullptr;
    return new TipAccessible(static_cast<QWidget*>(object));
}

QLabel* MakeTip(QWidget* field) {
    [[maybe_unused]] static const bool accessible =
        (QAccessible::installFactory(TipAccessibleFor), true);
    // A window of the field's own, so that it goes with the field.
    auto* tip = new QLabel(field, Qt::ToolTip);
    tip->setObjectName(QLatin1String(kTipObjectName));
    tip->setPalette(QToolTip::palette());
    tip->setFont(QToolTip::font());
    tip->setFrameStyle(QFrame::Box | QFrame::Plain);
    tip->setMargin(3);
    tip->setAutoFillBackground(true);
    tip->setBackgroundRole(QPalette::ToolTipBase);
    tip->setForegroundRole(QPalette::ToolTipText);
    return tip;
}

} // namespace

// Qt asks the validator about every change of the text, whichever way it came; only what it
// returns reaches the field.
class EditWidget::Rule : public QValidator {
public:
    explicit Rule(EditWidget* field) : QValidator(field), m_field(field) {}

    State validate(QString& text, int& cursor) const override {
        m_field->Judge(text, cursor);
        return Acceptable; // never Invalid: Qt would keep an Invalid text set by undo
    }

private:
    EditWidget* m_field;
};

EditWidget::EditWidget(DWORD style, QWidget* parent)
    : QLineEdit(parent), m_tip(MakeTip(this)), m_tipTimer(new QTimer(this)) {
    m_limits.digitsOnly = (style & CTL_DIGITS) != 0;
    // The limit is the rule's; Qt's own would also cut the program's texts.
    setMaxLength(std::numeric_limits<int>::max());
    setReadOnly((style & CTL_READONLY) != 0);
    setFrame((style & CTL_NOBORDER) == 0);
    if (isReadOnly()) {
        // Read-only fields show the window's colour, as the status line is meant to.
        QPalette colours = palette();
        colours.setColor(QPalette::Base, colours.color(QPalette::Window));
        setPalette(colours);
    }
    setValidator(new Rule(this));
    connect(this, &QLineEdit::textChanged, this, [this](const QString& text) {
        m_accepted = text;
        m_replacement.reset();
    });
    m_tipTimer->setSingleShot(true);
    connect(m_tipTimer, &QTimer::timeout, this, &EditWidget::HideTip);
}

void EditWidget::SetLimit(int chars) {
    m_limits.chars = chars > 0 ? static_cast<std::size_t>(chars) : 0;
}

void EditWidget::SetFilter(bool (*accepts)(char32_t), const char* refusedText) {
    m_refusedText = refusedText ? refusedText : "";
    m_limits.accepts = accepts;
    m_limits.refusedText = m_refusedText.c_str();
}

void EditWidget::SetProgramText(const QString& text) {
    HideTip();
    m_programSets = true;
    setText(text);
    m_programSets = false;
}

const QWidget* EditWidget::ShownTip() const {
    return m_tip->isVisible() ? m_tip : nullptr;
}

void EditWidget::Judge(QString& text, int& cursor) {
    if (m_programSets || text == m_accepted || text == m_replacement)
        return;
    const std::u32string before = CodePointsOf(m_accepted);
    const std::u32string after = CodePointsOf(text);
    const EditChange change = ChangeBetween(before, after, CodePointsOf(text.left(cursor)).size());
    const EditOutcome outcome =
        InsertIntoEdit(before, change.start, change.end, change.inserted, m_limits);
    if (outcome.refused != EDIT_REFUSED_NONE)
        ShowRefusal(outcome.refused);
    else
        HideTip();
    if (outcome.text == after)
        return;
    text = ToQt(outcome.text);
    cursor =
        static_cast<int>(ToQt(std::u32string_view(outcome.text).substr(0, outcome.cursor)).size());
    m_replacement = text;
}

void EditWidget::ShowRefusal(unsigned refused) {
    m_tip->setText(QString::fromStdString(EditRefusalText(refused, m_limits)));
    m_tip->adjustSize();
    m_tip->move(mapToGlobal(QPoint(0, height())));
    m_tip->show();
    m_tipTimer->start(kTipMilliseconds);
    QApplication::beep();
}

void EditWidget::HideTip() {
    m_tipTimer->stop();
    m_tip->hide();
}

// Dropped files are the window's to add, not text for the field.
void EditWidget::dragEnterEvent(QDragEnterEvent* event) {
    if (event->mimeData()->hasUrls()) {
        event->ignore();
        return;
    }
    QLineEdit::dragEnterEvent(event);
}

void EditWidget::focusOutEvent(QFocusEvent* event) {
    HideTip();
    QLineEdit::focusOutEvent(event);
}

void EditWidget::hideEvent(QHideEvent* event) {
    HideTip();
    QLineEdit::hideEvent(event);
}
