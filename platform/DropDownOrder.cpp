#include "platform/DropDownOrder.h"

// By halving: a native list answers each item's text with messages of its own, and a list of a
// hundred items filled one by one asked for thousands of them.
int SortedItemPlace(int count, const std::function<bool(int)>& sortsBeforeOrWith) {
    int first = 0;
    while (count > 0) {
        const int half = count / 2;
        if (sortsBeforeOrWith(first + half)) {
            first += half + 1;
            count -= half + 1;
        } else {
            count = half;
        }
    }
    return first;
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
