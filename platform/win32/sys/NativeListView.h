#pragma once
// A native list view in report style as a virtual list: it holds no rows of its own, but asks the
// rows the layer attached for each cell it shows and for the row that typing the start of a text
// goes to. Plain C++: texts are UTF-8.
//
// The list tells the layer of a mouse click (NM_CLICK, after the selection changed; a click beside
// the rows selects none) and of a key press that selected another row (LVN_ITEMCHANGED, sent by
// the list itself); the native LVN_ITEMCHANGED of every other selection change stays inside.
//
// A cell whose text the list cuts shows its whole text in a tool tip once the mouse rests on it.

#include "platform/win32/sys/NativeDialog.h"

#include <string>

class NativeListRows {
public:
    virtual ~NativeListRows() = default;
    virtual const std::string& CellText(int row, int column) const = 0;
    // The first row from start on, wrapping, whose column-0 text starts with prefix, letter case
    // ignored; -1 for none.
    virtual int RowStartingWith(const std::string& prefix, int start) const = 0;
    virtual int RowTotal() const = 0;
    // Called once the list is next sent or handed any message after MarkNativeRowCountStale, before
    // it handles it: the rows' changes are to be shown now.
    virtual void ShowStaleRows(NativeWindow list) = 0;
};

// Makes the list virtual over rows, which it owns from now on and deletes with the window. Its
// dialog answers the list's questions (a cell's text, the row typing goes to) from them.
void AttachNativeListRows(NativeWindow list, NativeListRows* rows);
// The rows attached to this list, nullptr for none.
NativeListRows* NativeListRowsOf(NativeWindow list);

int InsertNativeColumn(NativeWindow list, int column, const std::string& heading, int width);
bool SetNativeColumnWidth(NativeWindow list, int column, int width);
int NativeColumnWidth(NativeWindow list, int column);
// The number of rows the list shows; the visible rows are painted again.
void SetNativeRowCount(NativeWindow list, int count);
// The rows changed and the list shows them later (ShowStaleRows): before it paints, answers or
// takes input, and at the latest once the messages waiting now are handled.
void MarkNativeRowCountStale(NativeWindow list);
void RedrawNativeRow(NativeWindow list, int row);
int NativeSelectedRow(NativeWindow list);         // -1 for none
void SelectNativeRow(NativeWindow list, int row); // -1: none; the row is scrolled into view
// false: nothing is painted until it is turned on again, then all is.
void SetNativeRedraw(NativeWindow list, bool redraw);

// Letter case folded as the system folds it (to lower case).
std::string FoldNativeCase(const std::string& text);
