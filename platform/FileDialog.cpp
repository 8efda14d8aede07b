// CFileDialog's members that every backend shares: what the dialog was asked for, and the list of
// the chosen files its DoModal fills.
#include "platform/FileDialog.h"

CFileDialog::CFileDialog(bool bOpenFileDialog, const char* lpszDefExt, const char* lpszFileName,
                         DWORD dwFlags, const char* lpszFilter, CWnd* pParentWnd)
    : m_bOpenFileDialog(bOpenFileDialog), m_title(lpszDefExt), m_fileName(lpszFileName),
      m_flags(dwFlags), m_filter(lpszFilter), m_pParentWnd(pParentWnd) {}

CString CFileDialog::GetFolderPath() const {
    return m_folder;
}

POSITION CFileDialog::GetStartPosition() const {
    return m_paths.empty() ? 0 : 1;
}

CString CFileDialog::GetNextPathName(POSITION& pos) const {
    if (pos <= 0 || pos > static_cast<POSITION>(m_paths.size())) {
        pos = 0;
        return CString();
    }
    const CString path = m_paths[static_cast<std::size_t>(pos - 1)];
    pos = pos < static_cast<POSITION>(m_paths.size()) ? pos + 1 : 0;
    return path;
}
