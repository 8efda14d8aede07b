#pragma once
// Hands each modal dialog that opens while tests run, inside its own loop, to the innermost
// living ModalScript; with no script, or no answer left, it closes the dialog and counts it as
// unexpected. Private to the Win32 test driver.

#include "platform/String.h"
#include "platform/win32/sys/NativeDialog.h"

#include <vector>

namespace ModalWatcher {

void Install();

// What a script does with the modal dialogs that open while it lives.
struct Handler {
    virtual ~Handler() = default;
    // Called inside the dialog's modal loop; false when the dialog is not the expected kind.
    virtual bool Answer(NativeWindow dialog) = 0;
    // The dialog found no answer: it is closed and recorded.
    virtual void Unexpected(NativeWindow dialog) = 0;
};

void PushHandler(Handler* handler);
void PopHandler(Handler* handler);

// Modal dialogs that opened with no script living, by caption, since the last call.
std::vector<CString> TakeUnscripted();

} // namespace ModalWatcher
