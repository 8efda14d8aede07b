/*
 * Snapshots are appended on a row's first Set and overwritten in place afterwards, so stored
 * indexes hold until Clear.
 */
#include "tracklist/RowFiles.h"

namespace {

const CTrailerSnapshot NEVER_READ{};

} // namespace

const CTrailerSnapshot& CRowFiles::Of(const CListCtrl& list, int row) const {
    const DWORD_PTR data = list.GetItemData(row);
    // The reference may dangle once Set appends and the vector reallocates.
    return data == 0 || data > m_snapshots.size() ? NEVER_READ : m_snapshots[data - 1];
}

void CRowFiles::Set(CListCtrl& list, int row, const CTrailerSnapshot& snapshot) {
    const DWORD_PTR data = list.GetItemData(row);
    if (data != 0 && data <= m_snapshots.size()) {
        m_snapshots[data - 1] = snapshot;
        return;
    }
    m_snapshots.push_back(snapshot);
    list.SetItemData(row, m_snapshots.size());
}

void CRowFiles::Clear() {
    // A surviving row's old index would later reach another row's snapshot.
    m_snapshots.clear();
}
