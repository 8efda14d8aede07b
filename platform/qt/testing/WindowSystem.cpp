#include "platform/testing/WindowSystem.h"

#include "platform/WinApp.h"
#include "platform/qt/AppState.h"
#include "platform/qt/testing/ModalWatcher.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

// A private runtime folder, so that Qt finds one and has nothing to warn about.
void ProvideRuntimeFolder() {
    if (std::getenv("XDG_RUNTIME_DIR") != nullptr)
        return;
    static std::string folder = "/tmp/brisktune-runtime-XXXXXX";
    if (mkdtemp(folder.data()) == nullptr)
        return;
    setenv("XDG_RUNTIME_DIR", folder.c_str(), 0);
    std::atexit([] { rmdir(folder.c_str()); });
}

// State the program keeps between runs goes to a folder of this process, removed at its end:
// tests and benchmarks never change the user's.
void ProvideStateFolder() {
    static std::string folder = "/tmp/brisktune-state-XXXXXX";
    if (mkdtemp(folder.data()) == nullptr)
        return;
    setenv("XDG_STATE_HOME", folder.c_str(), 1);
    std::atexit([] { std::filesystem::remove_all(folder); });
}

} // namespace

void StartWindowSystem(int& argc, char** argv) {
    if (std::getenv("QT_QPA_PLATFORM") == nullptr && std::getenv("DISPLAY") == nullptr &&
        std::getenv("WAYLAND_DISPLAY") == nullptr)
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
    ProvideRuntimeFolder();
    ProvideStateFolder();
    if (AfxGetApp() == nullptr) {
        static CWinApp testApp; // named after the executable below
    }
    AfxStartWindowSystem(argc, argv);
    ModalWatcher::Install();
}
