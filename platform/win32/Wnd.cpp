// CWnd on Windows: each operation on the native window behind the handle.
#include "platform/Wnd.h"

#include "platform/Resource.h"
#include "platform/WinApp.h"
#include "platform/WindowTable.h"
#include "platform/win32/IconImage.h"
#include "platform/win32/PerWindow.h"
#include "platform/win32/sys/NativeWindow.h"

#include <array>
#include <utility>

namespace {

// Message boxes are owned by the window they are shown over, else by the main window.
NativeWindow MessageBoxOwner(HWND window) {
    // The window may be a control inside a dialog, so the owner is looked up from it as its
    // top-level window.
    if (window != nullptr)
        return NativeTopLevel(window);
    const CWinApp* app = AfxGetApp();
    return app && app->m_pMainWnd ? app->m_pMainWnd->GetSafeHwnd() : nullptr;
}

NativeBox BoxOf(UINT type) {
    // Tested first, so a type with both MB_YESNO and MB_NOMOREBOXES is a question. The comparison
    // asks for the whole of MB_YESNO, not just some bit of it.
    if ((type & MB_YESNO) == MB_YESNO)
        return NativeBox::Question;
    return (type & MB_NOMOREBOXES) != 0 ? NativeBox::NoticeOrNoMoreBoxes : NativeBox::Notice;
}

int AnswerOf(NativeAnswer answer) {
    switch (answer) {
    case NativeAnswer::Yes:
        return IDYES;
    case NativeAnswer::No:
        return IDNO;
    case NativeAnswer::NoMoreBoxes:
        return IDNOMOREBOXES;
    // An answer other than the three above counts as OK.
    default:
        return IDOK;
    }
}

// The icons the program last gave each window: small, big.
PerWindow<std::array<HICON, 2>>& GivenIcons() {
    static PerWindow<std::array<HICON, 2>> given;
    return given;
}

} // namespace

CWnd::~CWnd() {
    // A member bound to a control of a living dialog leaves its list of bound members.
    if (m_hWnd != nullptr)
        AfxUnbindControl(*this);
}

int CWnd::GetDlgCtrlID() const {
    return m_hWnd ? NativeControlId(m_hWnd) : 0;
}

void CWnd::SetWindowText(const char* text) {
    if (m_hWnd != nullptr)
        SetNativeText(m_hWnd, text);
}

void CWnd::GetWindowText(CString& text) const {
    text = m_hWnd ? CString(NativeText(m_hWnd)) : CString();
}

bool CWnd::ShowWindow(int nCmdShow) {
    // Only SW_HIDE is told apart: every other command, a minimizing or maximizing one too, just
    // asks for the window to be shown.
    return m_hWnd != nullptr && ShowNative(m_hWnd, nCmdShow != SW_HIDE);
}

bool CWnd::IsWindowVisible() const {
    return m_hWnd != nullptr && IsNativeVisible(m_hWnd);
}

bool CWnd::EnableWindow(bool enable) {
    return m_hWnd != nullptr && EnableNative(m_hWnd, enable);
}

bool CWnd::IsWindowEnabled() const {
    return m_hWnd != nullptr && IsNativeEnabled(m_hWnd);
}

bool CWnd::IsIconic() const {
    return m_hWnd != nullptr && IsNativeMinimized(m_hWnd);
}

void CWnd::GetClientRect(CRect* rect) const {
    // Without a window the rectangle is 0, 0, 0, 0. `rect` is written in either case and must not
    // be null.
    const NativeSize size = m_hWnd ? NativeClientSize(m_hWnd) : NativeSize{0, 0};
    *rect = {0, 0, size.cx, size.cy};
}

void CWnd::UpdateWindow() {
    if (m_hWnd != nullptr)
        PaintNativeNow(m_hWnd);
}

HICON CWnd::SetIcon(HICON icon, bool bigIcon) {
    if (m_hWnd == nullptr)
        return nullptr;
    SetNativeWindowIcon(m_hWnd, NativeIconOf(icon), bigIcon);
    // The caller gets back its own HICON, not the native icon made from it. Small and big are kept
    // apart, and a new entry starts with both null: setting A as the big icon gives nullptr, then
    // setting B as the big icon gives A.
    return std::exchange(GivenIcons()[m_hWnd][bigIcon ? 1 : 0], icon);
}

void PaintPendingWindows() {
    PaintPendingNativeWindows();
}

int GetSystemMetrics(int index) {
    return NativeSystemMetric(index);
}

int CWnd::MessageBox(const char* text, const char* caption, UINT type) {
    const CWinApp* app = AfxGetApp();
    // Only a null caption falls back to the application's name; an empty one stays empty. With no
    // application object either, the title is empty.
    const CString title = caption ? CString(caption) : app ? app->m_pszAppName : CString();
    return AnswerOf(ShowNativeMessageBox(MessageBoxOwner(m_hWnd), text ? text : "", title.Bytes(),
                                         BoxOf(type)));
}

bool CWnd::DestroyWindow() {
    if (m_hWnd == nullptr)
        return false;
    // Both calls need the handle, so it is cleared last. Once it is null, the destructor does not
    // unbind again and a second DestroyWindow gives false.
    AfxUnbindControl(*this);
    DestroyNative(m_hWnd);
    m_hWnd = nullptr;
    return true;
}
