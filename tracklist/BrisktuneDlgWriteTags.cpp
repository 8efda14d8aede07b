// CBrisktuneDlg: writing the tag values of every row into its file.
#include "app/BrisktuneDlg.h"
#include "app/BrisktuneDlgColumns.h"
#include "tag/TagWrite.h"
#include "tracklist/BatchProgress.h"
#include "tracklist/FailureReports.h"

namespace {

CTagCells CellsOfRow(const CListCtrl& list, int row) {
    CTagCells cells;
    for (const ListColumn& column : LIST_COLUMNS)
        if (column.cell != nullptr)
            cells.*column.cell = list.GetItemText(row, column.column);
    return cells;
}

} // namespace

void CBrisktuneDlg::OnWriteAllTags() {
    StoreFieldsInRow(m_currentRow);
    const int rowCount = m_fileList.GetItemCount();
    CBatchProgress progress(m_progress, m_statusEdit, rowCount, "Writing all files...");
    CFailureReports failures(*this);
    // A row that fails is reported, in row order, and the run goes on with the next.
    for (int row = 0; row < rowCount; ++row) {
        progress.SetRowsBegun(row + 1);
        if (!WriteRowTag(row))
            failures.Report("Couldn't write file!");
    }
    const CString done = "Writing all files...done";
    progress.Finish(failures.Count() == 0 ? done
                                          : done + ": " + failures.CountText(rowCount, "written"));
}

// The file work (WriteTagCells) touches no window: the cells are taken before it, and what the
// file holds now comes after it; the handler reports a failed row.
bool CBrisktuneDlg::WriteRowTag(int row) {
    const CRowWrite result =
        WriteTagCells(m_fileList.GetItemText(row, COL_PATH), m_rowFiles.Of(m_fileList, row),
                      CellsOfRow(m_fileList, row));
    m_rowFiles.Set(m_fileList, row, result.snapshot);
    return result.outcome != RowWriteOutcome::Failed;
}
