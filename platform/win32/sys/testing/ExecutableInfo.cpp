/*
 * Reads back what the running executable carries as resources (a version string, the sizes and the
 * icon of an icon group) and finds which comctl32.dll the process loaded. Both icon functions
 * start from FirstIconGroup, so they speak of the same group. A null module stands for the
 * executable itself in these calls.
 */
#include "platform/win32/sys/testing/ExecutableInfo.h"

#include "platform/win32/sys/Utf16.h"

#include <cstring>
#include <vector>
#include <windows.h>

// After <windows.h>, whose types it uses.
#include <commctrl.h>

std::string OwnVersionString(const char* key) {
    wchar_t path[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(path, &ignored);
    std::vector<char> block(size);
    std::wstring query;
    if (size == 0 || !GetFileVersionInfoW(path, 0, size, block.data()) ||
        !WidenUtf8((std::string("\\StringFileInfo\\040904B0\\") + key).c_str(), query))
        return "<missing>";
    void* value = nullptr;
    UINT length = 0;
    if (!VerQueryValueW(block.data(), query.c_str(), &value, &length))
        return "<missing>";
    // The value points into the block, so it is converted before the block goes. Length 0 is a key
    // that exists with an empty value, unlike a missing key.
    return length == 0 ? std::string() : NarrowUtf16(static_cast<const wchar_t*>(value));
}

std::string CommonControlsPath() {
    // This call makes the executable import comctl32.dll, so the module is loaded when its handle
    // is asked for below.
    InitCommonControls();
    wchar_t path[MAX_PATH] = {};
    GetModuleFileNameW(GetModuleHandleW(L"comctl32.dll"), path, MAX_PATH);
    CharLowerW(path);
    return NarrowUtf16(path);
}

namespace {

BOOL CALLBACK KeepFirstName(HMODULE, LPCWSTR, LPWSTR name, LONG_PTR first) {
    *reinterpret_cast<LPCWSTR*>(first) = name;
    return FALSE; // the first is enough
}

// Names come first, then numbers in ascending order; only numbers are kept here, which the
// program's resources use.
LPCWSTR FirstIconGroup() {
    LPCWSTR first = nullptr;
    EnumResourceNamesW(nullptr, RT_GROUP_ICON, KeepFirstName, reinterpret_cast<LONG_PTR>(&first));
    // A numbered name is the number itself in a pointer's form, so it stays valid after the
    // enumeration; a text name's pointer need not.
    return first != nullptr && IS_INTRESOURCE(first) ? first : nullptr;
}

} // namespace

std::vector<IconSize> FirstIconGroupSizes() {
    const LPCWSTR group = FirstIconGroup();
    HRSRC found = group ? FindResourceW(nullptr, group, RT_GROUP_ICON) : nullptr;
    const auto* bytes =
        found ? static_cast<const unsigned char*>(LockResource(LoadResource(nullptr, found)))
              : nullptr;
    // The group's directory: 2 reserved bytes, its type, its count, then 14 bytes per image,
    // width and height first (0 meaning 256).
    std::vector<IconSize> sizes;
    // The count is little-endian in bytes 4 and 5: 3 and 0 give three images, whose entries start
    // at bytes 6, 20 and 34.
    for (int image = 0; bytes != nullptr && image < bytes[4] + 256 * bytes[5]; ++image) {
        const unsigned char* entry = bytes + 6 + 14 * image;
        sizes.push_back({entry[0] == 0 ? 256 : entry[0], entry[1] == 0 ? 256 : entry[1]});
    }
    return sizes;
}

NativeIcon LoadFirstIconGroup(IconSize size) {
    const LPCWSTR group = FirstIconGroup();
    return group ? LoadImageW(GetModuleHandleW(nullptr), group, IMAGE_ICON, size.width, size.height,
                              LR_DEFAULTCOLOR)
                 : nullptr;
}
