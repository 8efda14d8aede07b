#include "tracklist/Mp3Search.h"

#include "platform/FolderListing.h"

#include <set>
#include <strings.h>
#include <utility>

namespace {

constexpr std::size_t kProgressEvery = 1000; // entries between two progress reports

bool EndsInMp3(const std::string& name) {
    constexpr std::size_t kLength = 4; // ".mp3"
    return name.size() > kLength && strcasecmp(name.c_str() + name.size() - kLength, ".mp3") == 0;
}

class Search {
public:
    explicit Search(const std::function<void(std::size_t)>& onProgress)
        : m_onProgress(onProgress) {}

    void Add(const std::string& path) {
        // Links are followed: a loop is no kind and is left out.
        const FolderEntry::Kind kind = KindOfPath(path);
        if (kind == FolderEntry::Kind::File && IsReadable(path))
            m_files.emplace_back(path);
        else if (kind == FolderEntry::Kind::Folder)
            SearchFolder(path);
    }

    std::vector<CString> TakeFiles() { return std::move(m_files); }

private:
    // Folders waiting are kept in a list, not in the call stack: a tree of any depth is fine.
    void SearchFolder(const std::string& top) {
        std::vector<std::string> waiting;
        if (IsNew(top))
            waiting.push_back(top);
        while (!waiting.empty()) {
            const std::string folder = std::move(waiting.back());
            waiting.pop_back();
            std::vector<FolderEntry> entries;
            ListFolder(folder, entries, [this](std::size_t listed) { Report(listed); });
            for (const FolderEntry& entry : entries) {
                if (entry.name[0] == '.')
                    continue; // hidden: a trash folder, "._" shadow files of other systems
                const std::string path = ChildPath(folder, entry.name);
                if (entry.kind == FolderEntry::Kind::File && EndsInMp3(entry.name))
                    m_files.emplace_back(path);
                else if (entry.kind == FolderEntry::Kind::Folder && !entry.link && IsNew(path))
                    waiting.push_back(path);
            }
            m_entriesSeen += entries.size();
            Report(0);
        }
    }

    // A folder bound into itself (a bind mount) would be searched for ever.
    bool IsNew(const std::string& folder) {
        FileIdentity identity;
        return IdentityOfPath(folder, identity) && m_seen.insert(identity).second;
    }

    void Report(std::size_t listedNow) {
        const std::size_t seen = m_entriesSeen + listedNow;
        if (m_onProgress && seen >= m_nextReport) {
            m_onProgress(seen);
            m_nextReport = seen + kProgressEvery;
        }
    }

    const std::function<void(std::size_t)>& m_onProgress;
    std::vector<CString> m_files;
    std::set<FileIdentity> m_seen;
    std::size_t m_entriesSeen = 0;
    std::size_t m_nextReport = kProgressEvery;
};

} // namespace

std::vector<CString> FindMp3Files(const std::vector<CString>& given,
                                  const std::function<void(std::size_t)>& onProgress) {
    Search search(onProgress);
    for (const CString& path : given)
        search.Add(AbsolutePath(path.Bytes()));
    return search.TakeFiles();
}
