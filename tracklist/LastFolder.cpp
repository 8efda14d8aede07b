/*
 * Picks a start folder by testing candidates in turn, and keeps the last used one as the whole
 * content of a small state file, which is tested again when read because the folder may have gone
 * since.
 */
#include "tracklist/LastFolder.h"

#include "platform/FolderListing.h"
#include "platform/StateFiles.h"
#include "platform/UserFolders.h"

namespace {

constexpr std::size_t kLongestPath = 4096; // a longer state file is broken

std::string StateFile() {
    return ChildPath(AfxProgramStateFolder(), "last-folder");
}

// A relative path is refused, as its meaning would change with the working folder.
bool IsFolder(const std::string& path) {
    return IsAbsolutePath(path) && KindOfPath(path) == FolderEntry::Kind::Folder;
}

// The state file's bytes, or "" when it is missing, unreadable or too long to be a path.
std::string ReadState() {
    const std::string bytes = ReadStateFile(StateFile(), kLongestPath);
    // A path cannot contain a zero byte, so such content is treated as nothing remembered.
    return bytes.size() <= kLongestPath && bytes.find('\0') == std::string::npos ? bytes
                                                                                 : std::string();
}

} // namespace

CString DialogStartFolder(const CString& usedThisRun) {
    if (IsFolder(usedThisRun.Bytes()))
        return usedThisRun;
    if (const std::string remembered = ReadState(); IsFolder(remembered))
        return CString(remembered);
    if (const std::string music = AfxUserMusicFolder(); IsFolder(music))
        return CString(music);
    // The last resort is returned without the folder test.
    return CString(AfxHomeFolder());
}

void RememberDialogFolder(const CString& folder) {
    // An empty folder must not replace the remembered one, and an unchanged one needs no write.
    if (folder.IsEmpty() || ReadState() == folder.Bytes())
        return;
    WriteStateFile(StateFile(), folder.Bytes());
}
