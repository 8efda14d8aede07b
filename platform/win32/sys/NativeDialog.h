#pragma once
// A dialog of native controls, made at run time from a description: the Win32 side of the layer's
// dialog templates. Plain C++, so that the layer's side (platform/win32/, which cannot include
// <windows.h>) describes the dialog and this side alone talks to Windows.
//
// The kinds and traits are the layer's own ControlKind, ControlStyle and DialogStyle
// (platform/ControlTraits.h).

#include "platform/ControlTraits.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// A native window handle (HWND) where <windows.h> is not included.
using NativeWindow = void*;

struct NativeControl {
    ControlKind kind;
    int id;               // -1 for a control without a number
    std::string text;     // UTF-8
    int x, y, cx, cy;     // dialog units
    std::uint32_t traits; // ControlStyle
    void* icon;           // the picture an icon control shows (an HICON), or nullptr
};

struct NativeDialog {
    std::string caption; // UTF-8
    std::string fontFace;
    int pointSize;
    int cx, cy;                          // dialog units
    std::uint32_t traits;                // DialogStyle
    std::vector<NativeControl> controls; // in creation order, which is the Tab order
};

// The in-memory DLGTEMPLATEEX of the dialog, as CreateDialogIndirectParamW reads it. Sorted lists
// and drop-downs get no native sorting: the layer places their rows itself. Digit-only edits get
// no native filter either: the layer's own filter decides what typing may add.
std::vector<std::uint16_t> BuildDialogTemplateEx(const NativeDialog& dialog);

// Creates the dialog, modeless and not yet shown, owned by `owner` (nullptr: none), with the common
// controls registered first. nullptr when Windows refuses the template. Each control remembers
// the traits of its template.
NativeWindow CreateNativeDialog(const NativeDialog& dialog, NativeWindow owner);

// What a native dialog hands to the layer: a control's command (WM_COMMAND), a notification
// (WM_NOTIFY), a system command (WM_SYSCOMMAND), a close request (WM_CLOSE), painting while it
// is minimised (WM_PAINT; whatever the handler leaves unpainted counts as painted after it), the
// turn of a message the layer posted (PostNativeTurn), files dropped on it (WM_DROPFILES, the
// system's drop already released), the Escape key pressed in it (handled: it goes no further,
// as where it does not cancel), or its destruction, however it came (its last message,
// WM_NCDESTROY; no event follows).
enum class NativeEventKind {
    Command,
    Notify,
    SystemCommand,
    Close,
    PaintMinimised,
    Posted,
    Drop,
    Escape,
    Destroyed
};
struct NativeEvent {
    NativeEventKind kind;
    int id;            // the control's number; the command word for a system command
    unsigned code;     // the notification code
    NativeWindow from; // the control, or nullptr
    const std::vector<std::string>* droppedPaths = nullptr; // Drop: UTF-8
};
// True when the layer handled the event; false leaves it to the system's own handling.
using NativeEventHandler = bool (*)(void* context, const NativeEvent& event);

// As above, with each event of the dialog given to handler(context, event).
NativeWindow CreateNativeDialog(const NativeDialog& dialog, NativeWindow owner,
                                NativeEventHandler handler, void* context);

// Queues a turn for the dialog behind the messages waiting now: it arrives as a Posted event,
// once for each call, unless the dialog is destroyed first. False when the queue refused it.
bool PostNativeTurn(NativeWindow dialog);

// Whether the system hands files dropped on the dialog (its controls included) to it.
void AcceptNativeDrops(NativeWindow dialog, bool accept);

// Runs this thread's messages, each as NativeMessages.h says, until *ended is true, the dialog is
// destroyed (*ended need not outlive it) or the program is asked to quit (the request then stays
// for the loops outside).
void RunNativeModalLoop(NativeWindow dialog, const bool* ended);

// True for a dialog that CreateNativeDialog made.
bool IsOwnNativeDialog(NativeWindow window);

// The NativeTrait bits a control of a native dialog was made with; 0 for any other window.
std::uint32_t NativeTraitsOf(NativeWindow control);

// gone(window) is called when the window (a dialog, a control or any other) is destroyed, after
// its last message (WM_NCDESTROY) was handled. Asked again with the same `gone`, still once.
using NativeWindowGone = void (*)(NativeWindow window);
void CallWhenDestroyed(NativeWindow window, NativeWindowGone gone);
// `after` is called once, after every `gone` of the window: tests read there what is left of a
// window the moment its destruction is over.
void CallAfterDestruction(NativeWindow window, std::function<void()> after);
