#pragma once
// The one conversion from the program's UTF-8 paths to the form every file call of the backend
// takes (CreateFileW, MoveFileExW, GetFileAttributesW, FindFirstFileExW, ...). Ordinary paths
// stop at 260 characters; the \\?\ form reaches about 32,767, but the system no longer resolves
// anything in it, so the resolution the short form would get happens here first.

#include <string>

// The \\?\ form of a UTF-8 path, naming what the path names without the prefix:
//   C:\Music\a.mp3             -> \\?\C:\Music\a.mp3
//   \\server\share\a.mp3       -> \\?\UNC\server\share\a.mp3
//   C:/Music/./x/../a.mp3      -> \\?\C:\Music\a.mp3   ("/" made "\", "." and ".." resolved)
//   a.mp3, \a.mp3, C:a.mp3     -> made absolute first, from the current folder (of that drive)
// A path already in the \\?\ form is taken as it is; a device (\\.\pipe\x, and "NUL" or
// "CON.mp3", which the system takes for devices) keeps its \\.\ form.
// False, and `wide` empty, for a path that is not valid UTF-8, is empty, or whose resolution leaves
// a "." or ".." the \\?\ form would pass to the file system as a name.
bool WidenPath(const char* path, std::wstring& wide);
// The same, "" when the path is refused: a file call given it fails.
std::wstring WidenedPath(const std::string& path);
