// CBrisktuneDlg: adding files to the track list, reading their tags, clearing the list.
#include "app/BrisktuneDlg.h"
#include "app/BrisktuneDlgColumns.h"
#include "platform/FileDialog.h"
#include "tag/TrailerSnapshot.h"
#include "tag/Windows1252.h"
#include "tracklist/BatchProgress.h"
#include "tracklist/LastFolder.h"
#include "tracklist/RowBatch.h"

#include <vector>

namespace {

constexpr const char* OPEN_TITLE = "Select the files:";
constexpr const char* OPEN_FILTER = "MP3 Files (*.mp3)|*.mp3|All Files (*.*)|*.*||";

// A file without a trailer, or one that could not be read, shows the cleared record: empty texts,
// no genre.
void ShowTagInRow(CListCtrl& list, int row, const CTrailerSnapshot& snapshot) {
    CId3Tag tag;
    if (snapshot.kind == CTrailerSnapshot::Kind::Trailer)
        tag.ParseTrailer(snapshot.end);
    char text[TAG_TEXT_SIZE];
    for (const ListColumn& column : LIST_COLUMNS) {
        if (column.get == nullptr)
            continue;
        (tag.*column.get)(text);
        list.SetItemText(row, column.column, DecodeWindows1252(text));
    }
    list.SetItemText(row, COL_GENRE, tag.GetGenreName());
}

} // namespace

void CBrisktuneDlg::OnAddFiles() {
    CFileDialog dialog(true, OPEN_TITLE, nullptr, OFN_ALLOWMULTISELECT, OPEN_FILTER, this);
    const CString startFolder = DialogStartFolder(m_dialogFolder);
    dialog.m_ofn.lpstrInitialDir = startFolder;
    if (dialog.DoModal() != IDOK)
        return;
    m_dialogFolder = dialog.GetFolderPath();
    RememberDialogFolder(m_dialogFolder);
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

// The file work (ReadTrailerSnapshot) touches no window: the batch's workers do it, and each row's
// snapshot comes back here in row order, to be kept beside the cells, so that writing can keep what
// the user does not change.
void CBrisktuneDlg::ReadAllTags() {
    const int rowCount = m_fileList.GetItemCount();
    CBatchProgress progress(m_progress, m_statusEdit, rowCount, "Reading MP3 Tags...");
    RunRowBatch(
        rowCount, [](int) { return CFileIdentity{}; },
        [this](int row) { return m_fileList.GetItemText(row, COL_PATH); },
        [](const CString& path) { return ReadTrailerSnapshot(path); },
        [&](int row, const CTrailerSnapshot& snapshot) {
            progress.SetRowsBegun(row + 1);
            m_rowFiles.Set(m_fileList, row, snapshot);
            ShowTagInRow(m_fileList, row, snapshot);
        });
    progress.Finish("Reading MP3 Tags...done");
}

void CBrisktuneDlg::OnClearList() {
    constexpr const char* QUESTION = "Clear file list?";
    if (MessageBox(QUESTION, QUESTION, MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    m_fileList.DeleteAllItems();
    m_rowFiles.Clear();
    m_currentRow = -1;
    SelectCurrentRow();
}
