// CBrisktuneDlg: adding files to the track list, reading their tags, clearing the list.
#include "app/BrisktuneDlg.h"
#include "platform/FileDialog.h"
#include "tag/Windows1252.h"
#include "tracklist/BatchProgress.h"
#include "tracklist/TagColumns.h"

#include <vector>

namespace {

constexpr const char* OPEN_TITLE = "Select the files:";
constexpr const char* OPEN_FILTER = "MP3 Files (*.mp3)|*.mp3|All Files (*.*)|*.*||";

} // namespace

void CBrisktuneDlg::OnAddFiles() {
    CFileDialog dialog(true, OPEN_TITLE, nullptr, OFN_ALLOWMULTISELECT, OPEN_FILTER, this);
    if (dialog.DoModal() != IDOK)
        return;
    std::vector<CString> paths;
    for (POSITION pos = dialog.GetStartPosition(); pos != 0;)
        paths.push_back(dialog.GetNextPathName(pos));
    AddPaths(paths);
}

void CBrisktuneDlg::AddPaths(const std::vector<CString>& paths) {
    m_fileList.SetRedraw(false); // the rows reach the screen together
    for (const CString& path : paths) {
        if (IsPathInList(path))
            continue;
        // A row sorted in ahead of the current one moves it down: the fields follow their file.
        const int row = m_fileList.InsertItem(m_fileList.GetItemCount(), path);
        if (m_currentRow >= 0 && row >= 0 && row <= m_currentRow)
            ++m_currentRow;
    }
    m_fileList.SetRedraw(true);
    SelectCurrentRow();
    ReadAllTags();
}

bool CBrisktuneDlg::IsPathInList(const CString& path) const {
    return m_fileList.FindItem(path) >= 0;
}

void CBrisktuneDlg::ReadAllTags() {
    CId3Tag tag;
    char text[TAG_TEXT_SIZE];
    const int rowCount = m_fileList.GetItemCount();
    CBatchProgress progress(m_progress, m_statusEdit, rowCount, "Reading MP3 Tags...");
    for (int row = 0; row < rowCount; ++row) {
        progress.SetRowsBegun(row + 1);
        tag.Clear();
        // A file that cannot be read leaves the cleared record: empty texts, no genre.
        tag.ReadFromFile(m_fileList.GetItemText(row, COL_PATH));
        for (const TagTextColumn& field : TAG_TEXT_COLUMNS) {
            (tag.*field.get)(text);
            m_fileList.SetItemText(row, field.column, DecodeWindows1252(text));
        }
        m_fileList.SetItemText(row, COL_GENRE, tag.GetGenreName());
    }
    progress.Finish("Reading MP3 Tags...done");
}

void CBrisktuneDlg::OnClearList() {
    constexpr const char* QUESTION = "Clear file list?";
    if (MessageBox(QUESTION, QUESTION, MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    m_fileList.DeleteAllItems();
    m_currentRow = -1;
    SelectCurrentRow();
}
