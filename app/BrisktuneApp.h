#pragma once
// CBrisktuneApp: the application object. Its start-up runs the main window modally; the program
// ends when that window is destroyed.

#include "platform/WinApp.h"

class CBrisktuneApp : public CWinApp {
public:
    CBrisktuneApp() = default;

    // Runs the main window to its end; always false, so the platform goes straight to its exit.
    bool InitInstance() override;
};
