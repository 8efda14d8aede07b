#pragma once
// The range and position of a progress control, and the position on a scale of the bar's pixels,
// so that a backend paints only when a pixel changes. No window system inside.

class ProgressRange {
public:
    // Any two ints, in either order; the position is kept inside them.
    void SetRange(int lower, int upper);
    int SetPosition(int position); // clamped into the range; gives the previous position
    int Lower() const { return m_lower; }
    int Upper() const { return m_upper; }
    int Position() const { return m_position; }
    // The position on a scale of 0..pixels: 0 at the lower end, pixels at the upper one, and 0
    // for an empty or reversed range. Exact over the full range of int.
    int Scaled(int pixels) const;

private:
    int m_lower = 0;
    int m_upper = 100;
    int m_position = 0;
};
