#pragma once
// CRowFiles: what each row of the track list knows its file holds (tag/TrailerSnapshot.h), beside
// the cells, which stay the only store of tag values. It is reached through the row's item data,
// so it moves with its row when the list is sorted or a file renamed.

#include "platform/ListCtrl.h"
#include "tag/TrailerSnapshot.h"

#include <vector>

class CRowFiles {
public:
    // The row's snapshot; Unknown for a row that was never read.
    const CTrailerSnapshot& Of(const CListCtrl& list, int row) const;
    void Set(CListCtrl& list, int row, const CTrailerSnapshot& snapshot);
    // Drops every snapshot; called when the list's rows are deleted.
    void Clear();

private:
    std::vector<CTrailerSnapshot> m_snapshots; // item data n stands for m_snapshots[n - 1]
};
