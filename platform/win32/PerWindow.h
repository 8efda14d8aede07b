#pragma once
// State the backend keeps for a native window, in a map keyed by its handle, lasts as long as the
// window: every entry leaves when its window is destroyed (at its last message, WM_NCDESTROY).
// Windows hands the handle of a destroyed window to later windows, which must start clean, and a
// long session must not collect entries of windows that are gone. Private to platform/win32/.

#include "platform/Types.h"

#include <map>
#include <set>

// What every map of per-window state does: each registers here, and the entries of a window leave
// all of them together.
class PerWindowState {
public:
    PerWindowState();
    virtual ~PerWindowState();
    PerWindowState(const PerWindowState&) = delete;
    PerWindowState& operator=(const PerWindowState&) = delete;

    // The window's entry leaves the map.
    virtual void Release(HWND window) = 0;
    // Adds the windows the map holds entries of.
    virtual void AddWindows(std::set<HWND>& windows) const = 0;

protected:
    // The window's entries leave every map when it is destroyed.
    static void ReleaseWhenDestroyed(HWND window);
};

template <typename Value> class PerWindow final : public PerWindowState {
public:
    // The window's entry, made with Value's default the first time. The window must be alive.
    Value& operator[](HWND window) {
        const auto [entry, added] = m_values.try_emplace(window);
        if (added)
            ReleaseWhenDestroyed(window);
        return entry->second;
    }
    // nullptr when the window has no entry.
    Value* Find(HWND window) {
        const auto found = m_values.find(window);
        return found != m_values.end() ? &found->second : nullptr;
    }
    // The first entry that matches, nullptr when none does.
    template <typename Match> const Value* FindIf(Match matches) const {
        for (const auto& [window, value] : m_values)
            if (matches(value))
                return &value;
        return nullptr;
    }

    void Release(HWND window) override { m_values.erase(window); }
    void AddWindows(std::set<HWND>& windows) const override {
        for (const auto& entry : m_values)
            windows.insert(entry.first);
    }

private:
    std::map<HWND, Value> m_values;
};

// Every window some map holds state of: what tests read to see that none is left of a window that
// is gone.
std::set<HWND> WindowsWithState();
