#pragma once
// The window-system vocabulary the program is written in: handles, message numbers, answers of
// message boxes and the small structures that travel with messages. Values are this layer's own.

#include <cstdint>

using UINT = unsigned int;
using DWORD = std::uint32_t;
using DWORD_PTR = std::uintptr_t;
using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;

// Opaque handles: a window, an icon resource, a painting context.
struct HWND__;
using HWND = HWND__*;
struct DropFiles; // platform/DropFiles.h
using HDROP = DropFiles*;
struct IconResource;
using HICON = const IconResource*;
struct HDC__;
using HDC = HDC__*;

// Dialog results and message box answers.
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDYES = 6;
constexpr int IDNO = 7;
constexpr int IDNOMOREBOXES = 100; // MB_NOMOREBOXES: go on, and show no more of these boxes
constexpr int IDC_STATIC = -1;     // a control without a number of its own

// Message box styles.
constexpr UINT MB_OK = 0x0000;
constexpr UINT MB_YESNO = 0x0004;
constexpr UINT MB_ICONQUESTION = 0x0020;
// With MB_OK: a failure report of a batch, with a second button beside OK that goes on without
// further reports (NO_MORE_BOXES_TEXT, platform/MessageBoxText.h).
constexpr UINT MB_NOMOREBOXES = 0x00010000;

// ShowWindow commands.
constexpr int SW_HIDE = 0;
constexpr int SW_SHOW = 5;

// Messages that message maps route.
constexpr UINT WM_PAINT = 0x000F;
constexpr UINT WM_CLOSE = 0x0010;
constexpr UINT WM_ICONERASEBKGND = 0x0027;
constexpr UINT WM_QUERYDRAGICON = 0x0037;
constexpr UINT WM_NOTIFY = 0x004E;
constexpr UINT WM_COMMAND = 0x0111;
constexpr UINT WM_SYSCOMMAND = 0x0112;
constexpr UINT WM_DROPFILES = 0x0233; // wParam: the HDROP of the files dropped

// Notification codes.
constexpr UINT BN_CLICKED = 0;
constexpr UINT NM_CLICK = static_cast<UINT>(-2);
// A list control: a key press selected another row (never sent for the program's own selection).
constexpr UINT LVN_ITEMCHANGED = static_cast<UINT>(-101);

// Header of a notification (WM_NOTIFY).
struct NMHDR {
    HWND hwndFrom;
    UINT idFrom;
    UINT code;
};

// List control.
constexpr int LVCFMT_LEFT = 0;
constexpr int LVNI_SELECTED = 0x0002;

// Drop-down list.
constexpr int CB_ERR = -1;

// Open-file dialog flags.
constexpr DWORD OFN_ALLOWMULTISELECT = 0x00000200;

// System metrics.
constexpr int SM_CXICON = 11;
constexpr int SM_CYICON = 12;
int GetSystemMetrics(int index);

struct CRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
};
