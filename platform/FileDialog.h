#pragma once
// CFileDialog: the open-file dialog.
//
// The filter is "label|pattern|label|pattern||"; the first pair is in force when the dialog opens.
// With OFN_ALLOWMULTISELECT several files can be chosen; every chosen file is reported, however
// many. A typed name need not exist; typed names are taken in the folder shown, get no extension,
// and a typed folder name enters that folder. lpszDefExt is shown as the dialog's title.
// Leaves out: save dialogs' overwrite prompt, hooks, templates, the read-only check box.

#include "platform/String.h"
#include "platform/Types.h"

#include <vector>

class CWnd;

// A place in the list of chosen files; 0 after the last.
using POSITION = std::intptr_t;

class CFileDialog {
public:
    CFileDialog(bool bOpenFileDialog, const char* lpszDefExt = nullptr,
                const char* lpszFileName = nullptr, DWORD dwFlags = 0,
                const char* lpszFilter = nullptr, CWnd* pParentWnd = nullptr);

    int DoModal(); // IDOK when the user confirmed a choice, else IDCANCEL

    POSITION GetStartPosition() const;
    // The full path of the file at pos, in the order the dialog reports them; advances pos.
    CString GetNextPathName(POSITION& pos) const;

private:
    bool m_bOpenFileDialog;
    CString m_title;
    CString m_fileName;
    DWORD m_flags;
    CString m_filter;
    CWnd* m_pParentWnd;
    std::vector<CString> m_paths;
};
