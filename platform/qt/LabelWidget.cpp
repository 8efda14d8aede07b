#include "platform/qt/LabelWidget.h"

#include <QPainter>
#include <QTextLayout>

LabelWidget::LabelWidget(const QString& text, bool wrap, QWidget* parent) : QLabel(text, parent) {
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setWordWrap(wrap);
    // Static texts let clicks through to what lies under them.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

// The text is laid out at the label's width; the first line is always drawn, each further line
// only when it ends inside the label.
void LabelWidget::paintEvent(QPaintEvent* event) {
    if (!wordWrap()) {
        QLabel::paintEvent(event);
        return;
    }
    const QRect area = contentsRect();
    QTextLayout layout(text(), font());
    QTextOption option(alignment());
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    int shown = 0;
    qreal top = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(area.width());
        line.setPosition(QPointF(0, top));
        top += line.height();
        if (shown > 0 && top > area.height())
            break;
        ++shown;
    }
    layout.endLayout();
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    for (int index = 0; index < shown; ++index)
        layout.lineAt(index).draw(&painter, area.topLeft());
}
