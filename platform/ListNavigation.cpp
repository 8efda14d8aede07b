#include "platform/ListNavigation.h"

#include <algorithm>

int RowAfterMoveKey(ListMoveKey key, int selected, int rowCount, int pageRows) {
    if (rowCount <= 0)
        return -1;
    const int last = rowCount - 1;
    if (selected < 0 || selected > last)
        return key == ListMoveKey::End ? last : 0;
    // A page keeps one row of the old view in sight, as Page Down does in a text.
    const int page = std::max(1, pageRows - 1);
    switch (key) {
    case ListMoveKey::Up:
        return std::max(0, selected - 1);
    case ListMoveKey::Down:
        return std::min(last, selected + 1);
    case ListMoveKey::PageUp:
        return std::max(0, selected - page);
    case ListMoveKey::PageDown:
        return std::min(last, selected + page);
    case ListMoveKey::Home:
        return 0;
    case ListMoveKey::End:
        return last;
    }
    return selected;
}
