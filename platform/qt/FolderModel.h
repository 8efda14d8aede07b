#pragma once
// The rows of the open-file dialog's list: one folder's entries, folders first, then the files
// that match the filter, each by the bytes of its name. A name that is not UTF-8 shows with
// replacement characters. Private to platform/.

#include "platform/FolderListing.h"

#include <QAbstractListModel>
#include <QHash>
#include <QIcon>
#include <string>
#include <unordered_map>
#include <vector>

class FolderModel : public QAbstractListModel {
public:
    explicit FolderModel(QObject* parent);

    // Reads the folder anew; false, the rows unchanged, when it cannot be read.
    bool List(const std::string& folder);
    // Shows only files matching one of the patterns ("*.mp3"); folders always show.
    void SetPatterns(std::vector<std::string> patterns);

    const std::string& Folder() const { return m_folder; }
    const FolderEntry& EntryAt(int row) const { return m_entries[m_shown[row]]; }
    // The row of the entry with exactly this name, or -1.
    int RowOf(const std::string& name) const;
    // The entry whose name is exactly text, else the only one that shows as text; nullptr if none.
    const FolderEntry* EntryNamed(const std::string& text) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    void Refilter();
    bool Shows(const FolderEntry& entry) const;
    void IndexNames() const;

    std::string m_folder;
    std::vector<FolderEntry> m_entries; // sorted: folders first, then by name
    std::vector<std::size_t> m_shown;   // indexes into m_entries of the rows
    std::vector<std::string> m_patterns{"*"};
    // Built on the first lookup by name: the index of each name, and of each shown text (-1 for a
    // text that several names show as).
    mutable std::unordered_map<std::string, std::size_t> m_byName;
    mutable QHash<QString, long long> m_byShownText;
    QIcon m_folderIcon;
    QIcon m_fileIcon;
};
