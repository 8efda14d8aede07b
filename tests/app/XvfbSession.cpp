/*
 * Runs an Xvfb server as a child process and drives the program shown on it through one Xlib
 * connection. Start forks the server, learns its display number through a pipe and opens the
 * connection that the window and key calls use, so it has to succeed before them. StartProgram
 * hands the display name to a second child through the environment, and WaitForWindow yields the
 * window id that the geometry, close and key calls take. The destructor ends only the server; the
 * program's process is collected by WaitForExit.
 */
#include "tests/app/XvfbSession.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <poll.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

constexpr const char* kServer = "/usr/bin/Xvfb";

// Windows come and go while the test looks at them (a message box closes between the listing and
// the question about it). Xlib's own handler would end the test program for that, leaving the
// server and the program behind; the answer is simply not used.
int IgnoreXError(_XDisplay*, XErrorEvent*) {
    return 0;
}
constexpr auto kPatience = std::chrono::seconds(10);

// Reads the display number the server writes once it accepts clients.
std::string ReadDisplayNumber(int fd) {
    std::string number;
    pollfd ready{fd, POLLIN, 0};
    char byte = 0;
    // Each byte gets its own ten seconds. The loop also ends when the pipe closes, which is how a
    // server that failed to start gives an empty number.
    while (poll(&ready, 1, 10000) == 1 && read(fd, &byte, 1) == 1 && byte != '\n')
        number += byte;
    return number;
}

} // namespace

XvfbSession::~XvfbSession() {
    // The connection goes first: Xlib ends the whole process when it finds its server gone.
    if (m_display != nullptr)
        XCloseDisplay(m_display);
    // The initial -1 must not reach kill, where it addresses every process the user may signal.
    if (m_server > 0) {
        kill(m_server, SIGTERM);
        waitpid(m_server, nullptr, 0);
    }
}

bool XvfbSession::Available() {
    return access(kServer, X_OK) == 0;
}

bool XvfbSession::Start(const char* screen) {
    int fds[2];
    if (pipe(fds) != 0)
        return false;
    m_server = fork();
    if (m_server == 0) {
        close(fds[0]);
        // The pipe's write end stays open across exec, so the server only needs its number as
        // text.
        const std::string fd = std::to_string(fds[1]);
        execl(kServer, kServer, "-displayfd", fd.c_str(), "-screen", "0", screen, "-nolisten",
              "tcp", static_cast<char*>(nullptr));
        _exit(127);
    }
    // While this copy is open, the read above would never see the end of the pipe if the server
    // died.
    close(fds[1]);
    const std::string number = m_server > 0 ? ReadDisplayNumber(fds[0]) : std::string();
    close(fds[0]);
    if (number.empty())
        return false;
    m_displayName = ":" + number;
    m_display = XOpenDisplay(m_displayName.c_str());
    XSetErrorHandler(IgnoreXError);
    return m_display != nullptr;
}

pid_t XvfbSession::StartProgram(const std::string& runtimeFolder, const Environment& more,
                                const std::vector<std::string>& arguments) const {
    // Built before the fork; the pointers borrow the caller's strings, which outlive the exec. Two
    // arguments give four entries: program, both arguments, null.
    std::vector<char*> argv{const_cast<char*>(BRISKTUNE_EXECUTABLE)};
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        setenv("DISPLAY", m_displayName.c_str(), 1);
        setenv("XDG_RUNTIME_DIR", runtimeFolder.c_str(), 1);
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        unsetenv("WAYLAND_DISPLAY");
        // Set last, so a caller's value replaces one of those above.
        for (const auto& [name, value] : more)
            setenv(name.c_str(), value.c_str(), 1);
        execv(BRISKTUNE_EXECUTABLE, argv.data());
        _exit(127);
    }
    return child;
}

