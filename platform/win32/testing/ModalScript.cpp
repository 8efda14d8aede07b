// Scripted answers for the modal dialogs that open while a handler runs, given inside each
// dialog's own loop with input posted to its real controls.
#include "platform/testing/ScriptedAnswers.h"
#include "platform/testing/UiDriver.h"

#include "platform/win32/sys/NativeWindow.h"
#include "platform/win32/sys/testing/NativeInput.h"
#include "platform/win32/sys/testing/NativeModal.h"
#include "platform/win32/testing/ModalWatcher.h"

namespace UiDriver {

namespace {

// A kind other than box or file dialog counts as a plain dialog, so a value added to
// NativeModalKind lands there without an error.
SeenModal::Kind KindOf(NativeModalKind kind) {
    switch (kind) {
    case NativeModalKind::Box:
        return SeenModal::Kind::MessageBox;
    case NativeModalKind::FileDialog:
        return SeenModal::Kind::FileDialog;
    default:
        return SeenModal::Kind::Dialog;
    }
}

SeenModal Describe(NativeWindow dialog) {
    const NativeModalView view = DescribeModal(dialog);
    // Filled by position, so the order here must follow the members of SeenModal. The buttons are
    // added one by one below, as each text needs its own conversion.
    SeenModal seen{KindOf(view.kind),   CString(view.caption), CString(view.text),
                   view.questionIcon,   view.anyIcon,          {},
                   CString(view.folder)};
    for (const std::string& button : view.buttons)
        seen.buttons.emplace_back(button);
    seen.wholeCaptionFits = view.wholeCaptionFits;
    seen.wholeTextFits = view.wholeTextFits;
    return seen;
}

bool IsKind(NativeWindow dialog, NativeModalKind kind) {
    return DescribeModal(dialog).kind == kind;
}

// The box's button that gives the answer: its own number, or the one beside OK for going on
// without more boxes.
bool PressAnswer(NativeWindow box, int answer) {
    // Any other answer is itself the control id: IDYES clicks the button whose id is IDYES.
    if (answer != IDNOMOREBOXES)
        return ClickButtonWithId(box, answer);
    // This answer has no button id to click, so the button is found by its text. The first text
    // that is not exactly "OK" wins: of "OK" and "Stop" it clicks "Stop".
    for (const std::string& text : DescribeModal(box).buttons)
        if (text != "OK")
            return ClickButtonWithText(box, text);
    // A box with nothing but OK cannot give this answer; the false reaches ModalWatcher, which
    // records the box as unexpected and closes it.
    return false;
}

// The names as the dialog's name field takes several of them: each in double quotes.
std::string NameFieldText(const std::vector<CString>& paths) {
    const auto nameOf = [](const CString& path) {
        const std::string& bytes = path.Bytes();
        // Without a separator find_last_of gives npos, and npos + 1 wraps to 0, so the whole text
        // is the name. "C:\music\a.mp3" gives "a.mp3".
        return bytes.substr(bytes.find_last_of("\\/") + 1);
    };
    if (paths.size() == 1)
        return nameOf(paths.front());
    std::string names;
    // Two paths ending in a.mp3 and b.mp3 give "a.mp3" "b.mp3", with one space between the quoted
    // names and none at the ends.
    for (const CString& path : paths)
        names += (names.empty() ? "\"" : " \"") + nameOf(path) + "\"";
    return names;
}

std::string FolderOf(const CString& path) {
    const std::string& bytes = path.Bytes();
    return bytes.substr(0, bytes.find_last_of("\\/"));
}

// The kind is checked first, so no other dialog is asked to change folder. An empty folder leaves
// the file dialog where it opened.
bool InFileDialog(NativeWindow dialog, const CString& folder) {
    return IsKind(dialog, NativeModalKind::FileDialog) &&
           (folder.IsEmpty() || ShowFolderInFileDialog(dialog, folder.Bytes()));
}

} // namespace

// Joins the two sides of a script: ModalWatcher calls in through Handler, and the calls go on to
// the answer list of ScriptedAnswers, which gets Describe for turning a window into a SeenModal.
struct ModalScript::Impl : ModalWatcher::Handler, ScriptedAnswers<NativeWindow> {
    Impl() : ScriptedAnswers(Describe) {}
    bool Answer(NativeWindow dialog) override { return Give(dialog); }
    void Unexpected(NativeWindow dialog) override { MarkUnexpected(dialog); }
};

ModalScript::ModalScript() : m_impl(new Impl) {
    // ModalWatcher asks the handler pushed last, so a script made inside another one takes the
    // dialogs until it ends.
    ModalWatcher::PushHandler(m_impl);
}

ModalScript::~ModalScript() {
    // Must come before the delete, or the next dialog would be handed to a dead handler. The
    // watcher removes it by pointer, so scripts need not end in reverse order.
    ModalWatcher::PopHandler(m_impl);
    delete m_impl;
}

void ModalScript::AnswerMessageBox(int answer) {
    // An empty lambda, not an empty std::function: calling the latter would throw.
    AnswerMessageBox(answer, [] {});
}

void ModalScript::AnswerMessageBox(int answer, std::function<void()> whileOpen) {
    m_impl->answers.push_back([answer, whileOpen = std::move(whileOpen)](NativeWindow box) {
        // Runs inside the box's modal loop and before the kind check, so it also runs when the
        // dialog turns out to be of another kind.
        whileOpen();
        return IsKind(box, NativeModalKind::Box) && PressAnswer(box, answer);
    });
}

void ModalScript::PickFiles(std::vector<CString> paths) {
    m_impl->answers.push_back([paths = std::move(paths)](NativeWindow dialog) {
        // The steps stop at the first that fails. The emptiness test must stay first, as front()
        // needs an element. Only the first path gives the folder; the others go in by name alone,
        // so all must lie in that folder.
        return !paths.empty() && InFileDialog(dialog, CString(FolderOf(paths.front()))) &&
               PutInFileNameField(dialog, NameFieldText(paths)) && ClickButtonWithId(dialog, IDOK);
    });
}

void ModalScript::SelectAllFiles(const char* folder) {
    m_impl->answers.push_back([folder = CString(folder)](NativeWindow dialog) {
        return InFileDialog(dialog, folder) && SelectAllInFileList(dialog) &&
               ClickButtonWithId(dialog, IDOK);
    });
}

void ModalScript::TypeInFileDialog(const char* folder, std::vector<CString> entries) {
    m_impl->answers.push_back(
        [folder = CString(folder), entries = std::move(entries)](NativeWindow dialog) {
            if (!InFileDialog(dialog, folder))
                return false;
            for (const CString& entry : entries) {
                // An earlier entry may already have ended the dialog; typing on would then send
                // input to whatever comes after it.
                if (!IsNativeVisible(dialog) || !TypeInFileNameField(dialog, entry.Bytes()))
                    return false; // ended before the last entry
                PressNamedKeys("Return");
            }
            // Tells only that every entry was typed. Whether the last one ended the dialog is
            // found by ModalWatcher, which waits up to ANSWER_MILLISECONDS.
            return true;
        });
}

void ModalScript::DoubleClickInFileDialog(const char* folder, std::vector<CString> names) {
    m_impl->answers.push_back(
        [folder = CString(folder), names = std::move(names)](NativeWindow dialog) {
            if (!InFileDialog(dialog, folder))
                return false;
            for (const CString& name : names)
                if (!IsNativeVisible(dialog) || !DoubleClickInFileList(dialog, name.Bytes()))
                    return false; // ended before the last name
            return true;
        });
}

void ModalScript::CancelFileDialog(const char* folder) {
    m_impl->answers.push_back([folder = CString(folder)](NativeWindow dialog) {
        return InFileDialog(dialog, folder) && ClickButtonWithId(dialog, IDCANCEL);
    });
}

void ModalScript::PressKeysInDialog(const char* keySequence) {
    m_impl->answers.push_back([keys = CString(keySequence)](NativeWindow dialog) {
        return IsKind(dialog, NativeModalKind::Dialog) && PressNamedKeys(keys.Bytes());
    });
}

void ModalScript::ClickButtonInDialog(const char* buttonText) {
    // Copied, because the lambda runs only when a dialog opens, when the caller's buffer may be
    // gone.
    m_impl->answers.push_back([text = std::string(buttonText)](NativeWindow dialog) {
        return IsKind(dialog, NativeModalKind::Dialog) && ClickButtonWithText(dialog, text);
    });
}

void ModalScript::CloseDialog() {
    m_impl->answers.push_back([](NativeWindow dialog) {
        if (!IsKind(dialog, NativeModalKind::Dialog))
            return false;
        AskToClose(dialog); // as the close box asks
        // A dialog that refuses to close still gets true here; it is caught when the watcher's
        // wait runs out.
        return true;
    });
}

const std::vector<SeenModal>& ModalScript::Seen() const {
    // The reference points into m_impl, so it must not outlive the script.
    return m_impl->seen;
}

int ModalScript::Pending() const {
    return static_cast<int>(m_impl->answers.size());
}

int ModalScript::Unexpected() const {
    return m_impl->unexpected;
}

} // namespace UiDriver
