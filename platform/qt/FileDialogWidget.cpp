/*
 * Lets the user pick files from a folder listing. Open, Enter and a double-click end in
 * FinishWith, which takes entries with full paths and either enters a folder, leaves the dialog
 * open or stores the files and closes it; Enter in the path field only changes the folder. Whether
 * accept reads the selected rows or the name field's text hangs on m_nameFieldFromSelection, which
 * selection, typing and folder changes keep up to date. The constructor lists no folder, so the
 * list stays empty until SetFolder succeeds.
 */
#include "platform/qt/FileDialogWidget.h"

#include "platform/TypedNames.h"
#include "platform/qt/FolderModel.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <algorithm>
#include <limits>
#include <sys/stat.h>

namespace {

// For display: bytes that are not UTF-8 become replacement characters, so the text cannot always
// be turned back into the name.
QString Shown(const std::string& bytes) {
    return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

// A label that names its field for the keyboard (its mnemonic) and for screen readers.
QLabel* NameField(QWidget* field, const QString& label, const QString& name, const char* id) {
    auto* text = new QLabel(label);
    text->setBuddy(field);
    field->setAccessibleName(name);
    field->setObjectName(QLatin1String(id));
    return text;
}

bool IsFolder(const FolderEntry& chosen) {
    return chosen.kind == FolderEntry::Kind::Folder;
}

} // namespace

FileDialogWidget::FileDialogWidget(QWidget* parent, const QString& caption, bool severalFiles,
                                   const std::vector<FileFilter>& filters)
    : QDialog(parent), m_model(new FolderModel(this)), m_folderField(new QLineEdit),
      m_upButton(new QToolButton), m_view(new QListView), m_nameField(new QLineEdit),
      m_typeCombo(new QComboBox), m_filters(filters), m_severalFiles(severalFiles) {
    setWindowTitle(caption);
    BuildLayout(filters);
    // The view gets a new selection model together with its model, so this must come before the
    // connection to selectionChanged below.
    m_view->setModel(m_model);
    // One height for every row: 10,000 of them cost no layout work.
    m_view->setUniformItemSizes(true);
    m_view->setSelectionMode(severalFiles ? QAbstractItemView::ExtendedSelection
                                          : QAbstractItemView::SingleSelection);
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_nameField->setMaxLength(std::numeric_limits<int>::max()); // thousands of quoted names
    connect(m_view->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &FileDialogWidget::NoteSelectionChange);
    connect(m_view, &QListView::doubleClicked, this, &FileDialogWidget::OnDoubleClick);
    // textEdited fires for the user's edits but not for setText, so names that NoteSelectionChange
    // writes into the field do not clear the flag it sets.
    connect(m_nameField, &QLineEdit::textEdited, this,
            [this] { m_nameFieldFromSelection = false; });
    connect(m_upButton, &QToolButton::clicked, this,
            [this] { SetFolder(JoinPath(Folder(), "..")); });
    // BuildLayout adds one item per filter in the order of m_filters, so the combo's index is also
    // the filter's; it is -1 when no item is current.
    connect(m_typeCombo, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0 && index < static_cast<int>(m_filters.size()))
            m_model->SetPatterns(m_filters[static_cast<std::size_t>(index)].patterns);
    });
    // The combo took its first item in BuildLayout, before the connection above existed, so the
    // first filter is applied by hand. Without filters the model keeps its own "*".
    if (!m_filters.empty())
        m_model->SetPatterns(m_filters.front().patterns);
    m_nameField->setFocus();
}

