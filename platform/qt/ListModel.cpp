#include "platform/qt/ListModel.h"

#include <algorithm>
#include <memory>
#include <numeric>

namespace {

// The key that ignores letter case; ASCII is folded without a detour through QString.
std::string Fold(const std::string& text) {
    if (std::all_of(text.begin(), text.end(), [](char c) { return (c & 0x80) == 0; })) {
        std::string folded = text;
        for (char& c : folded)
            if (c >= 'A' && c <= 'Z')
                c = static_cast<char>(c - 'A' + 'a');
        return folded;
    }
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()))
        .toCaseFolded()
        .toUtf8()
        .toStdString();
}

const std::string kEmpty;

} // namespace

ListModel::ListModel(bool sorted, QObject* parent)
    : QAbstractTableModel(parent), m_sorted(sorted) {}

bool ListModel::Less(const ListRow& a, const ListRow& b) {
    if (a.key != b.key)
        return a.key < b.key;
    return a.cells[0] < b.cells[0];
}

int ListModel::Bound(const ListRow& probe, bool upper) const {
    if (upper)
        return m_rows.PartitionPoint([&probe](const ListRow& row) { return !Less(probe, row); });
    return m_rows.PartitionPoint([&probe](const ListRow& row) { return Less(row, probe); });
}

// The views hear a change at once; an open batch is announced first and opened again after it.
class ListModel::BatchPause {
public:
    explicit BatchPause(ListModel& model) : m_model(model), m_wasOpen(model.m_batch) {
        m_model.EndBatch();
    }
    ~BatchPause() {
        if (m_wasOpen)
            m_model.BeginBatch();
    }
    BatchPause(const BatchPause&) = delete;
    BatchPause& operator=(const BatchPause&) = delete;

private:
    ListModel& m_model;
    bool m_wasOpen;
};

int ListModel::InsertColumn(int column, const QString& heading) {
    const BatchPause announced(*this);
    column = std::clamp(column, 0, ColumnCount());
    beginInsertColumns(QModelIndex(), column, column);
    ++m_changes;
    m_headings.insert(m_headings.begin() + column, heading);
    for (int index = 0; column > 0 && index < RowCount(); ++index) {
        auto& cells = m_rows.At(index).cells;
        if (column < static_cast<int>(cells.size()))
            cells.insert(cells.begin() + column, std::string());
    }
    endInsertColumns();
    return column;
}

QString ListModel::Heading(int column) const {
    return column >= 0 && column < ColumnCount() ? m_headings[column] : QString();
}

std::unique_ptr<ListRow> ListModel::TakeLastMiss(const std::string& text, int& place) {
    if (!m_sorted || m_disorder != 0 || m_lastMiss.changes != m_changes || !m_lastMiss.row ||
        m_lastMiss.row->cells[0] != text)
        return nullptr;
    place = m_lastMiss.place;
    return std::move(m_lastMiss.row);
}

int ListModel::InsertRow(int requested, const std::string& text) {
    int index = 0;
    auto row = TakeLastMiss(text, index);
    if (!row) {
        row = std::make_unique<ListRow>(ListRow{Fold(text), {text}});
        // After every row that sorts before or with it, so equal texts keep their arrival order.
        index = m_sorted ? Bound(*row, true) : std::clamp(requested, 0, RowCount());
    }
    ++m_changes;
    // A row placed by its text in rows that stand in order keeps them in order.
    const bool countDisorder = !m_sorted || m_disorder != 0;
    if (countDisorder && index > 0 && index < RowCount() && OutOfOrder(index - 1))
        --m_disorder; // the pair the new row comes between
    if (!m_batch)
        beginInsertRows(QModelIndex(), index, index);
    m_rows.Insert(index, std::move(row));
    if (!m_batch)
        endInsertRows();
    if (countDisorder)
        CountDisorderAround(index, +1);
    return index;
}

const std::string& ListModel::Cell(int row, int column) const {
    if (row < 0 || row >= RowCount() || column < 0)
        return kEmpty;
    const auto& cells = m_rows.At(row).cells;
    return column < static_cast<int>(cells.size()) ? cells[column] : kEmpty;
}

bool ListModel::SetCell(int row, int column, const std::string& text) {
    if (row < 0 || row >= RowCount() || column < 0 || column >= ColumnCount())
        return false;
    ListRow& target = m_rows.At(row);
    // All columns at once: reading fills them one after the other.
    if (column >= static_cast<int>(target.cells.size()))
        target.cells.resize(static_cast<std::size_t>(ColumnCount()));
    if (target.cells[column] == text)
        return true; // nothing to show anew
    if (column == 0) {
        ++m_changes;
        // The row keeps its index; only the count of pairs against the order changes.
        CountDisorderAround(row, -1);
        target.key = Fold(text);
        target.cells[0] = text;
        CountDisorderAround(row, +1);
    } else {
        target.cells[column] = text;
    }
    if (!m_batch)
        emit dataChanged(index(row, column), index(row, column));
    return true;
}

