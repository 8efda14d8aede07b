#include "platform/DropDownOrder.h"

int SortedItemPlace(int count, const std::function<bool(int)>& sortsBeforeOrWith) {
    int index = 0;
    while (index < count && sortsBeforeOrWith(index))
        ++index;
    return index;
}

int SearchFromAfter(int count, int startAfter, const std::function<bool(int)>& matches) {
    const int start = startAfter >= 0 && startAfter < count ? startAfter + 1 : 0;
    for (int step = 0; step < count; ++step) {
        const int index = (start + step) % count;
        if (matches(index))
            return index;
    }
    return -1;
}
