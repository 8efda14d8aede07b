#pragma once
// Watches for modal dialogs that open while tests run and hands each, once its modal loop runs,
// to the innermost living ModalScript; with no script, or no answer left, it closes the dialog and
// counts it as unexpected. Private to platform/testing/.

#include "platform/String.h"

#include <vector>

class QWidget;

namespace ModalWatcher {

void Install();

// What a script does with the modal dialogs that open while it lives.
struct Handler {
    virtual ~Handler() = default;
    // Called inside the dialog's modal loop; false when the dialog is not the expected kind.
    virtual bool Answer(QWidget* dialog) = 0;
    // The dialog found no answer: it is closed and recorded.
    virtual void Unexpected(QWidget* dialog) = 0;
};

void PushHandler(Handler* handler);
void PopHandler(Handler* handler);

// Closes a modal dialog as a user would give up on it: Escape, then reject, then hide.
void ForceClose(QWidget* dialog);

// Modal dialogs that opened with no script living, by caption, since the last call.
std::vector<CString> TakeUnscripted();

} // namespace ModalWatcher
