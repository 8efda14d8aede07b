/*
 * Carries out the list control's calls on the Qt widget behind its window handle. Each method
 * looks up the ListView anew and hands the work to its model, its header or its selection. When
 * the lookup gives no view, the call does nothing and answers with -1, 0, false or an empty text
 * where it returns a value.
 */
#include "platform/ListCtrl.h"

#include "platform/qt/ListView.h"
#include "platform/qt/QtConvert.h"

#include <QHeaderView>

namespace {

ListView* ViewOf(const CWnd& list) {
    return WidgetOf<ListView>(list.GetSafeHwnd());
}

} // namespace

// The unnamed argument has no effect; headings are left-aligned.
int CListCtrl::InsertColumn(int nCol, const char* heading, int, int nWidth) {
    ListView* view = ViewOf(*this);
    if (view == nullptr)
        return -1;
    // The model clamps the position, so the width goes to the column it returns: with two columns,
    // nCol 9 becomes column 2. A negative width leaves the header's default.
    const int column = view->Model().InsertColumn(nCol, ToQt(heading));
    if (nWidth >= 0)
        view->horizontalHeader()->resizeSection(column, nWidth);
    return column;
}

bool CListCtrl::SetColumnWidth(int nCol, int cx) {
    ListView* view = ViewOf(*this);
    if (view == nullptr || nCol < 0 || nCol >= view->Model().ColumnCount())
        return false;
    view->horizontalHeader()->resizeSection(nCol, cx);
    return true;
}

int CListCtrl::GetColumnWidth(int nCol) const {
    const ListView* view = ViewOf(*this);
    if (view == nullptr || nCol < 0 || nCol >= view->Model().ColumnCount())
        return 0;
    return view->horizontalHeader()->sectionSize(nCol);
}

int CListCtrl::GetColumnCount() const {
    const ListView* view = ViewOf(*this);
    return view ? view->Model().ColumnCount() : 0;
}

CString CListCtrl::GetColumnHeading(int nCol) const {
    const ListView* view = ViewOf(*this);
    return view ? FromQt(view->Model().Heading(nCol)) : CString();
}

// Returns the row where the text landed, which need not be nItem. A null text becomes an empty
// cell, since a std::string must not be built from null.
int CListCtrl::InsertItem(int nItem, const char* text) {
    ListView* view = ViewOf(*this);
    return view ? view->Model().InsertRow(nItem, text ? text : "") : -1;
}

int CListCtrl::GetItemCount() const {
    const ListView* view = ViewOf(*this);
    return view ? view->Model().RowCount() : 0;
}

CString CListCtrl::GetItemText(int nItem, int nSubItem) const {
    const ListView* view = ViewOf(*this);
    return view ? CString(view->Model().Cell(nItem, nSubItem)) : CString();
}

bool CListCtrl::SetItemText(int nItem, int nSubItem, const char* text) {
    ListView* view = ViewOf(*this);
    return view && view->Model().SetCell(nItem, nSubItem, text ? text : "");
}

DWORD_PTR CListCtrl::GetItemData(int nItem) const {
    const ListView* view = ViewOf(*this);
    return view ? view->Model().ItemData(nItem) : 0;
}

bool CListCtrl::SetItemData(int nItem, DWORD_PTR dwData) {
    ListView* view = ViewOf(*this);
    return view && view->Model().SetItemData(nItem, dwData);
}

bool CListCtrl::DeleteAllItems() {
    ListView* view = ViewOf(*this);
    if (view == nullptr)
        return false;
    view->Model().Clear();
    return true;
}

// One selected row at most: the next selected row after nItem is the selected row, if it is.
int CListCtrl::GetNextItem(int nItem, int nFlags) const {
    const ListView* view = ViewOf(*this);
    if (view == nullptr || (nFlags & LVNI_SELECTED) == 0)
        return -1;
    // With row 3 selected, a search from -1 gives 3 and the next one from 3 gives -1, which ends a
    // caller's loop.
    const int selected = view->SelectedRow();
    return selected > nItem ? selected : -1;
}

// -1 clears the selection and succeeds; other rows outside the list are refused.
bool CListCtrl::SetSelectedItem(int nItem) {
    ListView* view = ViewOf(*this);
    return view && view->SelectRow(nItem);
}

int CListCtrl::FindItem(const char* text) const {
    const ListView* view = ViewOf(*this);
    return view ? view->Model().Find(text ? text : "") : -1;
}

void CListCtrl::SortItems() {
    if (ListView* view = ViewOf(*this))
        view->Model().Sort();
}

// Calls do not nest: a second false changes nothing, and one true closes the batch. Until then the
// views do not learn of inserted rows.
void CListCtrl::SetRedraw(bool bRedraw) {
    ListView* view = ViewOf(*this);
    if (view == nullptr)
        return;
    if (bRedraw)
        view->Model().EndBatch();
    else
        view->Model().BeginBatch();
}
