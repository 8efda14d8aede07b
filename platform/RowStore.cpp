/*
 * Finds a row by searching the blocks' start indexes, then indexing inside the block. Insertion,
 * splitting and reordering keep m_starts and m_size in step with the blocks and leave no block
 * empty, since PartitionPoint reads the first row of a block. Rows are held by pointer, so a row's
 * address survives moves between blocks.
 */
#include "platform/RowStore.h"

#include <algorithm>

namespace {

constexpr std::size_t kBlockRows = 256; // a block splits in two when it reaches twice this

} // namespace

std::size_t RowStore::BlockOf(int index) const {
    // With starts 0, 256 and 512, index 300 stops at 512 and steps back to block 1, where its
    // offset is 44. With no blocks there is nothing to step back to, which is why Insert makes the
    // first one beforehand.
    const auto after = std::upper_bound(m_starts.begin(), m_starts.end(), index);
    return static_cast<std::size_t>(after - m_starts.begin()) - 1;
}

ListRow& RowStore::At(int index) {
    const std::size_t block = BlockOf(index);
    return *m_blocks[block][static_cast<std::size_t>(index - m_starts[block])];
}

const ListRow& RowStore::At(int index) const {
    const std::size_t block = BlockOf(index);
    return *m_blocks[block][static_cast<std::size_t>(index - m_starts[block])];
}

void RowStore::Insert(int index, std::unique_ptr<ListRow> row) {
    if (m_blocks.empty()) {
        m_blocks.emplace_back();
        m_starts.push_back(0);
    }
    const std::size_t block = BlockOf(index);
    auto& rows = m_blocks[block];
    rows.insert(rows.begin() + (index - m_starts[block]), std::move(row));
    ++m_size;
    for (std::size_t later = block + 1; later < m_starts.size(); ++later)
        ++m_starts[later];
    SplitIfFull(block);
}

void RowStore::SplitIfFull(std::size_t block) {
    auto& rows = m_blocks[block];
    if (rows.size() < 2 * kBlockRows)
        return;
    std::vector<std::unique_ptr<ListRow>> tail(std::make_move_iterator(rows.begin() + kBlockRows),
                                               std::make_move_iterator(rows.end()));
    rows.resize(kBlockRows);
    m_blocks.insert(m_blocks.begin() + static_cast<std::ptrdiff_t>(block) + 1, std::move(tail));
    // A placeholder: RecountStarts works out this start and those behind it.
    m_starts.insert(m_starts.begin() + static_cast<std::ptrdiff_t>(block) + 1, 0);
    RecountStarts(block);
}

void RowStore::RecountStarts(std::size_t fromBlock) {
    for (std::size_t block = fromBlock + 1; block < m_blocks.size(); ++block)
        m_starts[block] = m_starts[block - 1] + static_cast<int>(m_blocks[block - 1].size());
}

void RowStore::Clear() {
    m_blocks.clear();
    m_starts.clear();
    m_size = 0;
}

void RowStore::Reorder(const std::vector<int>& order) {
    std::vector<std::unique_ptr<ListRow>> all;
    all.reserve(static_cast<std::size_t>(m_size));
    for (auto& rows : m_blocks)
        for (auto& row : rows)
            all.push_back(std::move(row));
    // Clear also zeroes m_size, which then counts the rows placed and gives each new block its
    // start. The order must name each old index exactly once: a repeated one would place a null
    // pointer, an omitted one would lose its row.
    Clear();
    for (const int old : order) {
        if (m_blocks.empty() || m_blocks.back().size() >= kBlockRows) {
            m_starts.push_back(m_size);
            m_blocks.emplace_back();
        }
        m_blocks.back().push_back(std::move(all[static_cast<std::size_t>(old)]));
        ++m_size;
    }
}
