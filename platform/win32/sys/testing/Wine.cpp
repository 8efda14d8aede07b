#include "platform/win32/sys/testing/Wine.h"

#include "platform/win32/sys/Utf16.h"

#include <windows.h>

namespace {

// Wine's ntdll and kernel32 export these; Windows' do not. The address as a function without
// parameters, to be cast to its real type.
using AnyFunction = void (*)();
AnyFunction WineFunction(const wchar_t* module, const char* name) {
    const HMODULE loaded = GetModuleHandleW(module);
    return loaded == nullptr ? nullptr
                             : reinterpret_cast<AnyFunction>(GetProcAddress(loaded, name));
}

} // namespace

bool RunsUnderWine() {
    return WineFunction(L"ntdll.dll", "wine_get_version") != nullptr;
}

std::string WindowsPathOfBuildPath(const std::string& path) {
    using DosFileName = wchar_t*(CDECL*)(const char*);
    const auto dosFileName =
        reinterpret_cast<DosFileName>(WineFunction(L"kernel32.dll", "wine_get_dos_file_name"));
    if (path.empty() || path[0] != '/' || dosFileName == nullptr)
        return path;
    wchar_t* mapped = dosFileName(path.c_str());
    if (mapped == nullptr)
        return path;
    std::string windowsPath = NarrowUtf16(mapped);
    HeapFree(GetProcessHeap(), 0, mapped);
    return windowsPath;
}
