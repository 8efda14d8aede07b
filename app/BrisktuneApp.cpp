#include "app/BrisktuneApp.h"

#include "app/BrisktuneDlg.h"
#include "app/CommandLine.h"
#include "res/Resources.h"

#include <cstdio>

bool CBrisktuneApp::InitInstance() {
    AfxEnableControlContainer();
    Enable3dControlsStatic();
    // The window's constructor loads the icon, so the resources come first.
    AfxSetResourceHandle(&g_resources);

    const CCommandLine commandLine = ParseCommandLine(m_pszAppName, m_arguments);
    if (commandLine.action != CCommandLine::Action::Run) {
        const bool refused = commandLine.action == CCommandLine::Action::Refuse;
        std::fputs(commandLine.text, refused ? stderr : stdout);
        AfxPostQuitMessage(refused ? 2 : 0);
        return false;
    }
    CBrisktuneDlg dlg;
    dlg.m_startPaths = commandLine.paths;
    m_pMainWnd = &dlg;
    // Destroying the window posts the quit request that ends this run; its result is not used.
    dlg.DoModal();
    m_pMainWnd = nullptr; // the window object dies with this scope
    return false;
}
