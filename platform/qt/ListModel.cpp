/*
 * Puts ListRows behind Qt's model interface: changes go to m_rows and are told to the views at
 * once or, for inserts and cell texts in an open batch, together when it closes. During a batch
 * rowCount stays at the number the views were told, and m_pinnedRows remembers by address which
 * row each persistent index stood for. Column inserts, clearing and sorting cannot wait:
 * BatchPause closes the batch before them and opens a new one after.
 */
#include "platform/qt/ListModel.h"

#include <algorithm>

namespace {

// Qt's Unicode case folding, for texts beyond ASCII.
std::string FoldBeyondAscii(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()))
        .toCaseFolded()
        .toUtf8()
        .toStdString();
}

} // namespace

ListModel::ListModel(bool sorted, QObject* parent)
    : QAbstractTableModel(parent), m_rows(sorted, &FoldBeyondAscii) {}

// The views hear a change at once; an open batch is announced first and opened again after it.
class ListModel::BatchPause {
public:
    // m_wasOpen is read before EndBatch clears m_batch, so the destructor reopens only a batch
    // that was open.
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
    // Needs its name: an unnamed object would be destroyed at once and reopen the batch before the
    // change.
    const BatchPause announced(*this);
    // Qt must be told the real position: with two columns, 9 becomes 2 and -1 becomes 0.
    column = std::clamp(column, 0, ColumnCount());
    beginInsertColumns(QModelIndex(), column, column);
    m_rows.InsertColumn(column, heading.toUtf8().toStdString());
    endInsertColumns();
    return column;
}

QString ListModel::Heading(int column) const {
    const std::string& heading = m_rows.Heading(column);
    return QString::fromUtf8(heading.data(), static_cast<qsizetype>(heading.size()));
}

int ListModel::InsertRow(int requested, const std::string& text) {
    // Qt wants the row's index before the data changes, so finding the place and inserting are two
    // steps. The index is copied out because placed is moved from.
    ListRows::PlacedRow placed = m_rows.PlaceRow(requested, text);
    const int index = placed.index;
    if (!m_batch)
        beginInsertRows(QModelIndex(), index, index);
    m_rows.InsertRow(std::move(placed));
    if (!m_batch)
        endInsertRows();
    return index;
}

bool ListModel::SetCell(int row, int column, const std::string& text) {
    const ListRows::CellChange change = m_rows.SetCell(row, column, text);
    // A text equal to the old one is no change but still a success. In a batch the layoutChanged
    // at its end makes the views draw the new text.
    if (change == ListRows::CellChange::Changed && !m_batch)
        emit dataChanged(index(row, column), index(row, column));
    return change != ListRows::CellChange::Refused;
}

void ListModel::Clear() {
    // An open batch must end first: m_pinnedRows points at the rows about to go, and the views
    // must know all rows before they are removed.
    const BatchPause announced(*this);
    // Without rows the range below would be 0 to -1, which Qt does not allow.
    if (RowCount() == 0)
        return;
    beginRemoveRows(QModelIndex(), 0, RowCount() - 1);
    m_rows.Clear();
    endRemoveRows();
}

void ListModel::Sort() {
    const BatchPause announced(*this);
    // Views may create persistent indexes in answer to this signal, so the list of them is fetched
    // only after it.
    emit layoutAboutToBeChanged();
    const std::vector<int> newIndexOf = m_rows.Sort();
    // The selection is a set of persistent indexes: it moves with its row.
    const QModelIndexList before = persistentIndexList();
    QModelIndexList after;
    // newIndexOf goes from old row to new: when b, a becomes a, b it holds 1, 0, and a selection
    // on b moves from row 0 to row 1.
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
    // Numbers would go stale with the first insert above them. The addresses require that ListRows
    // does not move a row in memory while the batch is open.
    for (const QModelIndex& pinned : m_pinned)
        m_pinnedRows.push_back(&m_rows.RowAt(pinned.row()));
}

void ListModel::EndBatch() {
    if (!m_batch)
        return;
    // m_batch stays set during this call, so that rowCount follows m_announced through each step.
    Announce();
    m_batch = false;
}

// The new rows are announced at the end, where no index the views hold moves; then the layout
// change puts every row and persistent index where it now stands.
void ListModel::Announce() {
    // Say the views know 5 rows and two more went in at 0 and 3: they hear of new rows 5 and 6,
    // then the index held for old row 0 moves to row 1. m_announced rises between begin and end,
    // as Qt expects the count to.
    if (RowCount() > m_announced) {
        beginInsertRows(QModelIndex(), m_announced, RowCount() - 1);
        m_announced = RowCount();
        endInsertRows();
    }
    emit layoutAboutToBeChanged();
    QModelIndexList moved;
    for (std::size_t i = 0; i < m_pinnedRows.size(); ++i)
        moved.append(index(m_rows.IndexOfRow(m_pinnedRows[i]),
                           m_pinned[static_cast<qsizetype>(i)].column()));
    changePersistentIndexList(m_pinned, moved);
    emit layoutChanged();
}

// What the views may know, unlike RowCount, which counts the rows held: 5 against 7 in a batch
// that added two. A table's cells have no children, hence 0 for a valid parent.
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
