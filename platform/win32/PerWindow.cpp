/*
 * Keeps the list of living per-window maps, which each map joins in its constructor and leaves in
 * its destructor. When a window is destroyed, ReleaseWindow walks that list, so its entries leave
 * every map, whichever one asked for the call.
 */
#include "platform/win32/PerWindow.h"

#include "platform/win32/sys/NativeDialog.h"

#include <algorithm>
#include <vector>

namespace {

// Made before the first map registers, so it outlives them all.
std::vector<PerWindowState*>& Maps() {
    static std::vector<PerWindowState*> maps;
    return maps;
}

void ReleaseWindow(NativeWindow window) {
    for (PerWindowState* map : Maps())
        map->Release(static_cast<HWND>(window));
}

} // namespace

PerWindowState::PerWindowState() {
    Maps().push_back(this);
}

PerWindowState::~PerWindowState() {
    std::erase(Maps(), this);
}

void PerWindowState::ReleaseWhenDestroyed(HWND window) {
    CallWhenDestroyed(window, ReleaseWindow);
}

std::set<HWND> WindowsWithState() {
    std::set<HWND> windows;
    for (const PerWindowState* map : Maps())
        map->AddWindows(windows);
    return windows;
}
