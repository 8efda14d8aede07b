/*
 * Turns a resource icon's XPM lines into a native icon on the first request and returns that same
 * one on later requests.
 */
#include "platform/win32/IconImage.h"

#include "platform/Resource.h"
#include "platform/win32/XpmImage.h"

#include <map>

NativeIcon NativeIconOf(HICON icon) {
    static std::map<HICON, NativeIcon> made;
    const auto [entry, added] = made.try_emplace(icon, nullptr);
    if (added && icon != nullptr) {
        const XpmImage image = ParseXpm(icon->xpm);
        entry->second = MakeNativeIcon(image.width, image.height, image.argb);
    }
    return entry->second;
}
