#include "platform/win32/sys/testing/SymbolicLink.h"

#include "platform/win32/sys/Utf16.h"
#include "platform/win32/sys/WidePath.h"

#include <windows.h>

bool MakeSymbolicLink(const std::string& link, const std::string& target, bool toFolder) {
    // Without the right to make links, Windows 10 in developer mode makes them with this flag.
    const DWORD flags = SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE |
                        (toFolder ? SYMBOLIC_LINK_FLAG_DIRECTORY : 0);
    return CreateSymbolicLinkW(WidenedPath(link).c_str(), Widened(target).c_str(), flags) != 0;
}
