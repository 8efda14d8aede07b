/*
 * Lists a folder in two passes and answers questions about single paths. The first pass reads the
 * names on the calling thread and notes the index of each entry whose kind is still open; the
 * second looks those up by path on several threads and fills them in. JoinPath works on the text
 * alone, while the kind, identity and readability checks ask the file system at the moment of the
 * call, so their answers can go stale.
 */
#include "platform/FolderListing.h"

#include <algorithm>
#include <atomic>
#include <dirent.h>
#include <fnmatch.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

// Lookups in flight at once: a share answers many requests in the time of one.
constexpr std::size_t kLookupThreads = 16;

// A link's own mode would come out as Other here, so LookUp sends links through KindOfPath
// instead.
FolderEntry::Kind KindOfMode(mode_t mode) {
    if (S_ISDIR(mode))
        return FolderEntry::Kind::Folder;
    return S_ISREG(mode) ? FolderEntry::Kind::File : FolderEntry::Kind::Other;
}

// What readdir tells of the kind; false where a lookup must say.
bool KnownKind(unsigned char type, FolderEntry::Kind& kind) {
    switch (type) {
    case DT_REG:
        kind = FolderEntry::Kind::File;
        return true;
    case DT_DIR:
        kind = FolderEntry::Kind::Folder;
        return true;
    case DT_LNK:
    case DT_UNKNOWN:
        return false;
    default:
        kind = FolderEntry::Kind::Other;
        return true;
    }
}

// A link, or an entry whose type readdir did not tell: the kind of what it leads to.
void LookUp(const std::string& path, FolderEntry& entry) {
    struct stat status {};
    // The entry may have vanished since readdir named it; it then stays in the list as Other.
    if (lstat(path.c_str(), &status) != 0) {
        entry.kind = FolderEntry::Kind::Other;
        return;
    }
    // An entry of unknown type may be a link too, and only lstat shows that. A link that leads
    // nowhere ends with link true and kind Other.
    entry.link = S_ISLNK(status.st_mode);
    entry.kind = entry.link ? KindOfPath(path) : KindOfMode(status.st_mode);
}

// Looks up the entries at these indexes, shared out among a few threads.
void LookUpKinds(const std::string& folder, std::vector<FolderEntry>& entries,
                 const std::vector<std::size_t>& unknown) {
    // Each thread draws its next index from this counter, so no entry is looked up twice. The
    // vector keeps its size meanwhile and each thread writes only to the entries it drew, so no
    // lock is needed.
    std::atomic<std::size_t> next{0};
    const auto work = [&] {
        for (std::size_t i = next++; i < unknown.size(); i = next++) {
            LookUp(folder + "/" + entries[unknown[i]].name, entries[unknown[i]]);
        }
    };
    std::vector<std::thread> threads;
    // Counting starts at 1 because the calling thread works too: 3 entries start 2 threads, 100
    // start 15, and none or one starts no thread.
    for (std::size_t t = 1; t < std::min(kLookupThreads, unknown.size()); ++t)
        threads.emplace_back(work);
    work();
    // The threads use this call's locals by reference, so they must end before it returns.
    for (std::thread& thread : threads)
        thread.join();
}

} // namespace

bool ListFolder(const std::string& folder, std::vector<FolderEntry>& entries,
                const std::function<void(std::size_t)>& onProgress) {
    entries.clear();
    DIR* listing = opendir(folder.c_str());
    if (listing == nullptr)
        return false;
    std::vector<std::size_t> unknown;
    while (const dirent* entry = readdir(listing)) {
        const std::string name = entry->d_name;
        if (name == "." || name == "..")
            continue;
        FolderEntry::Kind kind = FolderEntry::Kind::Other;
        // The size before the push is the index this entry is about to get. Indexes stay valid
        // when the vector grows, where pointers would not.
        if (!KnownKind(entry->d_type, kind))
            unknown.push_back(entries.size());
        entries.push_back(FolderEntry{name, kind, entry->d_type == DT_LNK});
        if (onProgress && entries.size() % 1000 == 0)
            onProgress(entries.size());
    }
    closedir(listing);
    LookUpKinds(folder, entries, unknown);
    return true;
}

FolderEntry::Kind KindOfPath(const std::string& path) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0)
        return FolderEntry::Kind::Other;
    return KindOfMode(status.st_mode);
}

bool IdentityOfPath(const std::string& path, FileIdentity& identity) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0)
        return false;
    // Inode numbers repeat from one file system to another, so the device belongs to the identity.
    identity = {status.st_dev, status.st_ino};
    return true;
}

bool IsReadable(const std::string& path) {
    return access(path.c_str(), R_OK) == 0;
}

bool IsAbsolutePath(const std::string& path) {
    return !path.empty() && path[0] == '/';
}

std::string AbsolutePath(const std::string& path) {
    // An absolute path is joined as well, to tidy it: "/a/./b/" becomes "/a/b".
    if (IsAbsolutePath(path))
        return JoinPath("/", path);
    char buffer[4096];
    return JoinPath(getcwd(buffer, sizeof buffer) ? buffer : "/", path);
}

std::string JoinPath(const std::string& folder, const std::string& name) {
    // The result begins with "/" whatever the folder is, so a relative folder must be made
    // absolute first. "/home/a" with "../b/" gives "/home/b".
    const std::string whole = !name.empty() && name[0] == '/' ? name : folder + "/" + name;
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= whole.size()) {
        const std::size_t end = std::min(whole.find('/', start), whole.size());
        const std::string part = whole.substr(start, end - start);
        if (part == "..") {
            // At the root ".." has nothing to remove, so "/.." stays "/".
            if (!parts.empty())
                parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        start = end + 1;
    }
    std::string joined;
    for (const std::string& part : parts)
        joined += "/" + part;
    return joined.empty() ? "/" : joined;
}

bool MatchesPattern(const std::string& name, const std::string& pattern) {
    // Without further flags "*" also matches names that begin with a dot.
    return fnmatch(pattern.c_str(), name.c_str(), FNM_CASEFOLD) == 0;
}
