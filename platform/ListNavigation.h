#pragma once
// Which row a key moves the selection of a list to: the list's keyboard rule, without a window.
// A key that moves the selection does what a click on the row it reaches does.

// The keys that move the selection between rows.
enum class ListMoveKey { Up, Down, PageUp, PageDown, Home, End };

// The row the key selects in a list of rowCount rows, of which pageRows fit into the view at once
// (at least 1 is assumed). selected is the selected row, or -1 for none: then End goes to the last
// row and every other key to the first, so the first Down after the list got the focus shows the
// first row. Moves stop at the first and the last row. -1 only for an empty list.
int RowAfterMoveKey(ListMoveKey key, int selected, int rowCount, int pageRows);
