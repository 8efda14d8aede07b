#pragma once
// A native window or control, reached through its handle: text, visibility, enabled state,
// painting, and the system's message box. Plain C++: texts are UTF-8.

#include "platform/win32/sys/NativeDialog.h"

#include <string>
#include <vector>

struct NativeSize {
    int cx, cy;
};
struct NativeRect {
    int left, top, right, bottom;
    bool operator==(const NativeRect&) const = default;
};

void SetNativeText(NativeWindow window, const char* text);
std::string NativeText(NativeWindow window);
// Both give the previous state: true when it was visible, or disabled, before.
bool ShowNative(NativeWindow window, bool show);
bool EnableNative(NativeWindow window, bool enable);
// Visible means shown with every window it lies in.
bool IsNativeVisible(NativeWindow window);
bool IsNativeEnabled(NativeWindow window);
// The top-level window it lies in is minimised.
bool IsNativeMinimized(NativeWindow window);
// The caption as the title bar writes it (the caption font, bold), in pixels: its width, and the
// height of its line.
NativeSize NativeCaptionExtent(NativeWindow window);
NativeSize NativeClientSize(NativeWindow window);
// The window's frame, in pixels of the screen.
NativeRect NativeFrameOf(NativeWindow window);
// The part of the screen windows may take (without task bars) on the monitor the window lies on
// most, in pixels of the screen.
NativeRect NativeWorkAreaOf(NativeWindow window);
// Moves the frame's top-left corner there, keeping its size.
void MoveNative(NativeWindow window, int left, int top);
// Paints what waits to be painted now, without handling input.
void PaintNativeNow(NativeWindow window);
// Paints every window of this thread that waits for it; input and posted messages stay queued.
void PaintPendingNativeWindows();
// The system's measure (SM_CXICON and the like).
int NativeSystemMetric(int index);
int NativeControlId(NativeWindow window);
// The top-level window it lies in (itself for one); nullptr for nullptr.
NativeWindow NativeTopLevel(NativeWindow window);
void DestroyNative(NativeWindow window);
// The dialog's control with this number, nullptr when there is none.
NativeWindow NativeControlOf(NativeWindow dialog, int id);
void FocusNative(NativeWindow window);

// The system's own handling of one of its commands (minimising, restoring, moving).
void RunNativeSystemCommand(NativeWindow window, unsigned command);

// Asks every message loop of this thread to end; the program then exits with the code.
void PostNativeQuit(int exitCode);
// Runs this thread's messages until the quit request; gives its exit code.
int RunNativeMessagesUntilQuit();
// Takes the quit request waiting for this thread, without running its other messages; gives its
// exit code, 0 when none waits.
int TakeNativeQuit();
// The path this program was started from, UTF-8.
std::string OwnExecutablePath();
// The program's command line split into its arguments as Windows splits it, the program's name
// first, UTF-8: the wide command line, which names every file; main's own arguments are in the
// system's code page.
std::vector<std::string> NativeCommandLine();

enum class NativeBox { Notice, NoticeOrNoMoreBoxes, Question };
enum class NativeAnswer { Ok, Yes, No, NoMoreBoxes };

// Modal over owner (nullptr: none). A notice has OK and no icon; NoticeOrNoMoreBoxes adds a button
// that goes on without further boxes; a question has Yes and No and the question-mark icon.
// Closing the box without a button answers Ok, or No for a question.
NativeAnswer ShowNativeMessageBox(NativeWindow owner, const std::string& text,
                                  const std::string& caption, NativeBox kind);
