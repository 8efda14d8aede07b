// The application object and its name: the same on every backend. The start-up, the modal loops
// and the quit request are the backend's.
#include "platform/WinApp.h"

#include "platform/DirectorySeparators.h"
#include "platform/Resource.h"

namespace {

CWinApp* g_app = nullptr;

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
    const std::size_t slash = path.find_last_of(DIRECTORY_SEPARATORS);
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    // A leading dot starts a hidden name, not an extension.
    const std::size_t dot = name.rfind('.');
    return CString(dot == std::string::npos || dot == 0 ? name : name.substr(0, dot));
}
