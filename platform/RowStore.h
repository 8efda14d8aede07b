#pragma once
// The rows of a list control, addressed by index, in blocks of about a thousand: inserting at any
// place moves at most a block and the start indexes of the blocks behind it, so 100,000 rows
// arriving in any order stay cheap. Private to platform/.

#include <memory>
#include <string>
#include <vector>

struct ListRow {
    std::string key;                // column 0 with letter case folded
    std::vector<std::string> cells; // cells[0] is the column-0 text
};

class RowStore {
public:
    int Size() const { return m_size; }
    ListRow& At(int index);
    const ListRow& At(int index) const;
    void Insert(int index, std::unique_ptr<ListRow> row); // 0 <= index <= Size()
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