std::uintptr_t ListModel::ItemData(int row) const {
    return row >= 0 && row < RowCount() ? m_rows.At(row).data : 0;
}

bool ListModel::SetItemData(int row, std::uintptr_t data) {
    if (row < 0 || row >= RowCount())
        return false;
    m_rows.At(row).data = data;
    return true;
}

void ListModel::Clear() {
    const BatchPause announced(*this);
    if (RowCount() == 0)
        return;
    beginRemoveRows(QModelIndex(), 0, RowCount() - 1);
    ++m_changes;
    m_rows.Clear();
    m_disorder = 0;
    endRemoveRows();
}

int ListModel::Find(const std::string& text) const {
    if (m_disorder == 0) {
        ListRow probe{Fold(text), {text}};
        const int place = Bound(probe, false);
        if (place < RowCount() && m_rows.At(place).cells[0] == text)
            return place;
        // No row equals it, so the new row's place after its equals is this place too.
        m_lastMiss = Miss{std::make_unique<ListRow>(std::move(probe)), place, m_changes};
        return -1;
    }
    for (int row = 0; row < RowCount(); ++row)
        if (m_rows.At(row).cells[0] == text)
            return row;
    return -1;
}

void ListModel::Sort() {
    const BatchPause announced(*this);
    std::vector<int> order(static_cast<std::size_t>(RowCount()));
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [this](int a, int b) { return Less(m_rows.At(a), m_rows.At(b)); });
    emit layoutAboutToBeChanged();
    std::vector<int> newIndexOf(order.size());
    for (std::size_t place = 0; place < order.size(); ++place)
        newIndexOf[static_cast<std::size_t>(order[place])] = static_cast<int>(place);
    m_rows.Reorder(order);
    m_disorder = 0;
    ++m_changes;
    // The selection is a set of persistent indexes: it moves with its row.
    const QModelIndexList before = persistentIndexList();
    QModelIndexList after;
    for (const QModelIndex& old : before)
        after.append(index(newIndexOf[static_cast<std::size_t>(old.row())], old.column()));
    changePersistentIndexList(before, after);
    emit layoutChanged();
}

void ListModel::BeginBatch() {
    if (m_batch)
        return;
    m_batch = true;
    m_announced = RowCount();
    m_pinned = persistentIndexList();
    m_pinnedRows.clear();
    for (const QModelIndex& pinned : m_pinned)
        m_pinnedRows.push_back(&m_rows.At(pinned.row()));
}

void ListModel::EndBatch() {
    if (!m_batch)
        return;
    Announce();
    m_batch = false;
}

// The new rows are announced at the end, where no index the views hold moves; then the layout
// change puts every row and persistent index where it now stands.
void ListModel::Announce() {
    if (RowCount() > m_announced) {
        beginInsertRows(QModelIndex(), m_announced, RowCount() - 1);
        m_announced = RowCount();
        endInsertRows();
    }
    emit layoutAboutToBeChanged();
    QModelIndexList moved;
    for (std::size_t i = 0; i < m_pinnedRows.size(); ++i)
        moved.append(
            index(IndexOfRow(m_pinnedRows[i]), m_pinned[static_cast<qsizetype>(i)].column()));
    changePersistentIndexList(m_pinned, moved);
    emit layoutChanged();
}

int ListModel::IndexOfRow(const ListRow* row) const {
    const int first = m_disorder == 0 ? std::max(Find(row->cells[0]), 0) : 0;
    for (int candidate = first; candidate < RowCount(); ++candidate)
        if (&m_rows.At(candidate) == row)
            return candidate;
    return 0;
}

bool ListModel::OutOfOrder(int first) const {
    return Less(m_rows.At(first + 1), m_rows.At(first));
}

void ListModel::CountDisorderAround(int row, int sign) {
    if (row > 0 && OutOfOrder(row - 1))
        m_disorder += sign;
    if (row + 1 < RowCount() && OutOfOrder(row))
        m_disorder += sign;
}

int ListModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid())
        return 0;
    return m_batch ? m_announced : RowCount();
}

int ListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount();
}

QVariant ListModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole)
        return QVariant();
    const std::string& cell = Cell(index.row(), index.column());
    return QString::fromUtf8(cell.data(), static_cast<qsizetype>(cell.size()));
}

QVariant ListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal)
        return QVariant();
    if (role == Qt::DisplayRole)
        return Heading(section);
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
    return QVariant();
}
