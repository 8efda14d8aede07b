/*
 * Converts between UTF-8 and UTF-16 with two system calls each way, the first to measure and the
 * second to fill a string of that size.
 */
#include "platform/win32/sys/Utf16.h"

#include <windows.h>

bool WidenUtf8(const char* text, std::wstring& wide) {
    wide.clear();
    // The length -1 makes the count include the terminator, so even an empty text measures 1 and 0
    // means failure.
    const int units = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text, -1, nullptr, 0);
    if (units <= 0)
        return false;
    wide.resize(static_cast<std::size_t>(units));
    MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text, -1, wide.data(), units);
    wide.pop_back(); // the terminator counted above
    return true;
}

std::string NarrowUtf16(const wchar_t* text) {
    const int bytes = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    if (bytes <= 0)
        return {};
    std::string narrow(static_cast<std::size_t>(bytes), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, narrow.data(), bytes, nullptr, nullptr);
    narrow.pop_back();
    return narrow;
}

std::wstring Widened(const std::string& text) {
    std::wstring wide;
    WidenUtf8(text.c_str(), wide);
    return wide;
}
