// CPaintDC on Windows: BeginPaint and EndPaint around the handler, the icons of the resources
// drawn as the system's icons.
#include "platform/PaintDC.h"

#include "platform/Wnd.h"
#include "platform/win32/IconImage.h"

struct CPaintDC::Impl {
    NativePainting* painting;
};

CPaintDC::CPaintDC(CWnd* pWnd)
    : m_impl(std::make_unique<Impl>(
          Impl{pWnd && pWnd->GetSafeHwnd() ? BeginNativePainting(pWnd->GetSafeHwnd()) : nullptr})) {
}

CPaintDC::~CPaintDC() {
    EndNativePainting(m_impl->painting);
}

HDC CPaintDC::GetSafeHdc() const {
    return static_cast<HDC>(NativePaintingDevice(m_impl->painting));
}

bool CPaintDC::DrawIcon(int x, int y, HICON hIcon) {
    return hIcon != nullptr && DrawNativeIcon(m_impl->painting, x, y, NativeIconOf(hIcon));
}
