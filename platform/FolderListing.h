#pragma once
// The entries of a folder as the file system names them: the exact bytes readdir gives, also
// where they are not valid UTF-8. No window system inside.

#include <string>
#include <vector>

#include <functional>

struct FolderEntry {
    enum class Kind { File, Folder, Other }; // File: a regular file; Other: a pipe, a device...
    std::string name;                        // without the folder
    Kind kind;
    bool link = false; // a symbolic link; kind is then what it leads to (Other: nothing)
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

// The folder joined with a name; an absolute name stands alone. "." and ".." are resolved in
// the text, as a user means them; a trailing "/" goes. The root stays "/".
std::string JoinPath(const std::string& folder, const std::string& name);

// Whether a name matches a pattern of the open-file dialog's filter ("*.mp3", "*"), letter case
// ignored, as users type extensions in either case.
bool MatchesPattern(const std::string& name, const std::string& pattern);
