#include "platform/win32/sys/testing/SymbolicLink.h"

#include "platform/win32/sys/Utf16.h"
#include "platform/win32/sys/WidePath.h"

#include <windows.h>

bool MakeSymbolicLink(const std::string& link, const std::string& target, bool toFolder) {
    // Without the right to make links, Windows 10 in developer mode makes them with this flag.
    const DWORD flags = SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE |
                        (toFolder ? SYMBOLIC_LINK_FLAG_DIRECTORY : 0);
    const std::wstring path = WidenedPath(link);
    if (!CreateSymbolicLinkW(path.c_str(), Widened(target).c_str(), flags))
        return false;
    // Wine 8 reports success and makes nothing: the link counts once it is there.
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES &&
           (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
}
