#pragma once
// The characters that end a folder name in a path of this system: "/" on Linux; "\\" and "/" on
// Windows.

#include <string_view>

#ifdef _WIN32
inline constexpr std::string_view DIRECTORY_SEPARATORS = "\\/";
#else
inline constexpr std::string_view DIRECTORY_SEPARATORS = "/";
#endif
