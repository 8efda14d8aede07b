// CListCtrl on Windows: the rows, their order and lookup are the layer's (ListRows); the native
// list view is virtual and asks them for the cells it shows, so that 100,000 rows cost it no work.
#include "platform/ListCtrl.h"

#include "platform/DropDownOrder.h"
#include "platform/ListRows.h"
#include "platform/win32/sys/NativeComboBox.h"
#include "platform/win32/sys/NativeListView.h"

namespace {

// The rows of one list, and while a batch is open or changed rows wait to be shown (stale), the
// row that stays selected: the native list shows the rows of before until then.
class ListState final : public NativeListRows {
public:
    explicit ListState(bool sorted) : rows(sorted, FoldNativeCase) {}
    const std::string& CellText(int row, int column) const override {
        return rows.Cell(row, column);
    }
    int RowStartingWith(const std::string& prefix, int start) const override {
        return SearchFromAfter(rows.RowCount(), start - 1, [&](int row) {
            return StartsWithIgnoringCase(rows.Cell(row, 0), prefix);
        });
    }
    int RowTotal() const override { return rows.RowCount(); }
    void ShowStaleRows(NativeWindow list) override;
    bool Deferred() const { return batch || stale; }

    ListRows rows;
    bool batch = false;
    // Rows inserted outside a batch wait to be shown: setting the native count on each insert
    // costs a long list much (under Wine about 7 ms each).
    bool stale = false;
    const ListRow* selectedInBatch = nullptr;
};

ListState* StateOf(HWND list) {
    if (list == nullptr)
        return nullptr;
    if (NativeListRows* rows = NativeListRowsOf(list))
        return static_cast<ListState*>(rows);
    auto* state = new ListState((NativeTraitsOf(list) & CTL_SORTED) != 0);
    AttachNativeListRows(list, state);
    return state;
}

int SelectedRow(HWND list, const ListState& state) {
    if (!state.Deferred())
        return NativeSelectedRow(list);
    return state.selectedInBatch ? state.rows.IndexOfRow(state.selectedInBatch) : -1;
}

const ListRow* SelectedRowItself(HWND list, const ListState& state) {
    const int selected = SelectedRow(list, state);
    return selected >= 0 ? &state.rows.RowAt(selected) : nullptr;
}

// After rows moved: the native list shows them all and the selection stands on its row again.
void ShowRows(HWND list, const ListState& state, const ListRow* selected) {
    SetNativeRowCount(list, state.rows.RowCount());
    SelectNativeRow(list, selected ? state.rows.IndexOfRow(selected) : -1);
}

// Before the rows change outside a batch: they are shown once the list is next used.
void DeferShowingRows(HWND list, ListState& state) {
    if (state.Deferred())
        return;
    state.selectedInBatch = SelectedRowItself(list, state);
    state.stale = true;
    MarkNativeRowCountStale(list);
}

void ListState::ShowStaleRows(NativeWindow list) {
    if (!stale)
        return;
    stale = false;
    ShowRows(static_cast<HWND>(list), *this, selectedInBatch);
    selectedInBatch = nullptr;
}

} // namespace

int CListCtrl::InsertColumn(int nCol, const char* heading, int, int nWidth) {
    ListState* state = StateOf(m_hWnd);
    if (state == nullptr)
        return -1;
    const int column = state->rows.InsertColumn(nCol, heading ? heading : "");
    InsertNativeColumn(m_hWnd, column, state->rows.Heading(column), nWidth);
    return column;
}

bool CListCtrl::SetColumnWidth(int nCol, int cx) {
    const ListState* state = StateOf(m_hWnd);
    return state && nCol >= 0 && nCol < state->rows.ColumnCount() &&
           SetNativeColumnWidth(m_hWnd, nCol, cx);
}

int CListCtrl::GetColumnWidth(int nCol) const {
    const ListState* state = StateOf(m_hWnd);
    if (state == nullptr || nCol < 0 || nCol >= state->rows.ColumnCount())
        return 0;
    return NativeColumnWidth(m_hWnd, nCol);
}

int CListCtrl::GetColumnCount() const {
    const ListState* state = StateOf(m_hWnd);
    return state ? state->rows.ColumnCount() : 0;
}

