#pragma once
// The Win32 main()'s hand-over: Windows gives the command line as wide text, which main() turns
// into UTF-8 arguments before AfxWinMain takes them. Private to platform/win32/ and its tests.

#include <string>
#include <vector>

// AfxWinMain for the application object that exists now, given these arguments (UTF-8, the
// program's path first).
int AfxWinMainWithArguments(std::vector<std::string> line);
