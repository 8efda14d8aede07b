#pragma once
// A private X server (Xvfb) for one test, and the few requests a window manager would send to a
// program's window: find it by its title, give it the keyboard, ask it to close, press keys.

#include <string>
#include <sys/types.h>

struct _XDisplay;

class XvfbSession {
public:
    using Window = unsigned long; // an X window id, as Xlib's Window

    XvfbSession() = default;
    ~XvfbSession();
    XvfbSession(const XvfbSession&) = delete;
    XvfbSession& operator=(const XvfbSession&) = delete;

    static bool Available(); // the server program is installed
    bool Start();            // false when the server did not come up within a few seconds
    const std::string& DisplayName() const { return m_displayName; }

    // The mapped top-level window whose title begins with the prefix, or 0 after a few seconds.
    Window WaitForWindow(const std::string& titlePrefix);
    std::string TitleOf(Window window);
    // The close request of a window manager (WM_DELETE_WINDOW), as the close box sends it.
    void RequestClose(Window window);
    // Gives the window the input focus, then presses and releases the key with Alt held.
    void PressAltKey(Window window, const char* keyName);

private:
    pid_t m_server = -1;
    _XDisplay* m_display = nullptr;
    std::string m_displayName;
};
