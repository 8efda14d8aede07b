/*
 * Keeps one process-wide map from a window handle to its default procedure and its bound controls.
 * Registering a window or binding a control creates the entry when there is none; releasing the
 * window removes it and hands the list to the caller. The map has no lock, so calls must not
 * overlap on several threads.
 */
#include "platform/WindowTable.h"

#include <algorithm>
#include <unordered_map>

namespace {

struct WindowEntry {
    AfxDefaultProc defaultProc = nullptr;
    std::vector<CWnd*> bound;
};

// Few windows live at once (a main window, an about box), so the bound lists stay short.
std::unordered_map<HWND, WindowEntry>& Table() {
    // Built on first use, so it does not depend on the order in which globals are constructed.
    static std::unordered_map<HWND, WindowEntry> table;
    return table;
}

} // namespace

void AfxRegisterWindow(HWND window, AfxDefaultProc defaultProc) {
    Table()[window].defaultProc = defaultProc;
}

AfxDefaultProc AfxDefaultProcOf(HWND window) {
    // A search with find, since operator[] would add an entry for an unknown handle.
    const auto found = Table().find(window);
    return found == Table().end() ? nullptr : found->second.defaultProc;
}

void AfxBindControl(HWND dialog, CWnd& control) {
    Table()[dialog].bound.push_back(&control);
}

void AfxUnbindControl(const CWnd& control) {
    // The control does not say which dialog holds it, so every list is searched; only its address
    // is compared.
    for (auto& entry : Table())
        std::erase(entry.second.bound, &control);
}

std::vector<CWnd*> AfxReleaseWindow(HWND dialog) {
    const auto found = Table().find(dialog);
    if (found == Table().end())
        return {};
    // Taken out first, because erasing the entry destroys its list.
    std::vector<CWnd*> bound = std::move(found->second.bound);
    Table().erase(found);
    return bound;
}
