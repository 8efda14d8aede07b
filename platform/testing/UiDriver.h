#pragma once
// Drives dialogs in tests as a user would: real mouse clicks and key presses on the real controls,
// and scripted answers for the modal dialogs (message boxes, the open-file dialog, other dialogs)
// that open while a handler runs. No window-system type shows here, so the same tests could run on
// another backend.
//
// Test programs link platform_testing_main: it starts the window system (offscreen when
// QT_QPA_PLATFORM says so), names the program after the test executable, fails a test on any
// unexpected window-system warning and on any top-level window left open after it.

#include "platform/String.h"
#include "platform/Types.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class CWnd;

namespace UiDriver {

// A real left click in the middle of the dialog's control with that number.
void ClickControl(CWnd& dialog, int id);
// A real click on a row of a list control (in its first column), or on the empty area below the
// rows.
void ClickListRow(CWnd& dialog, int listId, int row);
void ClickListBesideRows(CWnd& dialog, int listId);
// Rests the mouse on a cell of a list control as for a tooltip; gives the tooltip's text ("" when
// none shows) and hides it again.
CString ListCellToolTip(CWnd& dialog, int listId, int row, int column);
// Gives the control the focus with a click, then types the text key by key (UTF-8).
void TypeText(CWnd& dialog, int id, const char* text);
// The text on the clipboard, for a paste with "Ctrl+V" or the context menu.
void SetClipboardText(const char* text);
// The text of the primary selection, for a middle-click paste; false where the window system
// has no primary selection (offscreen).
bool SetPrimarySelection(const char* text);
// A real middle click in the middle of the control: on X11 it pastes the primary selection.
void MiddleClickControl(CWnd& dialog, int id);
// A real right click in the middle of the control, then a click on the item of the context menu
// it opened whose text is menuItem ("&" left out, e.g. "Paste"); false when there was none.
bool PickContextMenuItem(CWnd& dialog, int id, const char* menuItem);
// Drags text from elsewhere and drops it in the middle of the control, through the window
// system's calls for a drop; false when the window did not take it.
bool DropText(CWnd& dialog, int id, const char* text);
// The same with files, as a file manager drags them: a text/uri-list of their bytes, escaped,
// and their paths as text too. id 0: on the dialog itself.
bool DropFiles(CWnd& dialog, int id, const std::vector<CString>& paths);
// Gives the control the focus with a click, then commits the text as an input method does
// (a composed word, a character picked from a list), in one piece.
void CommitInputMethodText(CWnd& dialog, int id, const char* text);
// The tip an edit field shows for refused input, "" when it shows none.
CString FieldTip(CWnd& dialog, int id);
// What assistive tools read of that tip: "tool tip: " and its name, or another role's number;
// "" when it shows none.
CString FieldTipAsRead(CWnd& dialog, int id);
// Key presses to the focused widget of the dialog, e.g. "Return", "Escape", "Tab", "Alt+Q",
// "Alt+F4"; several separated by blanks ("Down Down Up") are pressed one after the other.
void PressKeys(CWnd& dialog, const char* keySequence);
// The number of the control that has the focus, or 0 when none of the dialog's controls has it.
int FocusedControlId(CWnd& dialog);
// Picks an item of a drop-down list by a click on it in its open list.
void PickComboItem(CWnd& dialog, int id, int index);
// The window system's view of a control: shown on screen, and its geometry in pixels.
bool IsControlShown(CWnd& dialog, int id);
CRect ControlRect(CWnd& dialog, int id); // relative to the dialog's client area
CString DialogCaption(CWnd& dialog);
// The pixel rows of a control, counted from its top, on which it paints anything but its
// background colour.
std::vector<int> InkedRows(CWnd& dialog, int id);
// The texts of the visible labels (static texts) that do not show their whole text: a line cut
// off below, or a word wider than the label.
std::vector<CString> CutLabels(CWnd& dialog);
// Whether a one-line edit field shows its whole text without scrolling.
bool ShowsWholeText(CWnd& dialog, int id);
// The name assistive tools read for a control ("" when it has none).
CString AccessibleName(CWnd& dialog, int id);
// Lets queued window-system events run (painting, deferred deletes).
void ProcessEvents();
// The same with a text/uri-list of exactly these bytes.
bool DropUriList(CWnd& dialog, int id, const std::string& uriList);

// After `milliseconds`, asks the window system to paint the whole dialog again, as when the
// window is uncovered, and calls whenPainted() inside that paint; nothing once the object is gone.
class RepaintRequest {
public:
    RepaintRequest(CWnd& dialog, int milliseconds, std::function<void()> whenPainted);
    ~RepaintRequest();
    RepaintRequest(const RepaintRequest&) = delete;
    RepaintRequest& operator=(const RepaintRequest&) = delete;

