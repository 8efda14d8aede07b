#pragma once
// CComboBox: a drop-down list (no typing).
//
// A list with the template style CTL_SORTED inserts each item at its place in ascending order,
// letter case ignored. SelectString searches from the item after nStartAfter to the last, then from
// the first, for the first item whose text begins with the given text, letter case ignored; it
// selects that item and returns its index, or returns CB_ERR and leaves the selection unchanged.
//
// Provides: adding items, the selected item, item texts, prefix selection.
// Leaves out: editable combo boxes, owner drawing, item data.

#include "platform/Wnd.h"

class CComboBox : public CWnd {
public:
    int AddString(const char* text); // the new item's index
    int GetCount() const;
    int GetCurSel() const; // -1 when no item is selected
    // -1, or any index out of range, clears the selection; those give CB_ERR, else nSelect.
    int SetCurSel(int nSelect);
    void GetLBText(int nIndex, CString& text) const;
    int SelectString(int nStartAfter, const char* text);
};
