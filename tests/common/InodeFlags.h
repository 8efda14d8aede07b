#pragma once
// Inode flags for tests that need a file even root cannot change: the immutable flag stops root,
// where permission bits do not.

#include <string>

// Sets or clears inode flags (FS_IMMUTABLE_FL, FS_APPEND_FL) of a file or folder, as chattr does.
// False when the file system does not support them.
bool ChangeInodeFlags(const std::string& path, int set, int clear);
