#pragma once
// CWinApp: the application object and the program's start-up.
//
// Exactly one object of a class derived from CWinApp exists, a global constructed before main runs.
// AfxWinMain (called by the layer's main) sets up the window system, names the program after its
// executable (file name without folder and extension), calls InitInstance, and ends the process
// with the code of the quit request (0), whatever InitInstance returned.
// Leaves out: document templates, idle processing, the registry, command-line parsing.

#include "platform/String.h"
#include "platform/Types.h"

#include <vector>

class CWnd;

class CWinApp {
public:
    explicit CWinApp(const char* lpszAppName = nullptr);
    virtual ~CWinApp();
    CWinApp(const CWinApp&) = delete;
    CWinApp& operator=(const CWinApp&) = delete;

    virtual bool InitInstance();

    HICON LoadIcon(UINT nIDResource) const; // nullptr when missing

    CString m_pszAppName; // the program's name, shown by message boxes without a caption
    CWnd* m_pMainWnd = nullptr;
    // The command line's arguments after the program's name (the window system's own options
    // taken out), as the bytes given; set before InitInstance.
    std::vector<CString> m_arguments;

protected:
    // Three-dimensional controls are what every current toolkit draws; nothing to switch on.
    bool Enable3dControlsStatic() { return true; }
};

CWinApp* AfxGetApp();
// The program's name taken from the path it was started by: "/usr/bin/Brisktune.bin" ->
// "Brisktune".
CString AfxAppNameFromPath(const char* executablePath);
int AfxWinMain(int argc, char** argv);
// Asks the running modal loop of the main window to end; the process then exits with nExitCode.
void AfxPostQuitMessage(int nExitCode);
// Embedded controls of other components: no template of this program holds one; nothing to do.
inline void AfxEnableControlContainer() {}
