#pragma once
// A file rename that never replaces anything: when the new path already names a file, a folder or
// any other entry, it fails and both stay as they are. There is no check before the rename (which
// another process could outrun); the kernel or the file system refuses atomically.
//
// All functions return true on success; on failure they return false with errno telling why, and
// nothing on disk has changed.
//
// On Windows (platform/win32/sys/) NoReplaceRename is MoveFileExW without replacing, and a new name
// that Windows would store under another spelling or not as a file (platform/win32/FileNames.h)
// fails with EINVAL.

// Renames oldPath to newPath. Uses renameat2 with RENAME_NOREPLACE; where the file system lacks
// that flag, LinkThenUnlinkRename, and where it has no hard links either, RenameOverReservation.
// A new path equal to the old one is success without touching the file, as long as the file is
// there.
//
// A new name in the same folder that differs from the old one only in letter case, on a folder
// that takes both for one file (FAT, exFAT, NTFS, case-folding ext4), goes through a temporary
// name beside it ("<old name>.~<process>-<try>"): old name to temporary, temporary to new, each
// step never replacing. If the second step fails the file goes back under its old name; only a
// kill between the steps, or another process taking the new name in that moment, can leave it
// under the temporary name.
bool NoReplaceRename(const char* oldPath, const char* newPath);

// The fallback for file systems without RENAME_NOREPLACE: a hard link under the new name (which
// fails if the name is taken), then the old name removed. If the old name cannot be removed, the
// new link is removed again, so the file never ends up under two names. Fails where the file
// system has no hard links, and for folders. A kill between the two steps leaves the file under
// both names.
bool LinkThenUnlinkRename(const char* oldPath, const char* newPath);

// The fallback for file systems with neither RENAME_NOREPLACE nor hard links: the new name is
// reserved as a new empty file (O_CREAT | O_EXCL | O_NOFOLLOW, so a name already taken in any
// form fails), checked to be still that file, and then the file is renamed over it; if any step
// fails the reservation is removed again. A kill between the steps leaves the empty reservation
// beside the untouched file. Nothing else is replaced, except a file that another process puts in
// place of the reservation, after removing it, between the check and the rename: without the flag
// and hard links nothing can rule that moment out. A process that only creates files never gets
// the name.
bool RenameOverReservation(const char* oldPath, const char* newPath);