    bool Painted() const; // whenPainted() has run

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

// After `milliseconds`, asks the dialog to close as its close box does; nothing once the object
// is gone.
class CloseRequest {
public:
    CloseRequest(CWnd& dialog, int milliseconds);
    ~CloseRequest();
    CloseRequest(const CloseRequest&) = delete;
    CloseRequest& operator=(const CloseRequest&) = delete;

    bool Asked() const;
    bool Refused() const; // asked, and the dialog stayed open
private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

// What a modal dialog showed when it was answered.
struct SeenModal {
    enum class Kind { MessageBox, FileDialog, Dialog };
    Kind kind;
    CString caption;
    CString text;                 // message boxes: the message
    bool questionIcon = false;    // message boxes: the question-mark icon
    bool anyIcon = false;         // message boxes: any icon at all
    std::vector<CString> buttons; // button texts in order, "&" removed
    CString folder;               // file dialogs: the folder shown when it opened
    // Message boxes: the box is wide enough for its caption in a bold title font beside a title
    // bar's icon and close button, and for every word of its text on its line.
    bool wholeCaptionFits = false;
    bool wholeTextFits = false;
};

// Scripted answers, consumed in order, one per modal dialog that opens while the script lives.
// A modal dialog that opens with no answer left is closed (Escape, then reject) and recorded as
// unexpected; the test then sees it in Unexpected().
class ModalScript {
public:
    ModalScript();
    ~ModalScript();
    ModalScript(const ModalScript&) = delete;
    ModalScript& operator=(const ModalScript&) = delete;

    // A message box: press the button that gives this answer (IDOK, IDYES, IDNO, IDNOMOREBOXES).
    void AnswerMessageBox(int answer);
    // The same, after calling whileOpen() while the box is on screen.
    void AnswerMessageBox(int answer, std::function<void()> whileOpen);
    // The open-file dialog: choose these files (full paths, all in one folder) and confirm.
    void PickFiles(std::vector<CString> paths);
    // The open-file dialog: go to the folder, wait until it lists its files, select them all
    // with Ctrl+A in the file list and press Open.
    void SelectAllFiles(const char* folder);
    // The open-file dialog: go to the folder, then type each entry into the name field key by key
    // and press Return after it, as a user who enters a folder by its name and then names files.
    void TypeInFileDialog(const char* folder, std::vector<CString> entries);
    // The open-file dialog: go to the folder, then double-click each name in the file list in
    // turn; a folder is entered, a file ends the dialog.
    void DoubleClickInFileDialog(const char* folder, std::vector<CString> names);
    // Presses Cancel; with a folder, only after going there and waiting until it is listed.
    void CancelFileDialog(const char* folder = nullptr);
    // Any other modal dialog (the about box): press keys in it ("Return", "Escape"), click one of
    // its buttons by its text ("OK"), or ask it to close as its close box does.
    void PressKeysInDialog(const char* keySequence);
    void ClickButtonInDialog(const char* buttonText);
    void CloseDialog();

    const std::vector<SeenModal>& Seen() const;
    int Pending() const;    // answers not used yet
    int Unexpected() const; // modal dialogs that found no answer

private:
    struct Impl;
    Impl* m_impl;
};

} // namespace UiDriver
