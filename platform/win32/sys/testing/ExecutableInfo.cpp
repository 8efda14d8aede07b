#include "platform/win32/sys/testing/ExecutableInfo.h"

#include "platform/win32/sys/Utf16.h"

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
    return length == 0 ? std::string() : NarrowUtf16(static_cast<const wchar_t*>(value));
}

std::string CommonControlsPath() {
    InitCommonControls();
    wchar_t path[MAX_PATH] = {};
    GetModuleFileNameW(GetModuleHandleW(L"comctl32.dll"), path, MAX_PATH);
    CharLowerW(path);
    return NarrowUtf16(path);
}
