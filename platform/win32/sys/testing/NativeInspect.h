#pragma once
// For tests: what Windows reports about a native dialog and its controls, read through the system
// as a user's tools would see them. Unless said otherwise, this works as well for the windows of
// another process.

#include "platform/win32/sys/NativeDialog.h"
#include "platform/win32/sys/NativeIcon.h"
#include "platform/win32/sys/NativeWindow.h"

#include <functional>
#include <string>
#include <vector>

struct NativeChild {
    NativeWindow window;
    std::string windowClass;
    int id;
    std::string text; // UTF-8, as SentText gives it
    bool visible, enabled, tabStop;
    NativeRect rect; // pixels in the dialog's client area
};

// The dialog's control with this number, nullptr when there is none.
NativeWindow ControlOf(NativeWindow dialog, int id);
// The window's text as the window itself gives it (WM_GETTEXT): for a window of another process
// the system keeps only the text the window was made or last set with, not what was typed into
// it since. "" when the window does not answer within five seconds.
std::string SentText(NativeWindow window);
// The first visible top-level window of the process for which `wanted` is true; nullptr when
// there is none.
NativeWindow VisibleTopLevelOf(unsigned long processId,
                               const std::function<bool(NativeWindow)>& wanted);
// The first visible dialog ("#32770") among the top-level windows of the process, other than
// `except`; nullptr when there is none.
NativeWindow VisibleDialogOf(unsigned long processId, NativeWindow except);
// The name field of an open-file dialog.
NativeWindow FileNameFieldOf(NativeWindow fileDialog);
// The control with the keyboard focus in the thread the window belongs to; nullptr for none.
NativeWindow FocusOfThreadOf(NativeWindow window);
// The dialog's child windows in creation order.
std::vector<NativeChild> ChildrenOf(NativeWindow dialog);
// A rectangle in the dialog's dialog units, in pixels of its client area (MapDialogRect; a dialog
// of this process only).
NativeRect DialogUnitsOf(NativeWindow dialog, int x, int y, int cx, int cy);
// True when part of the window waits to be painted.
bool WaitsForPaint(NativeWindow window);
// Posts a key press to the window, as the keyboard would; true when it still waits in the queue.
void PostKeyPress(NativeWindow window, unsigned virtualKey);
bool KeyPressWaits();
// The control Tab moves to from `from` (GetNextDlgTabItem).
NativeWindow NextTabStop(NativeWindow dialog, NativeWindow from);
// A report list's rows as the list view shows them (a virtual list asks its dialog for each). The
// cell and the rectangle: a list of this process only (StartedProgram reads another's cells).
int ListViewRowCount(NativeWindow list);
std::string ListViewCell(NativeWindow list, int row, int column);
// The row's rectangle in the list's client area.
NativeRect ListViewRowRect(NativeWindow list, int row);
// Where the rows of a report list begin in its client area: below its column headings.
int ListViewRowsTop(NativeWindow list);
// Marks the whole window as waiting to be painted and sends it WM_PAINT, as the system does (a
// minimised window has no client area that could wait for painting under Wine).
void SendPaint(NativeWindow window);
// Whether the system hands files dropped on the window to it (WS_EX_ACCEPTFILES).
bool AcceptsDroppedFiles(NativeWindow window);
// The window with the keyboard focus in this thread, nullptr when none has it.
NativeWindow FocusedWindow();
// The window it lies in, nullptr for a top-level window.
NativeWindow ParentOf(NativeWindow window);
// The window's rectangle in pixels of its parent's client area.
NativeRect RectInParent(NativeWindow window);
// The control's pixel rows, from its top, on which the screen shows anything but the dialogs'
// background colour.
std::vector<int> InkedRowsOf(NativeWindow control);
// The label shows its whole text: every word within its width (the whole text without word
// wrap), every line within its height.
bool LabelShowsWholeText(NativeWindow label);
// The dialog's shown labels that do not show their whole text: a line cut off below, or a word
// (a whole line without word wrap) wider than the label. Their texts, in creation order.
std::vector<std::string> CutLabelsOf(NativeWindow dialog);
// The one-line edit field shows its whole text within its own margins.
bool EditShowsWholeText(NativeWindow edit);
// The tip the window system shows now for the control (a tool tip or balloon), nullptr when it
// shows none; and its text, "" for none.
NativeWindow ShownTipOf(NativeWindow control);
std::string ShownTipText(NativeWindow control);
// Hides the tip shown for the control.
void HideTip(NativeWindow control);
// The dialogs of this thread on screen now (top-level, shown), topmost first.
std::vector<NativeWindow> ShownDialogs();

// Runs `after` once, when everything else has handled the window's last message (WM_NCDESTROY):
// the handle still names the window then, so what is left of it can be read.
void AfterDestruction(NativeWindow window, std::function<void()> after);
// The picture an icon control (a static of SS_ICON) shows.
NativeIcon ControlIconOf(NativeWindow control);
