#pragma once
// The widget of the open-file dialog, with a listing of its own: every entry by the bytes the file
// system gives (Qt's file dialog leaves out names that are not UTF-8). A path field, a button to
// the parent folder, the list of the folder (folders first, then the files of the filter in
// force), the name field, the filter choice, Open and Cancel.
//
// Chosen files come back as full paths of bytes. Rows chosen in the list need no lookup: the
// listing knows their kind. A typed name that names an existing entry is that entry; other text
// is a list of quoted names; names need not exist and get no extension. A folder alone, typed,
// chosen or double-clicked, is entered instead of chosen; beside files, folders are left out.
// Private to platform/.

#include "platform/FolderListing.h"

#include <QDialog>
#include <string>
#include <vector>

class FolderModel;
class QComboBox;
class QLineEdit;
class QListView;
class QToolButton;

struct FileFilter {
    QString label;                     // as the filter choice shows it
    std::vector<std::string> patterns; // "*.mp3"; "*" for every file
};

class FileDialogWidget : public QDialog {
public:
    FileDialogWidget(QWidget* parent, const QString& caption, bool severalFiles,
                     const std::vector<FileFilter>& filters);

    // Shows the folder (bytes); false, the folder shown unchanged, when it cannot be read.
    bool SetFolder(const std::string& folder);
    const std::string& Folder() const;
    void SetTypedName(const QString& name);   // as if typed into the name field
    int RowOf(const std::string& name) const; // the list's row of the entry, or -1
    const std::vector<std::string>& ChosenFiles() const { return m_chosen; }

    // Ends the dialog with the chosen names, or enters the folder chosen.
    void accept() override;

private:
    void BuildLayout(const std::vector<FileFilter>& filters);
    // Chosen entries carry their full path as name.
    FolderEntry Resolve(const std::string& typed) const;
    std::vector<FolderEntry> TypedEntries() const;
    std::vector<FolderEntry> SelectedEntries() const;
    void FinishWith(std::vector<FolderEntry> chosen);
    void GoToTypedFolder();
    void NoteSelectionChange();
    void OnDoubleClick(const QModelIndex& index);

    FolderModel* m_model;
    QLineEdit* m_folderField;
    QToolButton* m_upButton;
    QListView* m_view;
    QLineEdit* m_nameField;
    QComboBox* m_typeCombo;
    std::vector<FileFilter> m_filters;
    bool m_severalFiles;
    bool m_nameFieldFromSelection = false; // the list's selection, not typing, filled the field
    std::vector<std::string> m_chosen;
};
