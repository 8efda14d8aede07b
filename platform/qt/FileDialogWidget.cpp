#include "platform/qt/FileDialogWidget.h"

#include "platform/TypedNames.h"

#include <QAbstractItemView>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLineEdit>
#include <sys/stat.h>

FileDialogWidget::FileDialogWidget(QWidget* parent, const QString& caption, bool severalFiles)
    : QFileDialog(parent, caption), m_severalFiles(severalFiles) {
    // Qt's own dialog everywhere, so that it looks and behaves alike and tests can drive it.
    setOption(QFileDialog::DontUseNativeDialog);
    // Any name may be typed; the views still select several files when allowed.
    setFileMode(QFileDialog::AnyFile);
    m_view = findChild<QAbstractItemView*>(QStringLiteral("listView"));
    m_nameField = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    for (auto* view : findChildren<QAbstractItemView*>())
        if (view->selectionModel() == m_view->selectionModel())
            view->setSelectionMode(severalFiles ? QAbstractItemView::ExtendedSelection
                                                : QAbstractItemView::SingleSelection);
    connect(m_view->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &FileDialogWidget::NoteSelectionChange);
    connect(m_nameField, &QLineEdit::textEdited, this,
            [this] { m_nameFieldFromSelection = false; });
}

void FileDialogWidget::accept() {
    QStringList chosen = m_nameFieldFromSelection ? SelectedFiles() : TypedFiles();
    if (!m_severalFiles && chosen.size() > 1)
        chosen.erase(chosen.begin() + 1, chosen.end());
    QStringList folders;
    for (const QString& path : chosen)
        if (QFileInfo(path).isDir())
            folders.append(path);
    // A folder alone is entered; beside files, folders are left out.
    if (!folders.isEmpty() && folders.size() == chosen.size()) {
        setDirectory(QFileInfo(folders.front()).canonicalFilePath());
        m_nameField->clear();
        return;
    }
    for (const QString& folder : folders)
        chosen.removeOne(folder);
    if (chosen.isEmpty())
        return;
    m_chosen = chosen;
    QDialog::accept();
}

// The names in the name field resolved against the folder shown. Typed names get no extension
// added.
QStringList FileDialogWidget::TypedFiles() const {
    const QDir folder = directory();
    const auto pathOf = [&folder](const std::string& name) {
        return QDir::cleanPath(folder.absoluteFilePath(QString::fromStdString(name)));
    };
    const auto exists = [&pathOf](const std::string& name) {
        struct stat status;
        return lstat(pathOf(name).toStdString().c_str(), &status) == 0;
    };
    QStringList paths;
    for (const std::string& name : SplitTypedNames(m_nameField->text().toStdString(), exists))
        paths.append(pathOf(name));
    return paths;
}

// Every row selected in the view, which may be more than the name field can hold.
QStringList FileDialogWidget::SelectedFiles() const {
    QStringList paths;
    for (const QModelIndex& index : m_view->selectionModel()->selectedRows())
        paths.append(index.data(QFileSystemModel::FilePathRole).toString());
    return paths.isEmpty() ? TypedFiles() : paths;
}

// Qt's dialog copies a selection made in the view into the name field unless the field has the
// focus, that is, unless the selection follows typing.
void FileDialogWidget::NoteSelectionChange() {
    if (!m_nameField->hasFocus())
        m_nameFieldFromSelection = true;
}
