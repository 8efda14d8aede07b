#pragma once
// For tests: input reaching a native control the way the keyboard, the mouse and the clipboard
// deliver it. What is posted works as well for the windows of another process.

#include "platform/ListNavigation.h"
#include "platform/win32/sys/NativeDialog.h"

#include <string>
#include <vector>

// Each character as the keyboard gives it (WM_CHAR, a surrogate pair as two).
void TypeText(NativeWindow control, const std::string& utf8);
// A key's press and release (WM_KEYDOWN, WM_KEYUP), posted to the control; Tab's in PostTabKey.
void PostKeyStroke(NativeWindow control, unsigned virtualKey);
void PostTabKey(NativeWindow control);
// A button's click as the mouse gives it (BM_CLICK), posted, so that a modal dialog the click
// opens does not hold this thread.
void PostClick(NativeWindow button);
// Chooses the command of the window's system menu (posted), as the menu does; PostCloseBox the
// close box's (SC_CLOSE).
void PostSystemCommand(NativeWindow window, unsigned command);
void PostCloseBox(NativeWindow window);
// Puts the text into the name field of an open-file dialog, as typing there does.
void TypeFileName(NativeWindow fileDialog, const std::string& utf8);
// Puts the text on the clipboard, then pastes it with Ctrl+V.
void PasteWithCtrlV(NativeWindow control, const std::string& utf8);
// Puts the text on the clipboard, then pastes it as the context menu's "Paste" does (WM_PASTE).
void PasteFromMenu(NativeWindow control, const std::string& utf8);
enum class NativeButton { Left, Middle, Right };
// A click at the point of the window's client area, posted as the mouse gives it and handled
// with every message it causes; the left button unless named.
void ClickAt(NativeWindow window, int x, int y, NativeButton button = NativeButton::Left);
// The same in the middle of the window.
void ClickCentre(NativeWindow window, NativeButton button = NativeButton::Left);
// Each character posted to the window with the focus as the keyboard gives it (WM_CHAR, a
// surrogate pair as two), each handled with every message it causes.
void PostTyping(const std::string& utf8);
// Key presses posted to the window with the focus, each handled with every message it causes:
// names separated by blanks ("Tab", "Return", "Enter" of the keypad, "Escape", "Space", "Up",
// "Home", "F4", letters, one character alone), each after modifiers ("Ctrl+", "Shift+", "Alt+").
// False when a name is unknown; the presses before it were made.
bool PressNamedKeys(const std::string& sequence);
// Puts the text on the clipboard as text of its own (CF_UNICODETEXT).
bool PutTextOnClipboard(const std::string& utf8);
// A move key's press (WM_KEYDOWN) posted to the window and handled with every message it causes.
void PressMoveKey(NativeWindow window, ListMoveKey key);
// Minimises the window as its minimise box does, and handles every message that causes.
void MinimiseWindow(NativeWindow window);
// Files dropped on the window as the shell drops them: WM_DROPFILES with a drop of the system's
// own (wide paths), posted and handled with every message it causes.
void DropFilesOn(NativeWindow window, const std::vector<std::string>& paths);
// Opens the drop-down list with a click and clicks its item in the open list; false when the
// list did not open, has no such item, or stayed open.
bool PickFromDropDown(NativeWindow combo, int index);
// A right click in the middle of the window, then a click on the item of the context menu it
// opens whose text starts with `item` ("&" left out); false when there was none.
bool PickFromContextMenu(NativeWindow window, const std::string& item);
// Scrolls the report list until the row shows.
void ScrollListViewTo(NativeWindow list, int row);
// Rests the mouse in the middle of a cell of a report list as for a tip; the text of the tip the
// list then shows, "" when it shows none within a second.
std::string HoverListCell(NativeWindow list, int row, int column);
// Commits the text to the window with the focus as an input method does, in one piece (a
// composition's result, WM_IME_COMPOSITION).
void CommitComposition(const std::string& utf8);
// Asks the window to close as its close box does (SC_CLOSE), and handles what that causes.
void AskToClose(NativeWindow window);
