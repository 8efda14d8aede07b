#include "platform/qt/ProgressBar.h"

#include <QPainter>
#include <QResizeEvent>
#include <algorithm>

// The bar draws its own frame, so CTL_BORDER needs nothing more. It covers its whole rectangle,
// so nothing beneath it is painted again with each step.
ProgressBar::ProgressBar(QWidget* parent) : QProgressBar(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setTextVisible(false);
    setRange(0, 1);
    setValue(0);
}

void ProgressBar::SetRange(int lower, int upper) {
    m_range.SetRange(lower, upper);
    Show(false);
}

int ProgressBar::SetPosition(int position) {
    const int previous = m_range.SetPosition(position);
    Show(true);
    return previous;
}

// The bar's own scale is its width in pixels (see resizeEvent).
void ProgressBar::Show(bool paintNow) {
    const int scaled = m_range.Scaled(maximum());
    if (scaled != value())
        setValue(scaled);
    // Painted at once, without handling input, when a pixel changes.
    if (paintNow && isVisible() && scaled != m_painted)
        repaint();
}

void ProgressBar::resizeEvent(QResizeEvent* event) {
    setRange(0, std::max(1, event->size().width()));
    setValue(m_range.Scaled(maximum()));
    QProgressBar::resizeEvent(event);
}

// A plain frame and a filled part in the highlight colour: the style's shaded bar cost a quarter
// of a millisecond a step, which a command over 10,000 rows pays several hundred times.
void ProgressBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect inside = rect().adjusted(1, 1, -1, -1);
    painter.fillRect(rect(), palette().color(QPalette::Mid));
    painter.fillRect(inside, palette().color(QPalette::Base));
    const long long filled = static_cast<long long>(inside.width()) * value() / maximum();
    painter.fillRect(QRect(inside.topLeft(), QSize(static_cast<int>(filled), inside.height())),
                     palette().color(QPalette::Highlight));
    m_painted = value();
}
