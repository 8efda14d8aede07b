#include "platform/WinApp.h"

#include "platform/qt/AppState.h"

#include <QApplication>
#include <QEventLoop>
#include <QSettings>
#include <csignal>
#include <vector>

namespace {

int g_exitCode = 0;
std::vector<QEventLoop*> g_modalLoops;

} // namespace

void AfxStartWindowSystem(int& argc, char** argv) {
    // Writing past RLIMIT_FSIZE then fails with EFBIG instead of ending the process.
    std::signal(SIGXFSZ, SIG_IGN);
    // The program keeps no settings, but Qt's file dialog reads and writes its own (last folder,
    // history) in the user's configuration. A folder that can never exist keeps them out of it.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, "/dev/null");
    if (QApplication::instance() == nullptr)
        new QApplication(argc, argv); // lives until the process ends
    if (CWinApp* app = AfxGetApp(); app != nullptr && app->m_pszAppName.IsEmpty() && argc > 0)
        app->m_pszAppName = AfxAppNameFromPath(argv[0]);
}

void AfxPushModalLoop(QEventLoop* loop) {
    g_modalLoops.push_back(loop);
}

void AfxPopModalLoop(QEventLoop* loop) {
    std::erase(g_modalLoops, loop);
}

void AfxPostQuitMessage(int nExitCode) {
    g_exitCode = nExitCode;
    for (QEventLoop* loop : g_modalLoops)
        loop->exit(nExitCode);
}

int AfxWinMain(int argc, char** argv) {
    static int s_argc = argc; // QApplication keeps a reference to it
    AfxStartWindowSystem(s_argc, argv);
    CWinApp* app = AfxGetApp();
    if (app == nullptr)
        return 1;
    // What the window system's own options leave, as the bytes given.
    for (int i = 1; i < s_argc; ++i)
        app->m_arguments.emplace_back(argv[i]);
    // A start-up that leaves a window running waits here for the quit request, as a message loop.
    if (app->InitInstance() && AfxMainWidget() != nullptr) {
        QEventLoop loop;
        AfxPushModalLoop(&loop);
        loop.exec();
        AfxPopModalLoop(&loop);
    }
    // Windows still waiting for deletion go with the window system, before static destruction.
    delete QApplication::instance();
    return g_exitCode;
}
