// CBrisktuneDlg: writing the tag values of every row into its file.
#include "app/BrisktuneDlg.h"
#include "tag/Windows1252.h"
#include "tracklist/BatchProgress.h"
#include "tracklist/TagColumns.h"

void CBrisktuneDlg::OnWriteAllTags() {
    StoreFieldsInRow(m_currentRow);
    const int rowCount = m_fileList.GetItemCount();
    CBatchProgress progress(m_progress, m_statusEdit, rowCount, "Writing all files...");
    // A row that fails has been reported by WriteRowTag; the run goes on with the next.
    for (int row = 0; row < rowCount; ++row) {
        progress.SetRowsBegun(row + 1);
        WriteRowTag(row);
    }
    progress.Finish("Writing all files...done");
}

bool CBrisktuneDlg::WriteRowTag(int row) {
    CId3Tag tag; // starts cleared: empty texts, no genre
    // The track number (column 1) lives only in the list. A text the record refuses (too long)
    // leaves its field empty.
    for (const TagTextColumn& field : TAG_TEXT_COLUMNS)
        (tag.*field.set)(EncodeWindows1252(m_fileList.GetItemText(row, field.column)));
    tag.SetGenreByName(m_fileList.GetItemText(row, COL_GENRE));
    if (tag.WriteToFile(m_fileList.GetItemText(row, COL_PATH)))
        return true;
    MessageBox("Couldn't write file!");
    return false;
}
