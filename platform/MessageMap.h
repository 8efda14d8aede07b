#pragma once
// Message maps: a static table per window class from (message, notification code, control number)
// to a member handler. A window looks a message up in its own table, then in its base class's
// table; a message no table names gets the layer's default handling.
//
// Entries are made with the On... functions below, one per kind of handler signature:
//   const AFX_MSGMAP* CMyDlg::GetMessageMap() const {
//       static const AFX_MSGMAP_ENTRY entries[] = {
//           OnBnClicked(IDC_QUIT, &CMyDlg::OnQuit),
//           OnWmClose(&CMyDlg::OnClose),
//       };
//       static const AFX_MSGMAP map{CDialog::GetMessageMap(), entries};
//       return &map;
//   }

#include "platform/Types.h"

#include <span>

class CWnd;

// The handler signatures a message map can hold.
enum class AfxSig {
    vv,      // void ()                 commands, WM_PAINT, WM_CLOSE
    vwl,     // void (UINT, LPARAM)     WM_SYSCOMMAND
    hv,      // HICON ()                WM_QUERYDRAGICON
    vNotify, // void (NMHDR*, LRESULT*) WM_NOTIFY
    vDrop,   // void (HDROP)            WM_DROPFILES
};

// One handler of any of the signatures above; nSig says which member is set. Handlers of derived
// classes are stored through a static_cast to the base (CWnd) member type.
union AfxHandler {
    void (CWnd::*vv)();
    void (CWnd::*vwl)(UINT, LPARAM);
    HICON (CWnd::*hv)();
    void (CWnd::*vNotify)(NMHDR*, LRESULT*);
    void (CWnd::*vDrop)(HDROP);
};

struct AFX_MSGMAP_ENTRY {
    UINT nMessage;
    UINT nCode;
    UINT nID; // 0 for window messages
    AfxSig nSig;
    AfxHandler pfn;
};

struct AFX_MSGMAP {
    const AFX_MSGMAP* pBaseMap; // nullptr for the last table of the chain
    std::span<const AFX_MSGMAP_ENTRY> entries;
};

template <class T> AFX_MSGMAP_ENTRY OnBnClicked(UINT id, void (T::*handler)()) {
    return {WM_COMMAND, BN_CLICKED, id, AfxSig::vv, {.vv = static_cast<void (CWnd::*)()>(handler)}};
}

template <class T>
AFX_MSGMAP_ENTRY OnNotify(UINT code, UINT id, void (T::*handler)(NMHDR*, LRESULT*)) {
    using Base = void (CWnd::*)(NMHDR*, LRESULT*);
    return {WM_NOTIFY, code, id, AfxSig::vNotify, {.vNotify = static_cast<Base>(handler)}};
}

template <class T> AFX_MSGMAP_ENTRY OnWmSysCommand(void (T::*handler)(UINT, LPARAM)) {
    using Base = void (CWnd::*)(UINT, LPARAM);
    return {WM_SYSCOMMAND, 0, 0, AfxSig::vwl, {.vwl = static_cast<Base>(handler)}};
}

template <class T> AFX_MSGMAP_ENTRY OnWmPaint(void (T::*handler)()) {
    return {WM_PAINT, 0, 0, AfxSig::vv, {.vv = static_cast<void (CWnd::*)()>(handler)}};
}

template <class T> AFX_MSGMAP_ENTRY OnWmQueryDragIcon(HICON (T::*handler)()) {
    return {WM_QUERYDRAGICON, 0, 0, AfxSig::hv, {.hv = static_cast<HICON (CWnd::*)()>(handler)}};
}

template <class T> AFX_MSGMAP_ENTRY OnWmClose(void (T::*handler)()) {
    return {WM_CLOSE, 0, 0, AfxSig::vv, {.vv = static_cast<void (CWnd::*)()>(handler)}};
}

template <class T> AFX_MSGMAP_ENTRY OnWmDropFiles(void (T::*handler)(HDROP)) {
    using Base = void (CWnd::*)(HDROP);
    return {WM_DROPFILES, 0, 0, AfxSig::vDrop, {.vDrop = static_cast<Base>(handler)}};
}
