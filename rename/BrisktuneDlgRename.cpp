// CBrisktuneDlg: each row's new file name from the name pattern, and renaming the files of all rows
// inside their own folders.
#include "app/BrisktuneDlg.h"
#include "app/BrisktuneDlgColumns.h"
#include "rename/NamePattern.h"
#include "rename/NoReplaceRename.h"
#include "rename/PathSplit.h"
#include "tag/TrailerSnapshot.h"
#include "tracklist/FailureReports.h"

namespace {

constexpr const char* RENAME_QUESTION = "Rename all files?";
constexpr const char* RENAME_STATUS = "Renaming all files...";
constexpr const char* RENAME_CLOSING_CAPTION = "Renaming files";
constexpr const char* PATTERN_TOO_LONG = "NameParameters too long!";

NameFields RowFields(const CListCtrl& list, int row) {
    NameFields fields;
    for (const ListColumn& column : LIST_COLUMNS)
        if (column.nameField != nullptr)
            fields.*column.nameField = list.GetItemText(row, column.column);
    return fields;
}

CString PatternText(const CBrisktuneDlg& dlg) {
    CString pattern;
    dlg.m_namePatternEdit.GetWindowText(pattern);
    return pattern;
}

// A name is refused with either separator on every platform: it must not leave its folder, and a
// backslash would be a folder on another system.
bool LeavesItsFolder(const CString& name) {
    return name.Find('/') >= 0 || name.Find('\\') >= 0;
}

// Only the file the row was read from is renamed: a folder or another file put under its path since
// keeps its name. A row whose file could not be read has nothing to compare, and is renamed as the
// path names it.
bool IsRowsFile(const CBrisktuneDlg& dlg, int row, const CString& path) {
    const CTrailerSnapshot& read = dlg.m_rowFiles.Of(dlg.m_fileList, row);
    return read.kind == CTrailerSnapshot::Kind::Unknown || IsFileRead(path, read);
}

// Renames the file of one row to the new name in the same folder; a failure is reported and the
// row keeps its path.
void RenameRow(CBrisktuneDlg& dlg, int row, const CString& newName, CFailureReports& failures) {
    const CString oldPath = dlg.m_fileList.GetItemText(row, COL_PATH);
    CString directory;
    CString oldName;
    dlg.SplitPath(oldPath, directory, oldName);
    const CString newPath = directory + newName;
    if (LeavesItsFolder(newName) || !IsRowsFile(dlg, row, oldPath) ||
        !NoReplaceRename(oldPath, newPath)) {
        CString text;
        text.Format("Couldn't rename\n'%s'\n to \n'%s' !", static_cast<const char*>(oldPath),
                    static_cast<const char*>(newPath));
        failures.Report(text, "Error:");
        return;
    }
    dlg.m_fileList.SetItemText(row, COL_PATH, newPath);
}

// The status line tells what renaming did, not what the command before it did.
void ShowStatus(CBrisktuneDlg& dlg, const char* text) {
    dlg.m_statusEdit.SetWindowText(text);
    dlg.m_statusEdit.UpdateWindow();
}

// New paths may stand out of order; the list is sorted again, and the edit fields stay bound to
// their file, whose path field shows where it is now.
void RestoreOrder(CBrisktuneDlg& dlg) {
    if (dlg.m_currentRow < 0) {
        dlg.m_fileList.SortItems();
        return;
    }
    const CString currentPath = dlg.m_fileList.GetItemText(dlg.m_currentRow, COL_PATH);
    dlg.m_fileList.SortItems();
    dlg.m_currentRow = dlg.m_fileList.FindItem(currentPath);
    dlg.m_pathEdit.SetWindowText(currentPath);
    dlg.SelectCurrentRow();
}

} // namespace

CString CBrisktuneDlg::BuildNewName(int row) {
    CString name;
    if (!ExpandNamePattern(PatternText(*this), RowFields(m_fileList, row), name)) {
        MessageBox(PATTERN_TOO_LONG);
    }
    return name;
}

bool CBrisktuneDlg::SplitPath(CString path, CString& directory, CString& name) const {
    SplitAtLastSeparator(path, directory, name);
    return true;
}

void CBrisktuneDlg::OnRenameAll() {
    // The fields count even when the user then says No.
    StoreFieldsInRow(m_currentRow);
    if (MessageBox(RENAME_QUESTION, RENAME_QUESTION, MB_YESNO | MB_ICONQUESTION) != IDYES) {
        return;
    }
    ShowStatus(*this, RENAME_STATUS);
    const int rowCount = m_fileList.GetItemCount();
    const CString pattern = PatternText(*this);
    // A pattern too long for every row: its message comes once, and nothing is renamed.
    if (rowCount > 0 && IsPatternTooLong(pattern)) {
        MessageBox(PATTERN_TOO_LONG);
        ShowStatus(*this, CString(RENAME_STATUS) + "no file renamed");
        return;
    }
    CFailureReports failures(*this);
    for (int row = 0; row < rowCount; ++row) {
        CString newName;
        ExpandNamePattern(pattern, RowFields(m_fileList, row), newName); // the length fits
        RenameRow(*this, row, newName, failures);
    }
    RestoreOrder(*this);
    ShowStatus(*this, failures.StatusText(CString(RENAME_STATUS) + "done"));
    // "All files were renamed." only when it is true; otherwise how many were not.
    MessageBox(failures.Count() == 0 ? CString("All files were renamed.")
                                     : failures.CountText(rowCount, "renamed"),
               RENAME_CLOSING_CAPTION);
}
