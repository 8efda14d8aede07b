// CDialog's members that are the same on every backend: construction, the OK and Cancel routes,
// and data exchange. Each backend compiles this file beside its own Dialog.cpp, which opens, runs
// and ends the window; in the plain library it would make that library and the backend's need
// each other.
#include "platform/Dialog.h"

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd)
    : m_nIDHelp(nIDTemplate), m_pParentWnd(pParentWnd) {}

CDialog::~CDialog() {
    DestroyWindow();
}

const AFX_MSGMAP* CDialog::GetMessageMap() const {
    static const AFX_MSGMAP_ENTRY entries[] = {
        OnBnClicked(IDOK, &CDialog::OnOK),
        OnBnClicked(IDCANCEL, &CDialog::OnCancel),
    };
    static const AFX_MSGMAP map{CWnd::GetMessageMap(), entries};
    return &map;
}

bool CDialog::UpdateData(bool bSaveAndValidate) {
    CDataExchange exchange(this, bSaveAndValidate);
    DoDataExchange(&exchange);
    return true;
}

bool CDialog::OnInitDialog() {
    UpdateData(false);
    return true;
}

void CDialog::DoDataExchange(CDataExchange*) {}

void CDialog::OnOK() {
    if (UpdateData(true))
        EndDialog(IDOK);
}

void CDialog::OnCancel() {
    EndDialog(IDCANCEL);
}
