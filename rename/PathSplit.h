#pragma once
// Where a path's folder ends and its file name begins.

#include "platform/String.h"

#include <string_view>

// The characters that end a folder name in a path of this system.
#ifdef _WIN32
inline constexpr std::string_view DIRECTORY_SEPARATORS = "\\/";
#else
inline constexpr std::string_view DIRECTORY_SEPARATORS = "/";
#endif

// Splits after the last directory separator: the folder keeps its separator, the name is the rest.
// Without a separator the folder is "" and the name is the whole path.
void SplitAtLastSeparator(const CString& path, CString& directory, CString& name);
