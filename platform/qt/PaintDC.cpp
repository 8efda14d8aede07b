#include "platform/PaintDC.h"

#include "platform/Wnd.h"
#include "platform/qt/DialogWidget.h"
#include "platform/qt/QtConvert.h"

#include <QPainter>
#include <optional>

// Qt paints a widget only inside its paint event: outside it the context draws nothing.
struct CPaintDC::Impl {
    std::optional<QPainter> painter;
};

CPaintDC::CPaintDC(CWnd* pWnd) : m_impl(std::make_unique<Impl>()) {
    auto* dialog = pWnd ? WidgetOf<DialogWidget>(pWnd->GetSafeHwnd()) : nullptr;
    if (dialog != nullptr && dialog->InPaint())
        m_impl->painter.emplace(dialog);
}

CPaintDC::~CPaintDC() = default;

HDC CPaintDC::GetSafeHdc() const {
    return m_impl->painter ? reinterpret_cast<HDC>(&*m_impl->painter) : nullptr;
}

bool CPaintDC::DrawIcon(int x, int y, HICON hIcon) {
    if (!m_impl->painter || hIcon == nullptr)
        return false;
    m_impl->painter->drawPixmap(x, y, ToQt(hIcon));
    return true;
}

int GetSystemMetrics(int index) {
    // The icon size that icon resources are drawn for.
    return index == SM_CXICON || index == SM_CYICON ? 32 : 0;
}
