// CBrisktuneDlg: writing the tag values of every row into its file.
#include "app/BrisktuneDlg.h"
#include "app/BrisktuneDlgColumns.h"
#include "tag/TagWrite.h"
#include "tracklist/BatchProgress.h"
#include "tracklist/FailureReports.h"
#include "tracklist/RowBatch.h"

#include <vector>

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
    // A row whose file already holds what its cells show needs no file work, not even a worker's
    // turn: only the other rows go to the batch.
    std::vector<int> rows;
    std::vector<RowTagWrite> writes;
    for (int row = 0; row < rowCount; ++row) {
        RowTagWrite write = TakeRowTagWrite(*this, row);
        if (!TrailerToWrite(write.read, write.cells))
            continue;
        rows.push_back(row);
        writes.push_back(std::move(write));
    }
    // The batch's workers write the files; rows of one file (by the identity read) one after the
    // other, in row order, so the later row sees the earlier one's write. Each outcome comes back
    // here in row order: a failed row is reported, and the run goes on with the next.
    RunRowBatch(
        static_cast<int>(rows.size()), [&](int i) { return writes[i].read.identity; },
        [&](int i) { return std::move(writes[i]); },
        [](const RowTagWrite& write) { return write.Run(); },
        [&](int i, const CRowWrite& result) {
            progress.SetRowsBegun(rows[i] + 1);
            if (!TakeRowWriteResult(*this, rows[i], result))
                failures.Report("Couldn't write file!");
        });
    const CString done = "Writing all files...done";
    progress.Finish(failures.Count() == 0 ? done
                                          : done + ": " + failures.CountText(rowCount, "written"));
}

bool CBrisktuneDlg::WriteRowTag(int row) {
    return TakeRowWriteResult(*this, row, TakeRowTagWrite(*this, row).Run());
}
