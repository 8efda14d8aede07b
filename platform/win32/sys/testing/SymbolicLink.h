#pragma once
// For tests: symbolic links as Windows makes them (a reparse point of the link's own).

#include <string>

// Makes `link` (UTF-8 path) a symbolic link to `target` (relative to the link's folder, or
// absolute), to a folder or to a file. False when the system made none: Windows without the
// developer mode and without the right to make links, or Wine 8 (which reports success).
bool MakeSymbolicLink(const std::string& link, const std::string& target, bool toFolder);
