#pragma once
// A file rename that never replaces anything: when the new path already names a file, a folder or
// any other entry, it fails and both stay as they are. There is no check before the rename (which
// another process could outrun); the kernel refuses atomically.
//
// Both functions return true on success; on failure they return false with errno telling why, and
// nothing on disk has changed.

// Renames oldPath to newPath. Uses renameat2 with RENAME_NOREPLACE; where the file system lacks
// that flag, LinkThenUnlinkRename. A new path equal to the old one is success without touching the
// file, as long as the file is there.
bool NoReplaceRename(const char* oldPath, const char* newPath);

// The fallback for file systems without RENAME_NOREPLACE: a hard link under the new name (which
// fails if the name is taken), then the old name removed. If the old name cannot be removed, the
// new link is removed again, so the file never ends up under two names. Fails where the file
// system has no hard links, and for folders.
bool LinkThenUnlinkRename(const char* oldPath, const char* newPath);
