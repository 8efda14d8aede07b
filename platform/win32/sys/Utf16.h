#pragma once
// The program's texts are UTF-8; the wide (W) functions of Windows take UTF-16. These convert at
// that edge and nowhere else. Paths for the file calls go through WidenPath (WidePath.h) instead.

#include <string>

// The UTF-16 form of a UTF-8 text. False, and `wide` empty, when the text is not valid UTF-8: such
// a name cannot exist on Windows, so a call with it must fail instead of naming another file.
bool WidenUtf8(const char* text, std::wstring& wide);
// The same, "" for a text that is not valid UTF-8.
std::wstring Widened(const std::string& text);
// The UTF-8 form of a UTF-16 text; an unpaired surrogate becomes U+FFFD.
std::string NarrowUtf16(const wchar_t* text);
