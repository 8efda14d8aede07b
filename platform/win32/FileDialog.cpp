// CFileDialog::DoModal on Windows: the system's open-file dialog, every chosen file reported.
#include "platform/FileDialog.h"

#include "platform/Wnd.h"
#include "platform/win32/sys/NativeFileDialog.h"

// Several files can be chosen only when this is an open dialog and m_flags has
// OFN_ALLOWMULTISELECT; either one alone gives a single choice.
int CFileDialog::DoModal() {
    const NativeOpenFiles request{
        m_title.Bytes(), m_filter.Bytes(), m_ofn.lpstrInitialDir ? m_ofn.lpstrInitialDir : "",
        m_fileName.Bytes(), m_bOpenFileDialog && (m_flags & OFN_ALLOWMULTISELECT) != 0};
    NativeWindow owner = m_pParentWnd ? m_pParentWnd->GetSafeHwnd() : nullptr;
    const NativeChosenFiles chosen = ChooseFilesToOpen(owner, request);
    // Emptied before the answer is checked, so a cancelled dialog leaves no paths from an earlier
    // run.
    m_paths.clear();
    if (!chosen.confirmed)
        return IDCANCEL;
    m_folder = CString(chosen.folder);
    for (const std::string& path : chosen.paths)
        m_paths.emplace_back(path);
    return IDOK;
}
