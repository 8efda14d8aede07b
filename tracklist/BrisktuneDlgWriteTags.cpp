// CBrisktuneDlg: writing the tag values of every row into its file.
#include "app/BrisktuneDlg.h"
#include "app/BrisktuneDlgColumns.h"
#include "tag/TagWrite.h"
#include "tracklist/BatchProgress.h"
#include "tracklist/FailureReports.h"
#include "tracklist/RowBatch.h"

namespace {

CTagCells CellsOfRow(const CListCtrl& list, int row) {
    CTagCells cells;
    for (const ListColumn& column : LIST_COLUMNS)
        if (column.cell != nullptr)
            cells.*column.cell = list.GetItemText(row, column.column);
    return cells;
}

// What writing one row needs from the window side, taken before its file work starts. The file
// work (WriteTagCells) touches no window.
struct RowTagWrite {
    CString path;
    CTrailerSnapshot read;
    CTagCells cells;

    CRowWrite Run() const { return WriteTagCells(path, read, cells); }
};

RowTagWrite TakeRowTagWrite(const CBrisktuneDlg& dlg, int row) {
    return {dlg.m_fileList.GetItemText(row, COL_PATH), dlg.m_rowFiles.Of(dlg.m_fileList, row),
            CellsOfRow(dlg.m_fileList, row)};
}

// What the file holds now goes beside the row's cells. True unless the write failed.
bool TakeRowWriteResult(CBrisktuneDlg& dlg, int row, const CRowWrite& result) {
    dlg.m_rowFiles.Set(dlg.m_fileList, row, result.snapshot);
    return result.outcome != RowWriteOutcome::Failed;
}

} // namespace

void CBrisktuneDlg::OnWriteAllTags() {
    StoreFieldsInRow(m_currentRow);
    const int rowCount = m_fileList.GetItemCount();
    CBatchProgress progress(m_progress, m_statusEdit, rowCount, "Writing all files...");
    CFailureReports failures(*this);
    // The batch's workers write the files; rows of one file (by the identity read) one after the
    // other, in row order, so the later row sees the earlier one's write. Each outcome comes back
    // here in row order: a failed row is reported, and the run goes on with the next. A row whose
    // file already holds what its cells show is not opened (WriteTagCells); when no row needs a
    // write, they are all quick, and the batch does them on this thread without a worker.
    RunRowBatch(
        rowCount, [this](int row) { return m_rowFiles.Of(m_fileList, row).identity; },
        [this](int row) { return TakeRowTagWrite(*this, row); },
        [](const RowTagWrite& write) { return write.Run(); },
        [&](int row, const CRowWrite& result) {
            progress.SetRowsBegun(row + 1);
            if (!TakeRowWriteResult(*this, row, result))
                failures.Report("Couldn't write file!");
        });
    progress.Finish(failures.StatusText("Writing all files...done"));
}

bool CBrisktuneDlg::WriteRowTag(int row) {
    return TakeRowWriteResult(*this, row, TakeRowTagWrite(*this, row).Run());
}
