/*
 * Keeps the rows with a folded sort key each, and counts the neighbouring pairs that stand against
 * the order. While that count is 0, also in a list that isn't sorted, Find searches by halves;
 * otherwise it walks. Each change that can add or remove such a pair must keep the count exact, or
 * Find would miss rows that are there. PlaceRow chooses an index and InsertRow uses it; a failed
 * Find leaves its row and place for them, valid until m_changes moves on.
 */
#include "platform/ListRows.h"

#include <algorithm>
#include <numeric>

namespace {

// Lookups out of range return a reference to this, so it has to outlive the call.
const std::string kEmpty;

} // namespace

ListRows::ListRows(bool sorted, FoldCase foldBeyondAscii)
    : m_sorted(sorted), m_foldBeyondAscii(foldBeyondAscii) {}

// ASCII folds here, without a detour through the backend's Unicode tables.
std::string ListRows::Fold(const std::string& text) const {
    // A single byte beyond ASCII sends the whole text to the backend, which must therefore fold A
    // to Z as the loop below does, or the keys of the two kinds of text would not sort together.
    if (!std::all_of(text.begin(), text.end(), [](char c) { return (c & 0x80) == 0; }))
        return m_foldBeyondAscii(text);
    std::string folded = text;
    for (char& c : folded)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return folded;
}

// "Abc" and "abc" share the key "abc", and the bytes then put "Abc" first. Only identical texts
// compare as equal, which lets Find look at a single place.
bool ListRows::Less(const ListRow& a, const ListRow& b) {
    if (a.key != b.key)
        return a.key < b.key;
    return a.cells[0] < b.cells[0];
}

// For the probe "b" in the rows a, b, b, c the lower bound is 1 and the upper 3.
int ListRows::Bound(const ListRow& probe, bool upper) const {
    if (upper)
        return m_rows.PartitionPoint([&probe](const ListRow& row) { return !Less(probe, row); });
    return m_rows.PartitionPoint([&probe](const ListRow& row) { return Less(row, probe); });
}

int ListRows::InsertColumn(int column, const std::string& heading) {
    column = std::clamp(column, 0, ColumnCount());
    ++m_changes;
    m_headings.insert(m_headings.begin() + column, heading);
    for (int index = 0; column > 0 && index < RowCount(); ++index) {
        auto& cells = m_rows.At(index).cells;
        // Rows can hold fewer cells than there are columns; one that ends before this column has
        // nothing to shift, and Cell gives "" for it.
        if (column < static_cast<int>(cells.size()))
            cells.insert(cells.begin() + column, std::string());
    }
    return column;
}

const std::string& ListRows::Heading(int column) const {
    return column >= 0 && column < ColumnCount() ? m_headings[column] : kEmpty;
}

std::unique_ptr<ListRow> ListRows::TakeLastMiss(const std::string& text, int& place) {
    // The row is moved out on success, so one miss serves one insert. The initial count of -1
    // matches no state of the list.
    if (!m_sorted || m_disorder != 0 || m_lastMiss.changes != m_changes || !m_lastMiss.row ||
        m_lastMiss.row->cells[0] != text)
        return nullptr;
    place = m_lastMiss.place;
    return std::move(m_lastMiss.row);
}

ListRows::PlacedRow ListRows::PlaceRow(int requested, const std::string& text) {
    int place = 0;
    if (std::unique_ptr<ListRow> missed = TakeLastMiss(text, place))
        return {std::move(missed), place};
    auto row = std::make_unique<ListRow>(ListRow{Fold(text), {text}});
    // After every row that sorts before or with it, so equal texts keep their arrival order.
    place = m_sorted ? Bound(*row, true) : std::clamp(requested, 0, RowCount());
    return {std::move(row), place};
}

