#include "platform/ProgressCtrl.h"

#include "platform/qt/ProgressBar.h"
#include "platform/qt/QtConvert.h"

namespace {

ProgressBar* BarOf(const CWnd& progress) {
    return dynamic_cast<ProgressBar*>(ToQt(progress.GetSafeHwnd()));
}

} // namespace

void CProgressCtrl::SetRange32(int nLower, int nUpper) {
    if (ProgressBar* bar = BarOf(*this))
        bar->SetRange(nLower, nUpper);
}

void CProgressCtrl::GetRange(int& nLower, int& nUpper) const {
    const ProgressBar* bar = BarOf(*this);
    nLower = bar ? bar->Lower() : 0;
    nUpper = bar ? bar->Upper() : 0;
}

int CProgressCtrl::SetPos(int nPos) {
    ProgressBar* bar = BarOf(*this);
    return bar ? bar->SetPosition(nPos) : 0;
}

int CProgressCtrl::GetPos() const {
    const ProgressBar* bar = BarOf(*this);
    return bar ? bar->Position() : 0;
}
