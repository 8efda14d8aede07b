#pragma once
// The rows of a list control as the program sees them, and finding a row by its column-0 text.
// A sorted list inserts each row at its place in a total order: column 0 with letter case
// ignored, then its exact bytes; equal texts keep their arrival order. A row keeps its index until
// the list is sorted again, even when its column-0 text changes. The backend tells its views of
// the changes. No window system inside. Private to platform/.

#include "platform/RowStore.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class ListRows {
public:
    // Column 0 with letter case folded, for a text that is not all ASCII (ASCII folds here).
    using FoldCase = std::string (*)(const std::string& text);
    ListRows(bool sorted, FoldCase foldBeyondAscii);

    // Inserts a column at its index, clamped to 0..ColumnCount(); gives the index.
    int InsertColumn(int column, const std::string& heading);
    const std::string& Heading(int column) const; // "" out of range
    int ColumnCount() const { return static_cast<int>(m_headings.size()); }

    int RowCount() const { return m_rows.Size(); }
    // A new row with this column-0 text and the index it takes: in a sorted list its place, else
    // requested (clamped). Nothing changes until InsertRow, which must come before any other
    // change, so that a backend can announce the index first.
    struct PlacedRow {
        std::unique_ptr<ListRow> row;
        int index;
    };
    PlacedRow PlaceRow(int requested, const std::string& text);
    void InsertRow(PlacedRow placed);
    const std::string& Cell(int row, int column) const; // "" out of range
    enum class CellChange { Refused, Unchanged, Changed };
    // Refused out of range; Unchanged when the cell held the text already.
    CellChange SetCell(int row, int column, const std::string& text) {
        if (row < 0 || row >= RowCount() || column < 0 || column >= ColumnCount())
            return CellChange::Refused;
        // Inline: a command that sets a column of every row mostly finds the text there already.
        const std::vector<std::string>& cells = m_rows.At(row).cells;
        if (column < static_cast<int>(cells.size()) && cells[column] == text)
            return CellChange::Unchanged;
        return StoreCell(row, column, text);
    }
    std::uintptr_t ItemData(int row) const; // 0 out of range
    bool SetItemData(int row, std::uintptr_t data);
    void Clear();

    // The first row whose column-0 text equals text exactly, or -1. Logarithmic while the rows
    // stand in order; after a change of column 0 put them out of it, a walk over all rows.
    int Find(const std::string& text) const;
    // Puts the rows into the order (stable); gives for each old index the new one.
    std::vector<int> Sort();

    const ListRow& RowAt(int row) const { return m_rows.At(row); } // 0 <= row < RowCount()
    // The index of the row at that address, or 0 when it is gone.
    int IndexOfRow(const ListRow* row) const;

private:
    std::string Fold(const std::string& text) const;
    static bool Less(const ListRow& a, const ListRow& b);
    // The first row that sorts after probe (upper) or not before it (lower), by binary search.
    int Bound(const ListRow& probe, bool upper) const;
    bool OutOfOrder(int first) const; // rows first and first + 1 stand against the order
    void CountDisorderAround(int row, int sign);
    CellChange StoreCell(int row, int column, const std::string& text); // row and column exist

    // The row an unsuccessful Find built for its text, with the place it found: the insert of that
    // text that usually follows (the add handler tests each path first) needs no second search.
    std::unique_ptr<ListRow> TakeLastMiss(const std::string& text, int& place);
    struct Miss {
        std::unique_ptr<ListRow> row;
        int place = 0;
        long long changes = -1;
    };

    bool m_sorted;
    FoldCase m_foldBeyondAscii;
    std::vector<std::string> m_headings;
    RowStore m_rows;
    // Neighbouring pairs against the order; while 0, Find searches in logarithmic time.
    int m_disorder = 0;
    long long m_changes = 0; // every change of the rows or their column-0 texts
    mutable Miss m_lastMiss;
};