int XvfbSession::WaitForExit(pid_t program) {
    int status = 0;
    for (int tries = 0; tries < 200; ++tries) {
        // Zero means still running. A program ended by signal 11 gives 128 + 11 = 139. The 200
        // tries of 50 ms add up to about ten seconds.
        if (waitpid(program, &status, WNOHANG) == program)
            return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    kill(program, SIGKILL);
    waitpid(program, &status, 0);
    return -1;
}

XvfbSession::Geometry XvfbSession::GeometryOf(Window window) {
    XWindowAttributes attributes{};
    XGetWindowAttributes(m_display, window, &attributes);
    int x = 0, y = 0;
    ::Window child = 0;
    // The attributes give a position relative to the parent window, so the window's origin is
    // translated to root coordinates instead.
    XTranslateCoordinates(m_display, window, DefaultRootWindow(m_display), 0, 0, &x, &y, &child);
    return {x, y, attributes.width, attributes.height};
}

std::string XvfbSession::TitleOf(Window window) {
    char* name = nullptr;
    std::string title;
    if (XFetchName(m_display, window, &name) != 0 && name != nullptr)
        title = name;
    XFree(name);
    return title;
}

XvfbSession::Window XvfbSession::WaitForWindow(const std::string& titlePrefix) {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (std::chrono::steady_clock::now() < deadline) {
        ::Window root = 0, parent = 0;
        ::Window* children = nullptr;
        unsigned count = 0;
        // Lists direct children of the root only, from the bottom of the stack up; the lowest
        // match wins.
        XQueryTree(m_display, DefaultRootWindow(m_display), &root, &parent, &children, &count);
        Window found = 0;
        for (unsigned i = 0; i < count && found == 0; ++i) {
            // Zeroed for each window: if it vanishes before the query, map_state stays 0, which is
            // not IsViewable, and it is skipped.
            XWindowAttributes attributes{};
            XGetWindowAttributes(m_display, children[i], &attributes);
            if (attributes.map_state == IsViewable && TitleOf(children[i]).starts_with(titlePrefix))
                found = children[i];
        }
        XFree(children);
        if (found != 0)
            return found;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return 0;
}

void XvfbSession::RequestClose(Window window) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(m_display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(m_display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    // With an empty event mask the server delivers the event to the client that created the
    // window.
    XSendEvent(m_display, window, False, NoEventMask, &event);
    // XSendEvent only queues the request; without the flush it could sit in the buffer while the
    // test waits for the exit.
    XFlush(m_display);
}

void XvfbSession::Focus(Window window) {
    XSetInputFocus(m_display, window, RevertToParent, CurrentTime);
    XSync(m_display, False);
    std::this_thread::sleep_for(std::chrono::milliseconds(300)); // let the program see the focus
}

void XvfbSession::SendKey(Window window, unsigned long keysym, unsigned int modifiers) {
    XEvent event{};
    XKeyEvent& key = event.xkey;
    key.display = m_display;
    key.window = window;
    key.root = DefaultRootWindow(m_display);
    key.subwindow = None;
    key.time = CurrentTime;
    key.same_screen = True;
    key.state = modifiers;
    // The event carries a key, not a character: "a" and "A" share a keycode, and only the Shift
    // bit in the state tells them apart.
    key.keycode = XKeysymToKeycode(m_display, keysym);
    for (int type : {KeyPress, KeyRelease}) {
        key.type = type;
        XSendEvent(m_display, window, True, type == KeyPress ? KeyPressMask : KeyReleaseMask,
                   &event);
    }
    XFlush(m_display);
}

void XvfbSession::PressAltKey(Window window, const char* keyName) {
    Focus(window);
    SendKey(window, XStringToKeysym(keyName), Mod1Mask);
}

void XvfbSession::PressKey(Window window, const char* keyName) {
    Focus(window);
    SendKey(window, XStringToKeysym(keyName), 0);
}

// Latin-1 keysyms are the characters themselves; capitals and the shifted signs need Shift.
void XvfbSession::TypeText(Window window, const std::string& text) {
    Focus(window);
    // These are the shifted signs of a US keyboard layout. "A" and "_" are sent with Shift, "/"
    // and "." without.
    const std::string shifted = "~!@#$%^&*()_+{}|:\"<>?";
    for (const char c : text) {
        const bool shift =
            std::isupper(static_cast<unsigned char>(c)) || shifted.find(c) != std::string::npos;
        SendKey(window, static_cast<unsigned char>(c), shift ? ShiftMask : 0);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(200)); // typed before the next key
}
