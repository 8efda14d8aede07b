#pragma once
// The rows of a list control: cells as the program's bytes (UTF-8), rows in the order the program
// sees them, inserted at their sorted place when the list is sorted. The order is total: column 0
// with letter case ignored, then its exact bytes. Private to platform/.

#include "platform/RowStore.h"

#include <QAbstractTableModel>
#include <memory>
#include <string>
#include <vector>

class ListModel : public QAbstractTableModel {
public:
    explicit ListModel(bool sorted, QObject* parent);

    int InsertColumn(int column, const QString& heading);
    QString Heading(int column) const;

    int InsertRow(int requested, const std::string& text);
    int RowCount() const { return m_rows.Size(); }
    int ColumnCount() const { return static_cast<int>(m_headings.size()); }
    const std::string& Cell(int row, int column) const; // "" out of range
    bool SetCell(int row, int column, const std::string& text);
    std::uintptr_t ItemData(int row) const; // 0 out of range
    bool SetItemData(int row, std::uintptr_t data);
    void Clear();
    int Find(const std::string& text) const;
    void Sort();
    // While a batch is open the views hear nothing of the changes; closing it announces them at
    // once: the new rows, then their order, the selection staying with its rows. Many single
    // inserts would each cost the view work in proportion to the rows it holds.
    void BeginBatch();
    void EndBatch();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    static bool Less(const ListRow& a, const ListRow& b);
    // The first row that sorts after probe (upper) or not before it (lower), by binary search.
    int Bound(const ListRow& probe, bool upper) const;
    bool OutOfOrder(int first) const; // rows first and first + 1 stand against the order
    void CountDisorderAround(int row, int sign);
    class BatchPause;
    void Announce(); // tells the views of the open batch
    int IndexOfRow(const ListRow* row) const;

    // The row an unsuccessful Find built for its text, with the place it found: the insert of that
    // text that usually follows (the add handler tests each path first) needs no second search.
    std::unique_ptr<ListRow> TakeLastMiss(const std::string& text, int& place);
    struct Miss {
        std::unique_ptr<ListRow> row;
        int place = 0;
        long long changes = -1;
    };

    bool m_sorted;
    std::vector<QString> m_headings;
    RowStore m_rows;
    // Neighbouring pairs against the order; while 0, Find searches in logarithmic time.
    int m_disorder = 0;
    long long m_changes = 0; // every change of the rows or their column-0 texts
    mutable Miss m_lastMiss;
    bool m_batch = false;
    int m_announced = 0;                      // rows the views know of while a batch is open
    QModelIndexList m_pinned;                 // the views' persistent indexes when it opened
    std::vector<const ListRow*> m_pinnedRows; // the row each of them stood for
};