void FileDialogWidget::BuildLayout(const std::vector<FileFilter>& filters) {
    for (const FileFilter& filter : filters)
        m_typeCombo->addItem(filter.label);
    m_upButton->setIcon(style()->standardIcon(QStyle::SP_FileDialogToParent));
    m_upButton->setObjectName(QStringLiteral("upButton"));
    m_upButton->setAccessibleName(QStringLiteral("Parent folder"));
    m_upButton->setToolTip(QStringLiteral("Parent folder"));
    m_view->setObjectName(QStringLiteral("listView"));
    m_view->setAccessibleName(QStringLiteral("Files"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Open | QDialogButtonBox::Cancel);
    buttons->setObjectName(QStringLiteral("buttonBox"));
    connect(buttons, &QDialogButtonBox::accepted, this, &FileDialogWidget::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &FileDialogWidget::reject);
    // The grid belongs to the dialog, so addWidget makes the dialog the parent, and thereby the
    // owner, of the fields and labels created without one.
    auto* grid = new QGridLayout(this);
    grid->addWidget(NameField(m_folderField, tr("Look &in:"), tr("Look in"), "folderEdit"), 0, 0);
    grid->addWidget(m_folderField, 0, 1);
    grid->addWidget(m_upButton, 0, 2);
    grid->addWidget(m_view, 1, 0, 1, 3);
    grid->addWidget(NameField(m_nameField, tr("File &name:"), tr("File name"), "fileNameEdit"), 2,
                    0);
    grid->addWidget(m_nameField, 2, 1, 1, 2);
    grid->addWidget(
        NameField(m_typeCombo, tr("Files of &type:"), tr("Files of type"), "fileTypeCombo"), 3, 0);
    grid->addWidget(m_typeCombo, 3, 1, 1, 2);
    grid->addWidget(buttons, 4, 0, 1, 3);
    resize(560, 400);
}

// The listing comes first: when it fails, the path field, the name field and the flag all keep
// their state, and a beep tells the user.
bool FileDialogWidget::SetFolder(const std::string& folder) {
    if (!m_model->List(folder)) {
        QApplication::beep();
        return false;
    }
    // A decoded copy for the eye; further paths are built from Folder(), which keeps the exact
    // bytes.
    m_folderField->setText(Shown(folder));
    // The model's reset drops the selection without a selectionChanged signal, so
    // NoteSelectionChange does not empty the field. Typed text stays.
    if (m_nameFieldFromSelection)
        m_nameField->clear(); // it named rows of the folder left
    m_nameFieldFromSelection = false;
    m_view->scrollToTop();
    return true;
}

const std::string& FileDialogWidget::Folder() const {
    return m_model->Folder();
}

int FileDialogWidget::RowOf(const std::string& name) const {
    return m_model->RowOf(name);
}

// setText emits no textEdited, so the flag has to be cleared here for accept to read the text.
void FileDialogWidget::SetTypedName(const QString& name) {
    m_nameField->setText(name);
    m_nameFieldFromSelection = false;
}

void FileDialogWidget::accept() {
    // Enter in the path field presses the dialog's default button and so arrives here; it must not
    // end the dialog with whatever the name field holds.
    if (m_folderField->hasFocus()) {
        GoToTypedFolder();
        return;
    }
    FinishWith(m_nameFieldFromSelection ? SelectedEntries() : TypedEntries());
}

void FileDialogWidget::FinishWith(std::vector<FolderEntry> chosen) {
    // Several quoted names can be typed even in a dialog for one file; the first one counts.
    if (!m_severalFiles && chosen.size() > 1)
        chosen.resize(1);
    // all_of is true for an empty list, hence the first test. Of several folders the first is
    // entered; a folder with a file beside it falls through, and only the file is chosen.
    if (!chosen.empty() && std::all_of(chosen.begin(), chosen.end(), IsFolder)) {
        if (SetFolder(chosen.front().name))
            m_nameField->clear();
        return;
    }
    std::erase_if(chosen, IsFolder);
    // Only a list that came in empty is empty here, as folders alone returned above. The dialog
    // stays open.
    if (chosen.empty())
        return;
    m_chosen.clear();
    for (FolderEntry& entry : chosen)
        m_chosen.push_back(std::move(entry.name));
    // The base class's accept closes the dialog; this class's own would lead back into FinishWith.
    QDialog::accept();
}

// A name typed for the folder shown: the listing knows its bytes and kind; any other path is
// looked up once.
FolderEntry FileDialogWidget::Resolve(const std::string& typed) const {
    // The path takes the listed name, not the typed text: EntryNamed may have matched a name by
    // how it shows, and then their bytes differ. Hidden entries are not in the listing and go on
    // to the lookup below.
    if (typed.find('/') == std::string::npos)
        if (const FolderEntry* listed = m_model->EntryNamed(typed))
            return FolderEntry{JoinPath(Folder(), listed->name), listed->kind};
    const std::string path = JoinPath(Folder(), typed);
    return FolderEntry{path, KindOfPath(path)};
}

std::vector<FolderEntry> FileDialogWidget::TypedEntries() const {
    // Asks the listing first, which spares a system call. lstat does not follow a symbolic link,
    // so a link whose target is gone still counts as an existing name.
    const auto exists = [this](const std::string& name) {
        struct stat status {};
        return m_model->EntryNamed(name) != nullptr ||
               lstat(JoinPath(Folder(), name).c_str(), &status) == 0;
    };
    std::vector<FolderEntry> entries;
    const QByteArray text = m_nameField->text().toUtf8();
    for (const std::string& name : SplitTypedNames(text.toStdString(), exists))
        entries.push_back(Resolve(name));
    return entries;
}

// Every row selected in the list, top to bottom, with the kind its listing gave.
std::vector<FolderEntry> FileDialogWidget::SelectedEntries() const {
    QModelIndexList rows = m_view->selectionModel()->selectedRows();
    // selectedRows promises no order; model indexes compare by row first.
    std::sort(rows.begin(), rows.end());
    std::vector<FolderEntry> entries;
    for (const QModelIndex& row : rows) {
        const FolderEntry& entry = m_model->EntryAt(row.row());
        entries.push_back(FolderEntry{JoinPath(Folder(), entry.name), entry.kind});
    }
    // A change of filter resets the model and drops the selection, while the name field keeps its
    // names and the flag stays set. The text is then read instead.
    return entries.empty() ? TypedEntries() : entries;
}

void FileDialogWidget::GoToTypedFolder() {
    const QByteArray typed = m_folderField->text().toUtf8();
    // After a failure the field goes back to the folder still listed, so that it does not show a
    // path the list does not belong to.
    if (!SetFolder(JoinPath(Folder(), typed.toStdString())))
        m_folderField->setText(Shown(Folder()));
}

// The selection, made in the list, shows in the name field: the files in quotes when several,
// or the one folder. Typing there takes over again.
void FileDialogWidget::NoteSelectionChange() {
    // While the user is in the name field, a selection change must not overwrite the text there.
    if (m_nameField->hasFocus())
        return;
    QModelIndexList rows = m_view->selectionModel()->selectedRows();
    std::sort(rows.begin(), rows.end());
    QStringList files;
    QString folder;
    // Files a and b give "a" "b" in quotes; a folder and file a give a without quotes; two folders
    // leave the field empty, yet accept still finds them through the selection.
    for (const QModelIndex& row : rows) {
        const FolderEntry& entry = m_model->EntryAt(row.row());
        if (entry.kind != FolderEntry::Kind::Folder)
            files.append(Shown(entry.name));
        else if (rows.size() == 1)
            folder = Shown(entry.name);
    }
    if (files.size() > 1)
        m_nameField->setText(QLatin1Char('"') + files.join(QStringLiteral("\" \"")) +
                             QLatin1Char('"'));
    else
        m_nameField->setText(files.isEmpty() ? folder : files.front());
    m_nameFieldFromSelection = true;
}

void FileDialogWidget::OnDoubleClick(const QModelIndex& index) {
    if (!index.isValid())
        return;
    const FolderEntry& entry = m_model->EntryAt(index.row());
    // Takes the clicked row alone, whatever the name field or the selection holds. The entry is
    // copied before FinishWith runs, since entering a folder replaces the entries that the
    // reference points into.
    FinishWith({FolderEntry{JoinPath(Folder(), entry.name), entry.kind}});
}
