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
    m_lower = lower;
    m_upper = upper;
    m_position = std::clamp(m_position, std::min(lower, upper), std::max(lower, upper));
    Show(false);
}

int ProgressBar::SetPosition(int position) {
    const int previous = m_position;
    m_position = std::clamp(position, std::min(m_lower, m_upper), std::max(m_lower, m_upper));
    Show(true);
    return previous;
}

// The position on a scale of the bar's width; 64-bit arithmetic keeps the full int range exact.
int ProgressBar::Scaled() const {
    const long long span = static_cast<long long>(m_upper) - m_lower;
    if (span <= 0)
        return 0;
    const long long done = static_cast<long long>(m_position) - m_lower;
    return static_cast<int>(done * maximum() / span);
}

void ProgressBar::Show(bool paintNow) {
    const int scaled = Scaled();
    if (scaled != value())
        setValue(scaled);
    // Painted at once, without handling input, when a pixel changes.
    if (paintNow && isVisible() && scaled != m_painted)
        repaint();
}

void ProgressBar::resizeEvent(QResizeEvent* event) {
    setRange(0, std::max(1, event->size().width()));
    setValue(Scaled());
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
