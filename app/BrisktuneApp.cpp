#include "app/BrisktuneApp.h"

#include "app/BrisktuneDlg.h"
#include "res/Resources.h"

bool CBrisktuneApp::InitInstance() {
    AfxEnableControlContainer();
    Enable3dControlsStatic();
    // The window's constructor loads the icon, so the resources come first.
    AfxSetResourceHandle(&g_resources);

    CBrisktuneDlg dlg;
    dlg.m_startPaths = m_arguments; // brisktune [FILE|FOLDER]...
    m_pMainWnd = &dlg;
    // Destroying the window posts the quit request that ends this run; its result is not used.
    dlg.DoModal();
    m_pMainWnd = nullptr; // the window object dies with this scope
    return false;
}
