#pragma once
// The Windows-1252 codec between ID3v1 field bytes and the program's UTF-8 texts.
//
// Every byte value maps to exactly one character, so decoding and encoding again gives the same
// bytes: the five bytes that Windows-1252 leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to
// the control characters U+0081, U+008D, U+008F, U+0090, U+009D.

#include "platform/String.h"

// Zero-terminated field bytes to UTF-8 text.
CString DecodeWindows1252(const char* bytes);
// UTF-8 text to bytes; each character Windows-1252 cannot hold becomes "?", and so does each
// piece of ill-formed UTF-8 (a lone byte, or the well-formed start of a cut-off character).
CString EncodeWindows1252(const CString& utf8);
// Whether the character has a Windows-1252 byte (for filtering what the user types).
bool IsWindows1252Encodable(char32_t codePoint);
