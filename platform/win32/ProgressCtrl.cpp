// CProgressCtrl on Windows: the layer keeps the range and position, over the full range of int;
// the native bar shows them on the scale of its pixels and is repainted only when a pixel changes,
// so that a batch of 100,000 rows is not slowed by painting.
#include "platform/ProgressCtrl.h"

#include "platform/ProgressRange.h"
#include "platform/win32/PerWindow.h"
#include "platform/win32/sys/NativeProgress.h"

namespace {

// The layer's range and position, and what the native bar shows of them: asking the bar on each
// step would be a message through its subclass, a round trip to the window server under Wine.
struct BarState {
    ProgressRange range;
    int pixels = -1;
    int filled = -1;
};

PerWindow<BarState>& Bars() {
    static PerWindow<BarState> bars;
    return bars;
}

// A bar not set yet has the default range and position.
ProgressRange RangeOf(HWND bar) {
    const BarState* state = Bars().Find(bar);
    return state != nullptr ? state->range : ProgressRange();
}

void Show(HWND bar, BarState& state) {
    const int pixels = NativeBarPixels(bar);
    const int filled = state.range.Scaled(pixels);
    if (pixels == state.pixels && filled == state.filled)
        return;
    ShowNativeBar(bar, pixels, filled);
    state.pixels = pixels;
    state.filled = filled;
}

} // namespace

void CProgressCtrl::SetRange32(int nLower, int nUpper) {
    if (m_hWnd == nullptr)
        return;
    BarState& state = Bars()[m_hWnd];
    state.range.SetRange(nLower, nUpper);
    Show(m_hWnd, state);
}

void CProgressCtrl::GetRange(int& nLower, int& nUpper) const {
    const ProgressRange range = RangeOf(m_hWnd);
    nLower = m_hWnd ? range.Lower() : 0;
    nUpper = m_hWnd ? range.Upper() : 0;
}

int CProgressCtrl::SetPos(int nPos) {
    if (m_hWnd == nullptr)
        return 0;
    BarState& state = Bars()[m_hWnd];
    const int previous = state.range.SetPosition(nPos);
    Show(m_hWnd, state);
    return previous;
}

int CProgressCtrl::GetPos() const {
    return m_hWnd ? RangeOf(m_hWnd).Position() : 0;
}
