#include "platform/ProgressBar.h"

#include <QResizeEvent>
#include <algorithm>

// The style draws the bar with its own frame, so CTL_BORDER needs nothing more.
ProgressBar::ProgressBar(QWidget* parent) : QProgressBar(parent) {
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

void ProgressBar::paintEvent(QPaintEvent* event) {
    QProgressBar::paintEvent(event);
    m_painted = value();
}
