#include "platform/win32/sys/WidePath.h"

#include "platform/win32/sys/Utf16.h"

#include <algorithm>
#include <string_view>
#include <windows.h>

namespace {

constexpr std::wstring_view PREFIXED = L"\\\\?\\";
constexpr std::wstring_view DEVICE = L"\\\\.\\";
constexpr std::wstring_view SHARE = L"\\\\";
constexpr std::wstring_view PREFIXED_SHARE = L"\\\\?\\UNC\\";

bool StartsWith(std::wstring_view text, std::wstring_view start) {
    return text.substr(0, start.size()) == start;
}

// The system's own resolution of a path as the short form would take it: absolute, "\" only,
// "." and ".." resolved, trailing dots and spaces of a name removed. It reads no disk, and it has
// no length limit of its own.
bool FullPath(const std::wstring& path, std::wstring& full) {
    DWORD size = MAX_PATH;
    for (;;) {
        full.resize(size);
        const DWORD length = GetFullPathNameW(path.c_str(), size, full.data(), nullptr);
        if (length == 0)
            return false;
        if (length < size) {
            full.resize(length);
            return true;
        }
        size = length; // the needed size, terminator counted; another thread may change the
                       // current folder between the calls, hence the loop
    }
}

// A "." or ".." still there: three dots lose their last one in the resolution above.
bool HasDotComponent(std::wstring_view path) {
    for (std::size_t start = 0; start < path.size();) {
        const std::size_t end = std::min(path.find(L'\\', start), path.size());
        const std::wstring_view name = path.substr(start, end - start);
        if (name == L"." || name == L"..")
            return true;
        start = end + 1;
    }
    return false;
}

bool Prefixed(const std::wstring& full, std::wstring& wide) {
    if (StartsWith(full, DEVICE) || StartsWith(full, PREFIXED))
        wide = full;
    else if (HasDotComponent(full))
        return false;
    else if (StartsWith(full, SHARE))
        wide = std::wstring(PREFIXED_SHARE) + full.substr(SHARE.size());
    else if (full.size() >= 3 && full[1] == L':' && full[2] == L'\\')
        wide = std::wstring(PREFIXED) + full;
    else
        return false;
    return true;
}

} // namespace

bool WidenPath(const char* path, std::wstring& wide) {
    std::wstring given;
    std::wstring full;
    wide.clear();
    if (!WidenUtf8(path, given) || given.empty())
        return false;
    if (StartsWith(given, PREFIXED)) {
        wide = given;
        return true;
    }
    return FullPath(given, full) && Prefixed(full, wide);
}

std::wstring WidenedPath(const std::string& path) {
    std::wstring wide;
    WidenPath(path.c_str(), wide);
    return wide;
}
