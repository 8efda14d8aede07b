#include "platform/WinApp.h"

#include "platform/Resource.h"
#include "platform/qt/AppState.h"

#include <QApplication>
#include <QEventLoop>
#include <QSettings>
#include <csignal>
#include <vector>

namespace {

CWinApp* g_app = nullptr;
int g_exitCode = 0;
std::vector<QEventLoop*> g_modalLoops;

} // namespace

CWinApp::CWinApp(const char* lpszAppName) : m_pszAppName(lpszAppName) {
    g_app = this;
}

CWinApp::~CWinApp() {
    if (g_app == this)
        g_app = nullptr;
}

bool CWinApp::InitInstance() {
    return true;
}

HICON CWinApp::LoadIcon(UINT nIDResource) const {
    return AfxFindIcon(nIDResource);
}

CWinApp* AfxGetApp() {
    return g_app;
}

CString AfxAppNameFromPath(const char* executablePath) {
    const std::string path = executablePath ? executablePath : "";
    const std::size_t slash = path.rfind('/');
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    // A leading dot starts a hidden name, not an extension.
    const std::size_t dot = name.rfind('.');
    return CString(dot == std::string::npos || dot == 0 ? name : name.substr(0, dot));
}

void AfxStartWindowSystem(int& argc, char** argv) {
    // Writing past RLIMIT_FSIZE then fails with EFBIG instead of ending the process.
    std::signal(SIGXFSZ, SIG_IGN);
    // The program keeps no settings, but Qt's file dialog reads and writes its own (last folder,
    // history) in the user's configuration. A folder that can never exist keeps them out of it.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, "/dev/null");
    if (QApplication::instance() == nullptr)
        new QApplication(argc, argv); // lives until the process ends
    if (g_app != nullptr && g_app->m_pszAppName.IsEmpty() && argc > 0)
        g_app->m_pszAppName = AfxAppNameFromPath(argv[0]);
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
    if (g_app == nullptr)
        return 1;
    // A start-up that leaves a window running waits here for the quit request, as a message loop.
    if (g_app->InitInstance() && AfxMainWidget() != nullptr) {
        QEventLoop loop;
        AfxPushModalLoop(&loop);
        loop.exec();
        AfxPopModalLoop(&loop);
    }
    // Windows still waiting for deletion go with the window system, before static destruction.
    delete QApplication::instance();
    return g_exitCode;
}
