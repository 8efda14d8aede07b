#pragma once
// Where a drop-down list puts a new item, and which item a search for a text finds. The backend
// compares the texts (letter case ignored) and moves the items. No window system inside.

#include <functional>

// The place of a new item in a sorted list of count items: after the leading items for which
// sortsBeforeOrWith(index) holds, so equal texts keep their arrival order. The list being sorted,
// those items lead it; about log2(count) of them are asked.
int SortedItemPlace(int count, const std::function<bool(int)>& sortsBeforeOrWith);

// The first item for which matches(index) holds, searching from the item after startAfter to the
// last, then from the first (startAfter out of range, -1 included: from the first). -1 when none.
int SearchFromAfter(int count, int startAfter, const std::function<bool(int)>& matches);
