/*
 * Holds one folder's sorted listing in m_entries and shows the views a filtered part of it through
 * m_shown, which maps rows to entries. A new folder or new patterns rebuild the rows inside a
 * model reset, which ends the views' indexes and selection. The filter only hides rows: RowOf
 * searches the rows shown, EntryNamed the whole listing. Its two name indexes are built on demand
 * and dropped by the next successful List.
 */
#include "platform/qt/FolderModel.h"

#include <QApplication>
#include <QStyle>
#include <algorithm>
#include <strings.h>

namespace {

QString Shown(const std::string& name) {
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

// Folders first; then names with ASCII letter case ignored, then their exact bytes, so the order
// is total and needs no decoding of 10,000 names.
bool ListedBefore(const FolderEntry& a, const FolderEntry& b) {
    const bool aFolder = a.kind == FolderEntry::Kind::Folder;
    const bool bFolder = b.kind == FolderEntry::Kind::Folder;
    if (aFolder != bFolder)
        return aFolder;
    // The exact bytes settle a tie: A.txt comes before a.txt, and both before B.txt.
    const int folded = strcasecmp(a.name.c_str(), b.name.c_str());
    return folded != 0 ? folded < 0 : a.name < b.name;
}

} // namespace

FolderModel::FolderModel(QObject* parent)
    : QAbstractListModel(parent),
      m_folderIcon(QApplication::style()->standardIcon(QStyle::SP_DirIcon)),
      m_fileIcon(QApplication::style()->standardIcon(QStyle::SP_FileIcon)) {}

bool FolderModel::List(const std::string& folder) {
    std::vector<FolderEntry> entries;
    if (!ListFolder(folder, entries))
        return false;
    // Hidden entries stay hidden, as in every file dialog; a typed name still reaches them.
    std::erase_if(entries, [](const FolderEntry& entry) { return entry.name[0] == '.'; });
    std::sort(entries.begin(), entries.end(), ListedBefore);
    beginResetModel();
    m_folder = folder;
    m_entries = std::move(entries);
    // Both indexes hold positions in the old m_entries. An empty m_byName is also the sign for
    // IndexNames to build them again.
    m_byName.clear();
    m_byShownText.clear();
    Refilter();
    endResetModel();
    return true;
}

void FolderModel::SetPatterns(std::vector<std::string> patterns) {
    beginResetModel();
    m_patterns = std::move(patterns);
    Refilter();
    endResetModel();
}

// Callers wrap this in a model reset, as any row may change its entry. Walking m_entries in order
// keeps the rows sorted.
void FolderModel::Refilter() {
    m_shown.clear();
    for (std::size_t i = 0; i < m_entries.size(); ++i)
        if (Shows(m_entries[i]))
            m_shown.push_back(i);
}

bool FolderModel::Shows(const FolderEntry& entry) const {
    if (entry.kind == FolderEntry::Kind::Folder)
        return true;
    // With no patterns at all, no file shows, only folders.
    return std::any_of(m_patterns.begin(), m_patterns.end(), [&entry](const std::string& pattern) {
        return MatchesPattern(entry.name, pattern);
    });
}

int FolderModel::RowOf(const std::string& name) const {
    for (std::size_t row = 0; row < m_shown.size(); ++row)
        if (m_entries[m_shown[row]].name == name)
            return static_cast<int>(row);
    return -1;
}

// The pointer leads into m_entries and holds until the next successful List.
const FolderEntry* FolderModel::EntryNamed(const std::string& text) const {
    IndexNames();
    if (const auto named = m_byName.find(text); named != m_byName.end())
        return &m_entries[named->second];
    // -1 stands both for a text that is not there and for one that several names share, so an
    // ambiguous text finds nothing.
    const long long shown = m_byShownText.value(Shown(text), -1);
    return shown >= 0 ? &m_entries[static_cast<std::size_t>(shown)] : nullptr;
}

void FolderModel::IndexNames() const {
    if (!m_byName.empty() || m_entries.empty())
        return;
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        m_byName.emplace(m_entries[i].name, i);
        const QString text = Shown(m_entries[i].name);
        // Names of the single bytes FE and FF both show as one replacement character: the first
        // stores its index, the second turns it into -1, and a third finds the -1 and leaves it
        // so.
        const auto earlier = m_byShownText.constFind(text);
        m_byShownText.insert(text,
                             earlier == m_byShownText.constEnd() ? static_cast<long long>(i) : -1);
    }
}

int FolderModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_shown.size());
}

QVariant FolderModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount())
        return QVariant();
    const FolderEntry& entry = EntryAt(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return Shown(entry.name);
    case Qt::DecorationRole:
        return entry.kind == FolderEntry::Kind::Folder ? m_folderIcon : m_fileIcon;
    default:
        return QVariant();
    }
}
