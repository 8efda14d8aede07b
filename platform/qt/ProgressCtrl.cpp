/*
 * Forwards a progress control's range and position to its ProgressBar, looked up from m_hWnd on
 * each call; without one, setting does nothing and reading gives 0.
 */
#include "platform/ProgressCtrl.h"

#include "platform/qt/ProgressBar.h"
#include "platform/qt/QtConvert.h"

void CProgressCtrl::SetRange32(int nLower, int nUpper) {
    if (ProgressBar* bar = WidgetOf<ProgressBar>(m_hWnd))
        bar->SetRange(nLower, nUpper);
}

void CProgressCtrl::GetRange(int& nLower, int& nUpper) const {
    const ProgressBar* bar = WidgetOf<ProgressBar>(m_hWnd);
    nLower = bar ? bar->Lower() : 0;
    nUpper = bar ? bar->Upper() : 0;
}

int CProgressCtrl::SetPos(int nPos) {
    ProgressBar* bar = WidgetOf<ProgressBar>(m_hWnd);
    // A 0 may be the previous position or mean there is no bar.
    return bar ? bar->SetPosition(nPos) : 0;
}

int CProgressCtrl::GetPos() const {
    const ProgressBar* bar = WidgetOf<ProgressBar>(m_hWnd);
    return bar ? bar->Position() : 0;
}
