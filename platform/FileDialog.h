#pragma once
// CFileDialog: the open-file dialog.
//
// The filter is "label|pattern|label|pattern||"; the first pair is in force when the dialog opens.
// With OFN_ALLOWMULTISELECT several files can be chosen; every chosen file is reported, however
// many, by the bytes of its path (names that are not UTF-8 are listed, shown with replacement
// characters, and chosen by their bytes). Where the system's dialog cannot report that many at
// once (Windows), none is: the user is told and may choose again with more room. A typed name
// need not exist; typed names are taken in the folder shown, get no extension, and a typed folder
// name enters that folder; a typed name of an existing entry is that entry, quotes and all.
// lpszDefExt is shown as the dialog's title. The dialog opens in m_ofn.lpstrInitialDir when it can
// be read, else in the working folder. Leaves out: save dialogs' overwrite prompt, hooks,
// templates, the read-only check box.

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

    struct {
        const char* lpstrInitialDir = nullptr; // the folder the dialog opens in; nullptr: none
    } m_ofn;

    // The folder the dialog showed when it was confirmed.
    CString GetFolderPath() const;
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
    CString m_folder;
    std::vector<CString> m_paths;
};
