/*
 * Keeps a position inside a range whose ends may come in either order, and converts it to pixels
 * on request.
 */
#include "platform/ProgressRange.h"

#include <algorithm>

void ProgressRange::SetRange(int lower, int upper) {
    m_lower = lower;
    m_upper = upper;
    m_position = std::clamp(m_position, std::min(lower, upper), std::max(lower, upper));
}

int ProgressRange::SetPosition(int position) {
    const int previous = m_position;
    m_position = std::clamp(position, std::min(m_lower, m_upper), std::max(m_lower, m_upper));
    return previous;
}

// 64-bit arithmetic: the span of two ints and its product with a width fit.
int ProgressRange::Scaled(int pixels) const {
    const long long span = static_cast<long long>(m_upper) - m_lower;
    if (span <= 0)
        return 0;
    const long long done = static_cast<long long>(m_position) - m_lower;
    // Multiplying before dividing keeps the fraction: position 50 in 0..200 on 400 pixels gives 50
    // * 400 / 200 = 100.
    return static_cast<int>(done * pixels / span);
}
