#pragma once
// Which file names Windows stores exactly as given. Windows drops a trailing dot or space, takes
// "name:stream" as a part of another file, opens a device for CON, PRN, AUX, NUL, COM1-9 and
// LPT1-9 (with any extension, in any letter case), and refuses < > " | ? * and control characters.
// A rename to such a name would leave the list showing a path that does not exist.

#include <string_view>

// True when `name` (one path component, no separator) names a file under exactly that spelling.
bool IsNameKeptAsGiven(std::string_view name);
