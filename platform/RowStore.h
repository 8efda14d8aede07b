#pragma once
// The rows of a list control, addressed by index, in blocks of a few hundred: inserting at any
// place moves at most a block and the start indexes of the blocks behind it, so 100,000 rows
// arriving in any order stay cheap. Private to platform/.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct ListRow {
    std::string key;                // column 0 with letter case folded
    std::vector<std::string> cells; // cells[0] is the column-0 text
    std::uintptr_t data = 0;        // the program's own value for the row
};

class RowStore {
public:
    int Size() const { return m_size; }
    ListRow& At(int index);
    const ListRow& At(int index) const;
    void Insert(int index, std::unique_ptr<ListRow> row); // 0 <= index <= Size()
    // The first index whose row makes before(row) false, for rows where it holds for a leading
    // run only: a binary search over the blocks, then inside one.
    template <class Before> int PartitionPoint(Before before) const;
    void Clear();
    // Puts the rows into the order given: order[place] is the old index of the row for place.
    void Reorder(const std::vector<int>& order);

private:
    // The block holding index, or for index == Size() the last block.
    std::size_t BlockOf(int index) const;
    void SplitIfFull(std::size_t block);
    void RecountStarts(std::size_t fromBlock);

    std::vector<std::vector<std::unique_ptr<ListRow>>> m_blocks;
    std::vector<int> m_starts; // index of the first row of each block
    int m_size = 0;
};

template <class Before> int RowStore::PartitionPoint(Before before) const {
    // The blocks whose first row still comes before; the point lies in the last of them.
    const auto firstRowBefore = [&before](const auto& rows) { return before(*rows.front()); };
    const auto after = std::partition_point(m_blocks.begin(), m_blocks.end(), firstRowBefore);
    if (after == m_blocks.begin())
        return 0;
    const std::size_t block = static_cast<std::size_t>(after - m_blocks.begin()) - 1;
    const auto& rows = m_blocks[block];
    const auto inside = std::partition_point(rows.begin(), rows.end(),
                                             [&before](const auto& row) { return before(*row); });
    return m_starts[block] + static_cast<int>(inside - rows.begin());
}
