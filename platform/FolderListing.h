#pragma once
// The entries of a folder as the file system names them: the exact bytes readdir gives, also
// where they are not valid UTF-8 (on Windows the UTF-8 form of the system's UTF-16 names); and
// what a path names. No window system inside.

#include "platform/DirectorySeparators.h"

#include <compare>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct FolderEntry {
    enum class Kind { File, Folder, Other }; // File: a regular file; Other: a pipe, a device...
    std::string name;                        // without the folder
    Kind kind;
    // A symbolic link (on Windows any reparse point: a link, a junction, a mount point); kind is
    // then what it leads to (Other: nothing).
    bool link = false;
};

// Every entry of the folder but "." and "..", in the order readdir gives them. The kind comes
// from readdir's entry type; only links and entries whose type the file system does not tell are
// looked up, several at once, so that a folder on a slow share costs few round trips. false when
// the folder cannot be read (the entries are then empty). onProgress, when given, hears the
// number of entries read so far every thousand entries.
bool ListFolder(const std::string& folder, std::vector<FolderEntry>& entries,
                const std::function<void(std::size_t)>& onProgress = {});

// The kind of what a path names now, links followed; Other also when nothing is there.
FolderEntry::Kind KindOfPath(const std::string& path);

// What a file or folder is, whichever path leads to it: the device and inode; on Windows the
// volume's serial number and the file index.
struct FileIdentity {
    std::uint64_t volume = 0;
    std::uint64_t index = 0;
    auto operator<=>(const FileIdentity&) const = default;
};
// The identity of what a path names now, links followed; false when nothing is there.
bool IdentityOfPath(const std::string& path, FileIdentity& identity);

// Whether this user may open the file the path names for reading.
bool IsReadable(const std::string& path);

// Whether the path names its place without the working folder: it begins with "/"; on Windows
// with a drive and a separator ("C:\") or with two separators ("\\server\share").
bool IsAbsolutePath(const std::string& path);
// The path as JoinPath makes it, a relative one taken in the working folder.
std::string AbsolutePath(const std::string& path);

// The name in the folder: the two joined by this system's separator, nothing resolved.
inline std::string ChildPath(const std::string& folder, const std::string& name) {
    const bool endsInSeparator =
        !folder.empty() && DIRECTORY_SEPARATORS.find(folder.back()) != std::string_view::npos;
    return endsInSeparator ? folder + name : folder + DIRECTORY_SEPARATORS[0] + name;
}

// The folder joined with a name; an absolute name stands alone. "." and ".." are resolved in
// the text, as a user means them; a trailing "/" goes. The root stays "/" (on Windows "C:\").
std::string JoinPath(const std::string& folder, const std::string& name);

// Whether a name matches a pattern of the open-file dialog's filter ("*.mp3", "*"), letter case
// ignored, as users type extensions in either case.
bool MatchesPattern(const std::string& name, const std::string& pattern);
