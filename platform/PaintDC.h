#pragma once
// CPaintDC: painting a window inside its WM_PAINT handler.
//
// Provides: the device handle (for WM_ICONERASEBKGND) and drawing an icon.
// Leaves out: every other drawing operation.

#include "platform/Types.h"

#include <memory>

class CWnd;

class CPaintDC {
public:
    explicit CPaintDC(CWnd* pWnd);
    ~CPaintDC();
    CPaintDC(const CPaintDC&) = delete;
    CPaintDC& operator=(const CPaintDC&) = delete;

    HDC GetSafeHdc() const;
    bool DrawIcon(int x, int y, HICON hIcon);

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};