void ListRows::InsertRow(PlacedRow placed) {
    const int index = placed.index;
    ++m_changes;
    // A row placed by its text in rows that stand in order keeps them in order.
    const bool countDisorder = !m_sorted || m_disorder != 0;
    // With "b", "a" in an unsorted list the count is 1. Inserting "c" between them first takes
    // that pair away, then adds the pair "c", "a", so it is 1 again.
    if (countDisorder && index > 0 && index < RowCount() && OutOfOrder(index - 1))
        --m_disorder; // the pair the new row comes between
    m_rows.Insert(index, std::move(placed.row));
    if (countDisorder)
        CountDisorderAround(index, +1);
}

const std::string& ListRows::Cell(int row, int column) const {
    if (row < 0 || row >= RowCount() || column < 0)
        return kEmpty;
    const auto& cells = m_rows.At(row).cells;
    return column < static_cast<int>(cells.size()) ? cells[column] : kEmpty;
}

ListRows::CellChange ListRows::StoreCell(int row, int column, const std::string& text) {
    ListRow& target = m_rows.At(row);
    // All columns at once: reading fills them one after the other.
    if (column >= static_cast<int>(target.cells.size()))
        target.cells.resize(static_cast<std::size_t>(ColumnCount()));
    // SetCell has compared existing cells already; this catches "" set in a cell that the resize
    // has just made.
    if (target.cells[column] == text)
        return CellChange::Unchanged;
    if (column == 0) {
        // The old pairs must be taken off before the text changes, since OutOfOrder judges by the
        // current key and cell; afterwards it would subtract the new pairs.
        ++m_changes;
        // The row keeps its index; only the count of pairs against the order changes.
        CountDisorderAround(row, -1);
        target.key = Fold(text);
        target.cells[0] = text;
        CountDisorderAround(row, +1);
    } else {
        target.cells[column] = text;
    }
    return CellChange::Changed;
}

std::uintptr_t ListRows::ItemData(int row) const {
    return row >= 0 && row < RowCount() ? m_rows.At(row).data : 0;
}

bool ListRows::SetItemData(int row, std::uintptr_t data) {
    if (row < 0 || row >= RowCount())
        return false;
    // Item data plays no part in the order, so m_changes stays and a remembered miss remains
    // usable.
    m_rows.At(row).data = data;
    return true;
}

void ListRows::Clear() {
    // A place remembered from the full list could lie beyond the empty one.
    ++m_changes;
    m_rows.Clear();
    m_disorder = 0;
}

int ListRows::Find(const std::string& text) const {
    if (m_disorder == 0) {
        ListRow probe{Fold(text), {text}};
        // The lower bound gives the first of several equal texts.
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

std::vector<int> ListRows::Sort() {
    std::vector<int> order(static_cast<std::size_t>(RowCount()));
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [this](int a, int b) { return Less(m_rows.At(a), m_rows.At(b)); });
    // order holds the old index for each place, and callers need the inverse: rows c, a, b give
    // order 1, 2, 0 and the result 2, 0, 1.
    std::vector<int> newIndexOf(order.size());
    for (std::size_t place = 0; place < order.size(); ++place)
        newIndexOf[static_cast<std::size_t>(order[place])] = static_cast<int>(place);
    m_rows.Reorder(order);
    m_disorder = 0;
    ++m_changes;
    return newIndexOf;
}

int ListRows::IndexOfRow(const ListRow* row) const {
    // Find stops at the first row with this text; others with the same text may follow, so the
    // walk from there compares addresses.
    const int first = m_disorder == 0 ? std::max(Find(row->cells[0]), 0) : 0;
    for (int candidate = first; candidate < RowCount(); ++candidate)
        if (&m_rows.At(candidate) == row)
            return candidate;
    return 0;
}

bool ListRows::OutOfOrder(int first) const {
    return Less(m_rows.At(first + 1), m_rows.At(first));
}

// A row takes part in at most two pairs, one with each neighbour; the first and last rows have
// only one.
void ListRows::CountDisorderAround(int row, int sign) {
    if (row > 0 && OutOfOrder(row - 1))
        m_disorder += sign;
    if (row + 1 < RowCount() && OutOfOrder(row))
        m_disorder += sign;
}
