#pragma once
// A private X server (Xvfb) for one test, and the few requests a window manager would send to a
// program's window: find it by its title, give it the keyboard, ask it to close, press keys.

#include <string>
#include <sys/types.h>
#include <utility>
#include <vector>

struct _XDisplay;

class XvfbSession {
public:
    using Window = unsigned long; // an X window id, as Xlib's Window

    XvfbSession() = default;
    ~XvfbSession();
    XvfbSession(const XvfbSession&) = delete;
    XvfbSession& operator=(const XvfbSession&) = delete;

    static bool Available(); // the server program is installed
    // Starts the server with one screen of this size ("1280x1024x24"); false when it did not come
    // up within a few seconds.
    bool Start(const char* screen = "1280x1024x24");
    const std::string& DisplayName() const { return m_displayName; }

    // Starts the real program on this display with a runtime folder of its own, as a desktop
    // session gives it, these environment variables besides, and these command-line arguments.
    using Environment = std::vector<std::pair<std::string, std::string>>;
    pid_t StartProgram(const std::string& runtimeFolder, const Environment& more = {},
                       const std::vector<std::string>& arguments = {}) const;
    // The exit status, or -1 when the program is still running after a few seconds (it is killed).
    static int WaitForExit(pid_t program);

    // The mapped top-level window whose title begins with the prefix, or 0 after a few seconds.
    Window WaitForWindow(const std::string& titlePrefix);
    std::string TitleOf(Window window);
    struct Geometry {
        int x, y, width, height; // pixels, x and y on the root window
    };
    Geometry GeometryOf(Window window);
    // The close request of a window manager (WM_DELETE_WINDOW), as the close box sends it.
    void RequestClose(Window window);
    // Gives the window the input focus, then presses and releases the key with Alt held.
    void PressAltKey(Window window, const char* keyName);
    // The same without Alt ("Return"), and each character of an ASCII text in turn.
    void PressKey(Window window, const char* keyName);
    void TypeText(Window window, const std::string& text);

private:
    void Focus(Window window);
    void SendKey(Window window, unsigned long keysym, unsigned int modifiers);

    pid_t m_server = -1;
    _XDisplay* m_display = nullptr;
    std::string m_displayName;
};
