#pragma once
// CString: the program's one string type. It holds bytes, normally UTF-8 text or a path as the file
// system gives it. Lengths, positions and comparisons are in bytes; comparison is exact
// (case-sensitive, no trimming).
//
// Provides: construction from C strings and byte ranges, length, byte access, comparison,
// concatenation, byte search from either end, sub-strings and printf-style Format.
// Leaves out: wide characters, case folding, resource loading, reference counting.
// No Qt inside: the tag code uses it without the window system.

#include <compare>
#include <cstddef>
#include <cstdio>
#include <string>

// The formats Format takes are those of the C library's vsnprintf: on Windows the C99 one of the
// mingw run-time (__USE_MINGW_ANSI_STDIO), whose format check mingw names itself.
#ifdef __MINGW_PRINTF_FORMAT
#define CSTRING_PRINTF_FORMAT __MINGW_PRINTF_FORMAT
#else
#define CSTRING_PRINTF_FORMAT printf
#endif

class CString {
public:
    CString() = default;
    CString(const char* text); // NOLINT: implicit, as texts are passed everywhere
    CString(const char* bytes, int length);
    explicit CString(std::string bytes) : m_bytes(std::move(bytes)) {}

    int GetLength() const { return static_cast<int>(m_bytes.size()); }
    bool IsEmpty() const { return m_bytes.empty(); }
    void Empty() { m_bytes.clear(); }

    // Byte at a position, 0 <= index < GetLength().
    char GetAt(int index) const { return m_bytes[static_cast<std::size_t>(index)]; }
    char operator[](int index) const { return GetAt(index); }

    // Zero-terminated bytes, valid until the string next changes.
    operator const char*() const { return m_bytes.c_str(); }
    const std::string& Bytes() const { return m_bytes; }

    CString& operator+=(const CString& other);
    CString& operator+=(char byte);
    friend CString operator+(CString left, const CString& right) { return left += right; }
    friend CString operator+(CString left, const char* right) { return left += CString(right); }
    friend CString operator+(const char* left, const CString& right) {
        return CString(left) += right;
    }
    // Without these, text + 'x' would silently become pointer arithmetic on const char*.
    friend CString operator+(CString left, char right) { return left += right; }
    friend CString operator+(char left, const CString& right) { return CString(&left, 1) += right; }

    friend bool operator==(const CString& a, const CString& b) { return a.m_bytes == b.m_bytes; }
    friend bool operator==(const CString& a, const char* b) { return a.m_bytes == b; }
    friend std::strong_ordering operator<=>(const CString& a, const CString& b) {
        return a.m_bytes <=> b.m_bytes;
    }
    friend std::strong_ordering operator<=>(const CString& a, const char* b) {
        return a.m_bytes.compare(b ? b : "") <=> 0;
    }

    // Position of the first (Find) or last (ReverseFind) occurrence of a byte, or -1.
    int Find(char byte, int start = 0) const;
    int ReverseFind(char byte) const;

    // Sub-strings; counts and positions are clamped to the string.
    CString Left(int count) const;
    CString Mid(int first) const;
    CString Mid(int first, int count) const;

    // printf-style formatting into this string; no length limit.
    void Format(const char* format, ...) __attribute__((format(CSTRING_PRINTF_FORMAT, 2, 3)));

private:
    std::string m_bytes;
};
