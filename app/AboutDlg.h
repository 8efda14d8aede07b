#pragma once
// CAboutDlg: the about box. OK, Enter, Escape and its close box end it through CDialog.

#include "platform/Dialog.h"
#include "res/ResourceIds.h"

class CAboutDlg : public CDialog {
public:
    // Opens centred over pParent, which stays disabled while the box runs.
    explicit CAboutDlg(CWnd* pParent = nullptr);
    enum { IDD = IDD_ABOUTBOX };
};
