// CProgressCtrl on Windows: the layer keeps the range and position, over the full range of int;
// the native bar shows them on the scale of its pixels and is repainted only when a pixel changes,
// so that a batch of 100,000 rows is not slowed by painting.
#include "platform/ProgressCtrl.h"

#include "platform/ProgressRange.h"
#include "platform/win32/PerWindow.h"
#include "platform/win32/sys/NativeProgress.h"

namespace {

PerWindow<ProgressRange>& Ranges() {
    static PerWindow<ProgressRange> ranges;
    return ranges;
}

// A bar not set yet has the default range and position.
ProgressRange RangeOf(HWND bar) {
    const ProgressRange* range = Ranges().Find(bar);
    return range != nullptr ? *range : ProgressRange();
}

void Show(HWND bar, const ProgressRange& range) {
    const int pixels = NativeBarPixels(bar);
    const int filled = range.Scaled(pixels);
    if (filled != NativeBarFilled(bar))
        ShowNativeBar(bar, pixels, filled);
}

} // namespace

void CProgressCtrl::SetRange32(int nLower, int nUpper) {
    if (m_hWnd == nullptr)
        return;
    ProgressRange& range = Ranges()[m_hWnd];
    range.SetRange(nLower, nUpper);
    Show(m_hWnd, range);
}

void CProgressCtrl::GetRange(int& nLower, int& nUpper) const {
    const ProgressRange range = RangeOf(m_hWnd);
    nLower = m_hWnd ? range.Lower() : 0;
    nUpper = m_hWnd ? range.Upper() : 0;
}

int CProgressCtrl::SetPos(int nPos) {
    if (m_hWnd == nullptr)
        return 0;
    ProgressRange& range = Ranges()[m_hWnd];
    const int previous = range.SetPosition(nPos);
    Show(m_hWnd, range);
    return previous;
}

int CProgressCtrl::GetPos() const {
    return m_hWnd ? RangeOf(m_hWnd).Position() : 0;
}
