/*
 * Passes the dialog's template number and the owner window on to CDialog.
 */
#include "app/AboutDlg.h"

CAboutDlg::CAboutDlg(CWnd* pParent) : CDialog(IDD, pParent) {}
