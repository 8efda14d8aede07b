// The program's start-up and end on Windows.
#include "platform/WinApp.h"

#include "platform/win32/WinMain.h"
#include "platform/win32/sys/NativeWindow.h"

void AfxPostQuitMessage(int nExitCode) {
    PostNativeQuit(nExitCode);
}

int AfxWinMain(int argc, char** argv) {
    CWinApp* app = AfxGetApp();
    if (app == nullptr)
        return 1;
    if (app->m_pszAppName.IsEmpty())
        app->m_pszAppName = AfxAppNameFromPath(OwnExecutablePath().c_str());
    for (int i = 1; i < argc; ++i)
        app->m_arguments.emplace_back(argv[i]);
    // A start-up that leaves a window running waits here for the quit request, as a message loop;
    // a main window destroyed meanwhile has asked for it already.
    if (app->InitInstance() && app->m_pMainWnd != nullptr)
        return RunNativeMessagesUntilQuit();
    // A start-up that ended at once may have asked for its exit code (a refused command line).
    return TakeNativeQuit();
}

int AfxWinMainWithArguments(std::vector<std::string> line) {
    std::vector<char*> argv;
    for (std::string& argument : line)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    return AfxWinMain(static_cast<int>(line.size()), argv.data());
}
