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

// The first line is always drawn, each further line only when it ends inside the label.
int LabelWidget::LayOut(QTextLayout& layout) const {
    const QRect area = contentsRect();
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
        if (shown == 0 || top <= area.height())
            ++shown;
    }
    layout.endLayout();
    return shown;
}

void LabelWidget::paintEvent(QPaintEvent* event) {
    if (!wordWrap()) {
        QLabel::paintEvent(event);
        return;
    }
    QTextLayout layout(text(), font());
    const int shown = LayOut(layout);
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    for (int index = 0; index < shown; ++index)
        layout.lineAt(index).draw(&painter, contentsRect().topLeft());
}

// A word wider than the label overflows its line and is cut at the label's edge.
bool LabelWidget::ShowsWholeText() const {
    const int width = contentsRect().width();
    if (!wordWrap())
        return fontMetrics().horizontalAdvance(text()) <= width;
    QTextLayout layout(text(), font());
    if (LayOut(layout) < layout.lineCount())
        return false;
    for (int index = 0; index < layout.lineCount(); ++index)
        if (layout.lineAt(index).naturalTextWidth() > width)
            return false;
    return fontMetrics().height() <= contentsRect().height();
}
