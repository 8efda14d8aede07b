#pragma once
// The widget of the file dialog: Qt's own file dialog, which here also takes typed names of files
// that do not exist, several at once when allowed, each as a full path in the folder shown. A
// folder, typed or double-clicked, is entered instead of chosen. Private to platform/.

#include <QFileDialog>
#include <QStringList>

class QAbstractItemView;
class QLineEdit;

class FileDialogWidget : public QFileDialog {
public:
    FileDialogWidget(QWidget* parent, const QString& caption, bool severalFiles);

    const QStringList& ChosenFiles() const { return m_chosen; }

    // Ends the dialog with the chosen names without asking whether they exist.
    void accept() override;

private:
    QStringList TypedFiles() const;
    QStringList SelectedFiles() const;
    void NoteSelectionChange();

    QAbstractItemView* m_view;
    QLineEdit* m_nameField;
    bool m_severalFiles;
    bool m_nameFieldFromSelection = false; // the view's selection, not typing, filled the field
    QStringList m_chosen;
};
