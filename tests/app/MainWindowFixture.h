#pragma once
// A fixture for tests of the main window: the real CBrisktuneDlg, created modeless and shown
// (offscreen in CI), and a fresh temporary folder for the files a test makes.

#include "app/BrisktuneDlg.h"
#include "platform/String.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

class MainWindowFixture : public ::testing::Test {
protected:
    // Registers the resources, makes the folder and creates the window.
    void SetUp() override;
    // Destroys the window, if a test has not done so, and removes the folder with its contents.
    void TearDown() override;

    CBrisktuneDlg& Dlg() { return *m_dlg; }

    // The full path of a name in the test's folder.
    CString PathOf(const char* name) const;
    // Creates an MP3-like file: the audio bytes, then the trailer bytes (normally 128 bytes
    // beginning with "TAG", or nothing). Gives its full path.
    CString WriteMp3(const char* name, const std::string& audioBytes,
                     const std::string& trailerBytes = std::string()) const;
    // All bytes of a file; "" when it cannot be read.
    static std::string ReadBytes(const char* path);

    // Presses "&AddFiles..." and chooses these files in the real open-file dialog.
    void AddFiles(const std::vector<CString>& paths);
    void ClickRow(int row);
    // The path column of every row, top to bottom.
    std::vector<std::string> Paths();

    std::string m_folder;

private:
    std::unique_ptr<CBrisktuneDlg> m_dlg;
};
