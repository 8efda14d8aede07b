#pragma once
// The program's own small files in the user's state folder (platform/UserFolders.h), read and
// written whole. No window system inside.

#include <cstddef>
#include <string>

// The first bytes of the file, at most longest + 1 of them, so that a longer file shows as one; ""
// when it is missing, cannot be read or is a link (not followed). A pipe is not waited for.
std::string ReadStateFile(const std::string& path, std::size_t longest);

// The file holds `bytes` after it: they are written beside it (path + ".new"), for the user alone,
// and renamed over it, so that a crash or a full disk leaves the old bytes or the new ones, never
// half of them. The folders above it that are missing are made first, for the user alone. False
// when that failed; nothing is left beside the file then.
bool WriteStateFile(const std::string& path, const std::string& bytes);
