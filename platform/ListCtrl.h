#pragma once
// CListCtrl: a list view in report style: rows of text cells under column headers.
//
// Rows are addressed by index from 0. A list with the template style CTL_SORTED inserts each row at
// its place in ascending order of its column-0 text and never re-sorts on its own: SetItemText
// keeps every row at its index, also when it changes column 0 (SortItems restores the order). The
// order is total and consistent: letter case ignored first, then the exact bytes.
//
// Provides: columns, inserting rows, cell texts of any length, item data (a value of the
// program's own for each row, 0 for a new row, which moves with its row), the selected row,
// deleting all rows, finding a row by its exact column-0 text, re-sorting, batches of changes;
// NM_CLICK to the dialog's message map for every mouse click inside the list (on a row or beside
// the rows, after the click has changed the selection; a click beside the rows leaves no row
// selected); LVN_ITEMCHANGED for every key press that selected another row: Up, Down, Page Up,
// Page Down, Home and End move between rows (with no row selected, End selects the last row and
// the others the first), typing the start of a column-0 text goes to its row. A key never leaves
// the list without a selected row. Leaves out: icons, in-place editing, several selected rows,
// other views.

#include "platform/Wnd.h"

class CListCtrl : public CWnd {
public:
    int InsertColumn(int nCol, const char* heading, int nFormat = LVCFMT_LEFT, int nWidth = -1);
    bool SetColumnWidth(int nCol, int cx); // pixels
    int GetColumnWidth(int nCol) const;
    int GetColumnCount() const;
    CString GetColumnHeading(int nCol) const;

    // Inserts a row with this column-0 text and empty other cells; returns its index. A sorted list
    // takes nItem only as a request and places the row by its text.
    int InsertItem(int nItem, const char* text);
    int GetItemCount() const;
    CString GetItemText(int nItem, int nSubItem) const; // "" out of range
    bool SetItemText(int nItem, int nSubItem, const char* text);
    DWORD_PTR GetItemData(int nItem) const; // 0 out of range
    bool SetItemData(int nItem, DWORD_PTR dwData);
    bool DeleteAllItems();

    // GetNextItem(-1, LVNI_SELECTED): the selected row, or -1.
    int GetNextItem(int nItem, int nFlags) const;
    // Selects one row (-1: none), as the program, not as a click: no notification.
    bool SetSelectedItem(int nItem);

    // The row whose column-0 text equals text exactly (bytes, letter case significant), or -1.
    // Takes logarithmic time while the rows stand in their sorted order.
    int FindItem(const char* text) const;
    // Puts the rows back into ascending order of column 0; the selection stays with its row.
    void SortItems();
    // false: rows inserted and cells set from now on reach the screen together when it is turned
    // back on, so that a batch of 100,000 inserts costs the view no work per row. Indexes, texts
    // and FindItem are up to date all the while; the selection stays with its row.
    void SetRedraw(bool bRedraw = true);
};
