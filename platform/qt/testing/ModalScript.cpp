// Scripted answers for the modal dialogs that open while a handler runs.
#include "platform/qt/DialogWidget.h"
#include "platform/qt/FileDialogWidget.h"
#include "platform/qt/QtConvert.h"
#include "platform/qt/testing/InputEvents.h"
#include "platform/qt/testing/ModalWatcher.h"
#include "platform/testing/ScriptedAnswers.h"
#include "platform/testing/UiDriver.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <algorithm>
#include <functional>

namespace UiDriver {

namespace {

// Collects the button captions a user could read, with mnemonic marks taken out so that a test can
// compare plain text.
std::vector<CString> ButtonTexts(const QWidget* dialog) {
    QList<QAbstractButton*> buttons = dialog->findChildren<QAbstractButton*>();
    // Hidden buttons are dropped before the sort, so a button the dialog keeps but does not show
    // is not reported.
    buttons.removeIf([](const QAbstractButton* button) { return !button->isVisible(); });
    // In the order the user sees them: top to bottom, left to right.
    std::sort(buttons.begin(), buttons.end(), [dialog](const auto* a, const auto* b) {
        // Buttons may sit in different parent widgets, so positions are compared in the dialog's
        // own coordinates.
        const QPoint pa = a->mapTo(dialog, QPoint());
        const QPoint pb = b->mapTo(dialog, QPoint());
        // Rows come first, then columns: buttons at (90,10), (50,40) and (10,40) come out as
        // (90,10), (10,40), (50,40).
        return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
    });
    std::vector<CString> texts;
    for (const QAbstractButton* button : buttons)
        texts.push_back(FromQt(InputEvents::WithoutMnemonics(button->text())));
    return texts;
}

// An icon and a close button take about two lines' height each in a title bar, at any font size.
bool CaptionFits(const QWidget* box) {
    // The title bar's real font is not asked for; the application font in bold stands in for it.
    QFont titleFont = QApplication::font();
    titleFont.setBold(true);
    const QFontMetrics metrics(titleFont);
    // For a caption 120 pixels wide and a line height of 16, the box must be at least 120 + 64 =
    // 184 pixels wide.
    return box->width() >= metrics.horizontalAdvance(box->windowTitle()) + 4 * metrics.height();
}

// Word wrap breaks lines only between words and at zero-width spaces: a wider word is cut.
bool TextFits(const QMessageBox* box) {
    // Qt gives the text label of a message box this object name. If it is not found, the text
    // counts as not fitting.
    const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    if (label == nullptr)
        return false;
    const QFontMetrics metrics(label->font());
    // Splits where the label may wrap, so "ab", a zero-width space and "cd ef" give the three
    // words ab, cd and ef.
    const QStringList words = label->text().split(
        QRegularExpression(QStringLiteral("[\\s\\x{200B}]+")), Qt::SkipEmptyParts);
    for (const QString& word : words)
        if (metrics.horizontalAdvance(word) > label->contentsRect().width())
            return false;
    // With every word narrow enough, the wrapped text must also fit in height at the label's
    // present width.
    return label->isVisible() && label->height() >= label->heightForWidth(label->width());
}

// Takes a snapshot of a dialog for Seen(). It starts as a plain dialog with caption and buttons;
// message boxes and file dialogs then fill in what applies to them. The initialiser goes by
// position, so it must follow the order of SeenModal's fields.
SeenModal Describe(QWidget* dialog) {
    SeenModal seen{SeenModal::Kind::Dialog,
                   FromQt(dialog->windowTitle()),
                   CString(),
                   false,
                   false,
                   ButtonTexts(dialog),
                   CString()};
    if (const auto* box = dynamic_cast<QMessageBox*>(dialog)) {
        seen.kind = SeenModal::Kind::MessageBox;
        seen.text = FromQt(QString(box->text()).remove(QChar(0x200B))); // breaks nobody sees
        seen.questionIcon = box->icon() == QMessageBox::Question;
        seen.anyIcon = box->icon() != QMessageBox::NoIcon;
        seen.wholeCaptionFits = CaptionFits(box);
        seen.wholeTextFits = TextFits(box);
    } else if (const auto* files = dynamic_cast<FileDialogWidget*>(dialog)) {
        seen.kind = SeenModal::Kind::FileDialog;
        seen.folder = CString(files->Folder());
    }
    return seen;
}

// Answers without a case give NoButton, for which a message box has no button, so the scripted
// answer fails. IDNOMOREBOXES also ends here, and AnswerMessageBox looks up its button separately.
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

// The one button of a box that is not a standard button (the one beside OK), or nullptr.
QAbstractButton* NonStandardButton(const QMessageBox* box) {
    for (QAbstractButton* button : box->buttons())
        if (box->standardButton(button) == QMessageBox::NoButton)
            return button;
    return nullptr;
}

// Clicks one of the file dialog's own buttons (Open, Cancel).
bool ClickFileDialogButton(FileDialogWidget* dialog, QDialogButtonBox::StandardButton which) {
    auto* buttons = dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    QPushButton* button = buttons ? buttons->button(which) : nullptr;
    // A disabled button would swallow the click and leave the dialog open, so it is reported as a
    // failure instead.
    if (button == nullptr || !button->isEnabled())
        return false;
    InputEvents::ClickCentre(button);
    return true;
}

// With no slash, rfind gives npos, and npos + 1 wraps to 0, so a bare name comes back whole.
std::string NameOf(const CString& path) {
    const std::string& bytes = path.Bytes();
    return bytes.substr(bytes.rfind('/') + 1);
}

// "/tmp/a.txt" gives "/tmp". A slash at position 0 needs its own case: "/a.txt" would otherwise
// give an empty folder and not "/". The path must contain a slash.
std::string FolderOf(const CString& path) {
    const std::string& bytes = path.Bytes();
    const std::size_t slash = bytes.rfind('/');
    return slash == 0 ? std::string("/") : bytes.substr(0, slash);
}

// The names as the dialog's name field takes several of them: each in double quotes.
QString NameFieldText(const std::vector<CString>& paths) {
    // A single name goes in bare. Two paths, /t/a.txt and /t/b c.txt, become "a.txt" "b c.txt",
    // where the quotes keep the blank inside the second name.
    if (paths.size() == 1)
        return ToQt(NameOf(paths.front()).c_str());
    QStringList names;
    for (const CString& path : paths)
        names.append(QLatin1Char('"') + ToQt(NameOf(path).c_str()) + QLatin1Char('"'));
    return names.join(QLatin1Char(' '));
}

// Finds the list by its object name, which the dialog must keep for the selecting and
// double-clicking answers to work.
QAbstractItemView* FileView(FileDialogWidget* dialog) {
    return dialog->findChild<QAbstractItemView*>(QStringLiteral("listView"));
}

// Goes to the folder of the first path and enters just the names, so all paths must lie in that
// one folder. Returns false for another kind of dialog, an empty list or a folder that cannot be
// entered.
bool PickInFileDialog(QWidget* widget, const std::vector<CString>& paths) {
    auto* dialog = dynamic_cast<FileDialogWidget*>(widget);
    auto* nameField =
        dialog ? dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")) : nullptr;
    if (nameField == nullptr || paths.empty() || !dialog->SetFolder(FolderOf(paths.front())))
        return false;
    // The names go into the name field as a paste would put them; then Open is clicked.
    nameField->setFocus();
    nameField->setText(NameFieldText(paths));
    return ClickFileDialogButton(dialog, QDialogButtonBox::Open);
}

// The dialog lists a folder as it enters it: once there, every entry is shown.
bool ShowFolder(FileDialogWidget* dialog, const CString& folder) {
    return dialog->SetFolder(folder.Bytes());
}

// Selects by keyboard in the file list and then clicks Open, so the selection passes through the
// view's own key handling.
bool SelectAllInFileDialog(QWidget* widget, const CString& folder) {
    auto* dialog = dynamic_cast<FileDialogWidget*>(widget);
    if (dialog == nullptr || !ShowFolder(dialog, folder))
        return false;
    QAbstractItemView* view = FileView(dialog);
    if (view == nullptr)
        return false;
    // Ctrl+A goes to the window's focused widget, so the window is made active and the list
    // focused before the key is sent.
    InputEvents::ActivateWindow(dialog);
    view->setFocus(Qt::MouseFocusReason);
    InputEvents::PressKeys(dialog, "Ctrl+A");
    return ClickFileDialogButton(dialog, QDialogButtonBox::Open);
}

// Double-clicks the names in turn. A double-click may end the dialog or even delete it, so the
// dialog is held by a QPointer and checked again before each name; ending early is a failure.
bool DoubleClickNamesInFileDialog(QWidget* widget, const CString& folder,
                                  const std::vector<CString>& names) {
    const QPointer<FileDialogWidget> dialog(dynamic_cast<FileDialogWidget*>(widget));
    if (dialog.isNull() || !ShowFolder(dialog, folder))
        return false;
    for (const CString& name : names) {
        // The view is looked up afresh for each name, since it belongs to a dialog that may be
        // gone by now.
        QAbstractItemView* view = dialog.isNull() ? nullptr : FileView(dialog);
        if (view == nullptr || !dialog->isVisible())
            return false; // ended before the last name
        // A negative row means that the name is not in the folder as listed now.
        const int row = dialog->RowOf(name.Bytes());
        if (row < 0)
            return false;
        const QModelIndex index = view->model()->index(row, 0);
        // Scrolling has to come before visualRect(), because it moves the row and the click needs
        // its final place.
        view->scrollTo(index);
        // As the window system delivers a double-click: press, release, double-click, release.
        InputEvents::ActivateWindow(view);
        const QPoint centre = view->visualRect(index).center();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
        // The double-click itself can close the dialog; the last release is sent only while there
        // is still a view to take it.
        if (!dialog.isNull() && dialog->isVisible())
            QTest::mouseRelease(view->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
    }
    return true;
}

// Types each entry into the name field key by key and confirms it with Return, so one script can
// walk through several folders or refused names. The dialog must still be open when each entry
// begins.
bool TypeEntriesInFileDialog(QWidget* widget, const CString& folder,
                             const std::vector<CString>& entries) {
    const QPointer<FileDialogWidget> dialog(dynamic_cast<FileDialogWidget*>(widget));
    auto* nameField =
        dialog ? dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")) : nullptr;
    if (nameField == nullptr || !ShowFolder(dialog, folder))
        return false;
    for (const CString& entry : entries) {
        // This check also guards nameField, a child of the dialog that is destroyed along with it.
        if (dialog.isNull() || !dialog->isVisible())
            return false; // ended before the last entry
        InputEvents::ClickCentre(nameField);
        InputEvents::TypeCharacters(dialog, ToQt(entry));
        InputEvents::PressKeys(dialog, "Return");
    }
    return true;
}

} // namespace

// Joins the two halves of a script: ModalWatcher calls it as a Handler, and ScriptedAnswers keeps
// the answers, the dialogs seen and the count of unexpected ones. Describe tells that part how to
// record a dialog.
struct ModalScript::Impl : ModalWatcher::Handler, ScriptedAnswers<QWidget*> {
    Impl() : ScriptedAnswers(Describe) {}
    bool Answer(QWidget* dialog) override { return Give(dialog); }
    void Unexpected(QWidget* dialog) override { MarkUnexpected(dialog); }
};

// From here on this script is the innermost one and gets the modal dialogs that open, ahead of
// scripts created earlier.
ModalScript::ModalScript() : m_impl(new Impl) {
    ModalWatcher::PushHandler(m_impl);
}

ModalScript::~ModalScript() {
    // Must come before the delete, as the watcher keeps the bare pointer and would call a
    // destroyed handler.
    ModalWatcher::PopHandler(m_impl);
    delete m_impl;
}

void ModalScript::AnswerMessageBox(int answer) {
    AnswerMessageBox(answer, [] {});
}

// Queues an answer that first runs whileOpen with the box still on screen, then clicks the button.
// Nothing happens until a modal dialog opens.
void ModalScript::AnswerMessageBox(int answer, std::function<void()> whileOpen) {
    m_impl->answers.push_back([answer, whileOpen = std::move(whileOpen)](QWidget* widget) {
        // Runs before the kind of dialog is checked, so it also runs when something other than a
        // message box has opened.
        whileOpen();
        auto* box = dynamic_cast<QMessageBox*>(widget);
        QAbstractButton* button = box ? box->button(ButtonOf(answer)) : nullptr;
        // This answer has no standard button to look up, so the box's first non-standard button is
        // taken.
        if (box != nullptr && answer == IDNOMOREBOXES)
            button = NonStandardButton(box);
        // Covers both a dialog that is no message box and a box without the wanted button; the
        // watcher then closes it as unexpected.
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

// The folder is copied into the queued answer, because the caller's pointer may be gone when the
// dialog opens.
void ModalScript::SelectAllFiles(const char* folder) {
    m_impl->answers.push_back([folder = CString(folder)](QWidget* widget) {
        return SelectAllInFileDialog(widget, folder);
    });
}

void ModalScript::TypeInFileDialog(const char* folder, std::vector<CString> entries) {
    m_impl->answers.push_back(
        [folder = CString(folder), entries = std::move(entries)](QWidget* widget) {
            return TypeEntriesInFileDialog(widget, folder, entries);
        });
}

void ModalScript::DoubleClickInFileDialog(const char* folder, std::vector<CString> names) {
    m_impl->answers.push_back(
        [folder = CString(folder), names = std::move(names)](QWidget* widget) {
            return DoubleClickNamesInFileDialog(widget, folder, names);
        });
}

void ModalScript::CancelFileDialog(const char* folder) {
    m_impl->answers.push_back([folder = CString(folder)](QWidget* widget) {
        auto* dialog = dynamic_cast<FileDialogWidget*>(widget);
        // An empty folder name leaves the dialog where it is; otherwise it enters that folder
        // first, and a failure there means that Cancel is not clicked.
        return dialog && (folder.IsEmpty() || ShowFolder(dialog, folder)) &&
               ClickFileDialogButton(dialog, QDialogButtonBox::Cancel);
    });
}

// Reports success once the keys are sent, whatever they did. If the dialog is still open
// afterwards, the watcher counts it as unexpected, so the keys must end it.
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
            // The caption must match in full after mnemonics are removed: "Save" finds "&Save" but
            // not "Save as". The first visible match is clicked.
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
        // A dialog may refuse to close; it then stays visible, and the watcher marks it unexpected
        // and forces it shut.
        widget->close(); // as the close box asks
        return true;
    });
}

// The reference points into the script and is valid only while the script lives.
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
