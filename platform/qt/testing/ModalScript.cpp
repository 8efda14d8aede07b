// Scripted answers for the modal dialogs that open while a handler runs.
#include "platform/qt/DialogWidget.h"
#include "platform/qt/QtConvert.h"
#include "platform/qt/testing/InputEvents.h"
#include "platform/qt/testing/ModalWatcher.h"
#include "platform/testing/UiDriver.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTest>
#include <algorithm>
#include <deque>
#include <functional>
#include <limits>

namespace UiDriver {

namespace {

constexpr int kListingMs = 60000; // the longest wait for the dialog to list a folder

using ScriptedAnswer = std::function<bool(QWidget*)>;

std::vector<CString> ButtonTexts(const QWidget* dialog) {
    QList<QAbstractButton*> buttons = dialog->findChildren<QAbstractButton*>();
    buttons.removeIf([](const QAbstractButton* button) { return !button->isVisible(); });
    // In the order the user sees them: top to bottom, left to right.
    std::sort(buttons.begin(), buttons.end(), [dialog](const auto* a, const auto* b) {
        const QPoint pa = a->mapTo(dialog, QPoint());
        const QPoint pb = b->mapTo(dialog, QPoint());
        return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
    });
    std::vector<CString> texts;
    for (const QAbstractButton* button : buttons)
        texts.push_back(FromQt(InputEvents::WithoutMnemonics(button->text())));
    return texts;
}

SeenModal Describe(QWidget* dialog) {
    SeenModal seen{SeenModal::Kind::Dialog, FromQt(dialog->windowTitle()), CString(), false, false,
                   ButtonTexts(dialog)};
    if (const auto* box = dynamic_cast<QMessageBox*>(dialog)) {
        seen.kind = SeenModal::Kind::MessageBox;
        seen.text = FromQt(box->text());
        seen.questionIcon = box->icon() == QMessageBox::Question;
        seen.anyIcon = box->icon() != QMessageBox::NoIcon;
    } else if (dynamic_cast<QFileDialog*>(dialog) != nullptr) {
        seen.kind = SeenModal::Kind::FileDialog;
    }
    return seen;
}

QMessageBox::StandardButton ButtonOf(int answer) {
    switch (answer) {
    case IDYES:
        return QMessageBox::Yes;
    case IDNO:
        return QMessageBox::No;
    case IDOK:
        return QMessageBox::Ok;
    default:
        return QMessageBox::NoButton;
    }
}

// Clicks one of the file dialog's own buttons (Open, Cancel).
bool ClickFileDialogButton(QFileDialog* dialog, QDialogButtonBox::StandardButton which) {
    auto* buttons = dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    QPushButton* button = buttons ? buttons->button(which) : nullptr;
    if (button == nullptr || !button->isEnabled())
        return false;
    InputEvents::ClickCentre(button);
    return true;
}

// The names as the dialog's name field takes several of them: each in double quotes.
QString NameFieldText(const std::vector<CString>& paths) {
    if (paths.size() == 1)
        return QFileInfo(ToQt(paths.front())).fileName();
    QStringList names;
    for (const CString& path : paths)
        names.append(QLatin1Char('"') + QFileInfo(ToQt(path)).fileName() + QLatin1Char('"'));
    return names.join(QLatin1Char(' '));
}

bool PickInFileDialog(QWidget* widget, const std::vector<CString>& paths) {
    auto* dialog = dynamic_cast<QFileDialog*>(widget);
    auto* nameField =
        dialog ? dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")) : nullptr;
    if (nameField == nullptr || paths.empty())
        return false;
    dialog->setDirectory(QFileInfo(ToQt(paths.front())).absolutePath());
    // The names go into the name field as a paste would put them; then Open is clicked. The
    // dialog would select every typed name in its view one by one, which takes minutes for a few
    // hundred names, so the field changes quietly; Open checks every name again when clicked.
    nameField->setFocus();
    {
        const QSignalBlocker quiet(nameField);
        nameField->setMaxLength(std::numeric_limits<int>::max()); // thousands of names

        nameField->setText(NameFieldText(paths));
    }
    if (auto* buttons = dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox")))
        if (QPushButton* open = buttons->button(QDialogButtonBox::Open))
            open->setEnabled(true);
    return ClickFileDialogButton(dialog, QDialogButtonBox::Open);
}

// Waits until the dialog's file model has read the folder: it says so, or it already lists every
// entry that its filters let through.
bool WaitUntilListed(QFileDialog* dialog, const QString& folder, bool go) {
    auto* model = dialog->findChild<QFileSystemModel*>();
    if (model == nullptr)
        return false;
    const QString wanted = QDir::cleanPath(folder);
    bool loaded = false;
    const QMetaObject::Connection watch =
        QObject::connect(model, &QFileSystemModel::directoryLoaded, [&](const QString& path) {
            loaded = loaded || QDir::cleanPath(path) == wanted;
        });
    if (go)
        dialog->setDirectory(folder);
    const int entries =
        static_cast<int>(QDir(folder).entryList(model->nameFilters(), model->filter()).size());
    const bool listed = QTest::qWaitFor(
        [&] { return loaded || model->rowCount(model->index(wanted)) >= entries; }, kListingMs);
    QObject::disconnect(watch);
    return listed;
}

bool ShowFolder(QFileDialog* dialog, const QString& folder) {
    return WaitUntilListed(dialog, folder, true);
}

// The file list the dialog shows: its list or its detail view, which share one selection.
QAbstractItemView* ShownFileView(QFileDialog* dialog) {
    for (const char* name : {"listView", "treeView"}) {
        auto* view = dialog->findChild<QAbstractItemView*>(QLatin1String(name));
        if (view != nullptr && view->isVisible())
            return view;
    }
    return nullptr;
}

bool SelectAllInFileDialog(QWidget* widget, const QString& folder) {
    auto* dialog = dynamic_cast<QFileDialog*>(widget);
    if (dialog == nullptr || !ShowFolder(dialog, folder))
        return false;
    QAbstractItemView* view = ShownFileView(dialog);
    if (view == nullptr)
        return false;
    InputEvents::ActivateWindow(dialog);
    view->setFocus(Qt::MouseFocusReason);
    InputEvents::PressKeys(dialog, "Ctrl+A");
    return ClickFileDialogButton(dialog, QDialogButtonBox::Open);
}

bool DoubleClickNamesInFileDialog(QWidget* widget, const QString& folder,
                                  const std::vector<CString>& names) {
    const QPointer<QFileDialog> dialog(dynamic_cast<QFileDialog*>(widget));
    auto* model = dialog ? dialog->findChild<QFileSystemModel*>() : nullptr;
    if (model == nullptr || !ShowFolder(dialog, folder))
        return false;
    QString shown = folder;
    for (const CString& name : names) {
        QAbstractItemView* view = dialog.isNull() ? nullptr : ShownFileView(dialog);
        if (view == nullptr || !dialog->isVisible())
            return false; // ended before the last name
        const QString path = QDir(shown).filePath(ToQt(name));
        const QModelIndex index = model->index(path);
        if (!index.isValid())
            return false;
        // As the window system delivers a double-click: press, release, double-click, release.
        InputEvents::ActivateWindow(view);
        const QPoint centre = view->visualRect(index).center();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
        if (!dialog.isNull() && dialog->isVisible())
            QTest::mouseRelease(view->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
        if (!dialog.isNull() && dialog->isVisible() && model->isDir(index)) {
            shown = path; // entered by the double-click, not by the script
            if (!WaitUntilListed(dialog, shown, false))
                return false;
        }
    }
    return true;
}

bool TypeEntriesInFileDialog(QWidget* widget, const QString& folder,
                             const std::vector<CString>& entries) {
    const QPointer<QFileDialog> dialog(dynamic_cast<QFileDialog*>(widget));
    auto* nameField =
        dialog ? dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")) : nullptr;
    if (nameField == nullptr || !ShowFolder(dialog, folder))
        return false;
    for (const CString& entry : entries) {
        if (dialog.isNull() || !dialog->isVisible())
            return false; // ended before the last entry
        InputEvents::ClickCentre(nameField);
        InputEvents::TypeCharacters(dialog, ToQt(entry));
        InputEvents::PressKeys(dialog, "Return");
    }
    return true;
}

} // namespace

struct ModalScript::Impl : ModalWatcher::Handler {
    std::deque<ScriptedAnswer> answers;
    std::vector<SeenModal> seen;
    int unexpected = 0;
    bool recordedNow = false; // the dialog being handled is in seen already

    bool Answer(QWidget* dialog) override {
        recordedNow = false;
        if (answers.empty())
            return false;
        seen.push_back(Describe(dialog));
        recordedNow = true;
        const auto answer = std::move(answers.front());
        answers.pop_front();
        return answer(dialog);
    }

    void Unexpected(QWidget* dialog) override {
        if (!recordedNow)
            seen.push_back(Describe(dialog));
        recordedNow = false;
        ++unexpected;
    }
};

ModalScript::ModalScript() : m_impl(new Impl) {
    ModalWatcher::PushHandler(m_impl);
}

ModalScript::~ModalScript() {
    ModalWatcher::PopHandler(m_impl);
    delete m_impl;
}

void ModalScript::AnswerMessageBox(int answer) {
    m_impl->answers.push_back([answer](QWidget* widget) {
        auto* box = dynamic_cast<QMessageBox*>(widget);
        QAbstractButton* button = box ? box->button(ButtonOf(answer)) : nullptr;
        if (button == nullptr)
            return false;
        InputEvents::ClickCentre(button);
        return true;
    });
}

void ModalScript::PickFiles(std::vector<CString> paths) {
    m_impl->answers.push_back(
        [paths = std::move(paths)](QWidget* widget) { return PickInFileDialog(widget, paths); });
}

void ModalScript::SelectAllFiles(const char* folder) {
    m_impl->answers.push_back(
        [folder = ToQt(folder)](QWidget* widget) { return SelectAllInFileDialog(widget, folder); });
}

void ModalScript::TypeInFileDialog(const char* folder, std::vector<CString> entries) {
    m_impl->answers.push_back(
        [folder = ToQt(folder), entries = std::move(entries)](QWidget* widget) {
            return TypeEntriesInFileDialog(widget, folder, entries);
        });
}

void ModalScript::DoubleClickInFileDialog(const char* folder, std::vector<CString> names) {
    m_impl->answers.push_back([folder = ToQt(folder), names = std::move(names)](QWidget* widget) {
        return DoubleClickNamesInFileDialog(widget, folder, names);
    });
}

void ModalScript::CancelFileDialog(const char* folder) {
    m_impl->answers.push_back([folder = ToQt(folder)](QWidget* widget) {
        auto* dialog = dynamic_cast<QFileDialog*>(widget);
        return dialog && (folder.isEmpty() || ShowFolder(dialog, folder)) &&
               ClickFileDialogButton(dialog, QDialogButtonBox::Cancel);
    });
}

void ModalScript::PressKeysInDialog(const char* keySequence) {
    m_impl->answers.push_back([keys = CString(keySequence)](QWidget* widget) {
        if (dynamic_cast<DialogWidget*>(widget) == nullptr)
            return false;
        InputEvents::PressKeys(widget, keys);
        return true;
    });
}

void ModalScript::ClickButtonInDialog(const char* buttonText) {
    m_impl->answers.push_back([text = ToQt(buttonText)](QWidget* widget) {
        if (dynamic_cast<DialogWidget*>(widget) == nullptr)
            return false;
        for (QPushButton* button : widget->findChildren<QPushButton*>()) {
            if (button->isVisible() && InputEvents::WithoutMnemonics(button->text()) == text) {
                InputEvents::ClickCentre(button);
                return true;
            }
        }
        return false;
    });
}

void ModalScript::CloseDialog() {
    m_impl->answers.push_back([](QWidget* widget) {
        if (dynamic_cast<DialogWidget*>(widget) == nullptr)
            return false;
        widget->close(); // as the close box asks
        return true;
    });
}

const std::vector<SeenModal>& ModalScript::Seen() const {
    return m_impl->seen;
}

int ModalScript::Pending() const {
    return static_cast<int>(m_impl->answers.size());
}

int ModalScript::Unexpected() const {
    return m_impl->unexpected;
}

} // namespace UiDriver
