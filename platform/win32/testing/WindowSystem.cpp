#include "platform/testing/WindowSystem.h"

#include "platform/WinApp.h"
#include "platform/win32/sys/NativeWindow.h"
#include "platform/win32/sys/testing/StateFolder.h"
#include "platform/win32/testing/ModalWatcher.h"

// Windows needs no start-up of its own: the application object is named after the executable,
// the state the program keeps goes to a folder of this process, and modal dialogs are watched
// from now on.
void StartWindowSystem(int&, char**) {
    RedirectStateFolder();
    if (AfxGetApp() == nullptr) {
        static CWinApp testApp;
    }
    if (CWinApp* app = AfxGetApp(); app->m_pszAppName.IsEmpty())
        app->m_pszAppName = AfxAppNameFromPath(OwnExecutablePath().c_str());
    ModalWatcher::Install();
}