CString CListCtrl::GetColumnHeading(int nCol) const {
    const ListState* state = StateOf(m_hWnd);
    return state ? CString(state->rows.Heading(nCol)) : CString();
}

int CListCtrl::InsertItem(int nItem, const char* text) {
    ListState* state = StateOf(m_hWnd);
    if (state == nullptr)
        return -1;
    DeferShowingRows(m_hWnd, *state);
    ListRows::PlacedRow placed = state->rows.PlaceRow(nItem, text ? text : "");
    const int index = placed.index;
    state->rows.InsertRow(std::move(placed));
    return index;
}

int CListCtrl::GetItemCount() const {
    const ListState* state = StateOf(m_hWnd);
    return state ? state->rows.RowCount() : 0;
}

CString CListCtrl::GetItemText(int nItem, int nSubItem) const {
    const ListState* state = StateOf(m_hWnd);
    return state ? CString(state->rows.Cell(nItem, nSubItem)) : CString();
}

bool CListCtrl::SetItemText(int nItem, int nSubItem, const char* text) {
    ListState* state = StateOf(m_hWnd);
    if (state == nullptr)
        return false;
    const ListRows::CellChange change = state->rows.SetCell(nItem, nSubItem, text ? text : "");
    if (change == ListRows::CellChange::Changed && !state->Deferred())
        RedrawNativeRow(m_hWnd, nItem);
    return change != ListRows::CellChange::Refused;
}

DWORD_PTR CListCtrl::GetItemData(int nItem) const {
    const ListState* state = StateOf(m_hWnd);
    return state ? state->rows.ItemData(nItem) : 0;
}

bool CListCtrl::SetItemData(int nItem, DWORD_PTR dwData) {
    ListState* state = StateOf(m_hWnd);
    return state && state->rows.SetItemData(nItem, dwData);
}

bool CListCtrl::DeleteAllItems() {
    ListState* state = StateOf(m_hWnd);
    if (state == nullptr)
        return false;
    state->rows.Clear();
    state->selectedInBatch = nullptr;
    if (!state->Deferred())
        ShowRows(m_hWnd, *state, nullptr);
    return true;
}

// One selected row at most: the next selected row after nItem is the selected row, if it is.
int CListCtrl::GetNextItem(int nItem, int nFlags) const {
    const ListState* state = StateOf(m_hWnd);
    if (state == nullptr || (nFlags & LVNI_SELECTED) == 0)
        return -1;
    const int selected = SelectedRow(m_hWnd, *state);
    return selected > nItem ? selected : -1;
}

bool CListCtrl::SetSelectedItem(int nItem) {
    ListState* state = StateOf(m_hWnd);
    if (state == nullptr || nItem < -1 || nItem >= state->rows.RowCount())
        return false;
    if (state->Deferred())
        state->selectedInBatch = nItem >= 0 ? &state->rows.RowAt(nItem) : nullptr;
    else
        SelectNativeRow(m_hWnd, nItem);
    return true;
}

int CListCtrl::FindItem(const char* text) const {
    const ListState* state = StateOf(m_hWnd);
    return state ? state->rows.Find(text ? text : "") : -1;
}

void CListCtrl::SortItems() {
    ListState* state = StateOf(m_hWnd);
    if (state == nullptr)
        return;
    const ListRow* selected = SelectedRowItself(m_hWnd, *state);
    state->rows.Sort();
    if (!state->Deferred())
        ShowRows(m_hWnd, *state, selected);
}

void CListCtrl::SetRedraw(bool bRedraw) {
    ListState* state = StateOf(m_hWnd);
    if (state == nullptr || state->batch != bRedraw)
        return;
    if (!bRedraw) {
        state->selectedInBatch = SelectedRowItself(m_hWnd, *state);
        state->batch = true;
        state->stale = false; // the batch shows them at its end
        SetNativeRedraw(m_hWnd, false);
        return;
    }
    state->batch = false;
    ShowRows(m_hWnd, *state, state->selectedInBatch);
    state->selectedInBatch = nullptr;
    SetNativeRedraw(m_hWnd, true);
}
