#pragma once
// The rows of a list control (ListRows: their order and lookup) as a Qt model: cells as the
// program's bytes (UTF-8), shown to the views. Private to platform/.

#include "platform/ListRows.h"

#include <QAbstractTableModel>
#include <string>
#include <vector>

class ListModel : public QAbstractTableModel {
public:
    explicit ListModel(bool sorted, QObject* parent);

    int InsertColumn(int column, const QString& heading);
    QString Heading(int column) const;

    int InsertRow(int requested, const std::string& text);
    int RowCount() const { return m_rows.RowCount(); }
    int ColumnCount() const { return m_rows.ColumnCount(); }
    const std::string& Cell(int row, int column) const { return m_rows.Cell(row, column); }
    bool SetCell(int row, int column, const std::string& text);
    std::uintptr_t ItemData(int row) const { return m_rows.ItemData(row); }
    bool SetItemData(int row, std::uintptr_t data) { return m_rows.SetItemData(row, data); }
    void Clear();
    int Find(const std::string& text) const { return m_rows.Find(text); }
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
    class BatchPause;
    void Announce(); // tells the views of the open batch

    ListRows m_rows;
    bool m_batch = false;
    int m_announced = 0;                      // rows the views know of while a batch is open
    QModelIndexList m_pinned;                 // the views' persistent indexes when it opened
    std::vector<const ListRow*> m_pinnedRows; // the row each of them stood for
};
