/*
 * Answers a dialog's keyboard questions by scanning a snapshot of its controls, remembering
 * nothing between calls. Tab and Enter yield an index into the caller's span, with -1 for no
 * target; Escape and close yield a yes or no. Span order stands for creation order, so it decides
 * both the Tab sequence and which of several matching controls wins.
 */
#include "platform/DialogKeys.h"

#include "platform/Resource.h"

namespace {

bool TakesTab(const DialogControlState& control) {
    return (control.style & CTL_TABSTOP) && control.shown && control.enabled && control.focusable;
}

// The first control with that number, or nullptr.
const DialogControlState* ControlOf(std::span<const DialogControlState> controls, int id) {
    for (const DialogControlState& control : controls)
        if (control.id == id)
            return &control;
    return nullptr;
}

int IndexOf(std::span<const DialogControlState> controls, const DialogControlState* control) {
    return control == nullptr ? -1 : static_cast<int>(control - controls.data());
}

} // namespace

int NextTabStop(std::span<const DialogControlState> controls, int from, bool forward) {
    const int count = static_cast<int>(controls.size());
    int index = from >= 0 && from < count ? from : (forward ? -1 : count);
    // With a valid from, the last of the count steps lands on from itself, so a lone tab stop
    // keeps the focus. An empty span never reaches the modulo by zero.
    for (int step = 0; step < count; ++step) {
        // Both starting points (-1 and count) step into 0..count - 1.
        index = (index + (forward ? 1 : count - 1)) % count;
        if (TakesTab(controls[static_cast<std::size_t>(index)]))
            return index;
    }
    return -1;
}

int EnterTarget(std::span<const DialogControlState> controls, int focused) {
    if (focused >= 0 && focused < static_cast<int>(controls.size()) &&
        controls[static_cast<std::size_t>(focused)].pushButton)
        return focused;
    const DialogControlState* target = nullptr;
    for (const DialogControlState& control : controls)
        if ((control.style & CTL_DEFAULT) && control.pushButton && target == nullptr)
            target = &control;
    // IDOK stands in only when no default button was found: a disabled default ends in -1 instead
    // of passing Enter on to OK.
    if (target == nullptr) {
        target = ControlOf(controls, IDOK);
        if (target != nullptr && !target->pushButton)
            target = nullptr;
    }
    return target != nullptr && target->enabled ? IndexOf(controls, target) : -1;
}

bool EscapeCancels(std::span<const DialogControlState> controls) {
    const DialogControlState* cancel = ControlOf(controls, IDCANCEL);
    return cancel != nullptr ? cancel->enabled : ControlOf(controls, IDOK) != nullptr;
}

bool CloseCancels(std::span<const DialogControlState> controls) {
    const DialogControlState* cancel = ControlOf(controls, IDCANCEL);
    // Without an IDCANCEL control this holds even when IDOK is missing too, unlike EscapeCancels.
    return cancel == nullptr || cancel->enabled;
}
