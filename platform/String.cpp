/*
 * Implements the string's operations on top of std::string, turning its unsigned positions into
 * int, with -1 for not found. Left and the one-argument Mid pass through the two-argument Mid,
 * which does the clamping for all three.
 */
#include "platform/String.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

// A null pointer gives an empty string.
CString::CString(const char* text) : m_bytes(text ? text : "") {}

CString::CString(const char* bytes, int length)
    : m_bytes(bytes, static_cast<std::size_t>(std::max(length, 0))) {}

CString& CString::operator+=(const CString& other) {
    m_bytes += other.m_bytes;
    return *this;
}

CString& CString::operator+=(char byte) {
    m_bytes += byte;
    return *this;
}

int CString::Find(char byte, int start) const {
    if (start < 0 || start >= GetLength())
        return -1;
    const auto pos = m_bytes.find(byte, static_cast<std::size_t>(start));
    return pos == std::string::npos ? -1 : static_cast<int>(pos);
}

int CString::ReverseFind(char byte) const {
    const auto pos = m_bytes.rfind(byte);
    return pos == std::string::npos ? -1 : static_cast<int>(pos);
}

CString CString::Left(int count) const {
    return Mid(0, count);
}

CString CString::Mid(int first) const {
    return Mid(first, GetLength());
}

CString CString::Mid(int first, int count) const {
    // The start is clamped first, so that the room left for the count cannot be negative: Mid(4,
    // 10) of "abcdef" becomes 4 and 2, giving "ef".
    first = std::clamp(first, 0, GetLength());
    count = std::clamp(count, 0, GetLength() - first);
    return CString(
        m_bytes.substr(static_cast<std::size_t>(first), static_cast<std::size_t>(count)));
}

void CString::Format(const char* format, ...) {
    va_list args;
    va_start(args, format);
    // The measuring pass uses up its argument list, so it gets a copy and the writing pass keeps
    // the original.
    va_list copy;
    va_copy(copy, args);
    const int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string result(static_cast<std::size_t>(std::max(length, 0)), '\0');
    // vsnprintf writes the terminator into the string's own spare byte.
    std::vsnprintf(result.data(), result.size() + 1, format, args);
    va_end(args);
    // Replaced only now, so the arguments may point into this string's own bytes.
    m_bytes = std::move(result);
}
