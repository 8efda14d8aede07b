#pragma once
// A fixture for tests of the main window: the real CBrisktuneDlg, created modeless and shown
// (offscreen in CI), and a fresh temporary folder for the files a test makes.

#include "app/BrisktuneDlg.h"
#include "platform/String.h"
#include "platform/testing/UiDriver.h"
#include "tests/common/ScratchFolder.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

class MainWindowFixture : public ::testing::Test {
protected:
    // Registers the resources and creates the window; the folder is made with the fixture.
    void SetUp() override;
    // Destroys the window, if a test has not done so; the folder goes with the fixture.
    void TearDown() override;

    CBrisktuneDlg& Dlg() { return *m_dlg; }
    // Destroys the window and creates it again, with these files and folders to add once it
    // runs, as the command line gives them.
    void RecreateWith(const std::vector<CString>& startPaths);

    // The full path of a name in the test's folder.
    CString PathOf(const char* name) const;
    // Creates an MP3-like file: the audio bytes, then the trailer bytes (normally 128 bytes
    // beginning with "TAG", or nothing). Gives its full path.
    CString WriteMp3(const char* name, const std::string& audioBytes,
                     const std::string& trailerBytes = std::string()) const;
    // All bytes of a file; "<missing>" when it cannot be opened.
    static std::string ReadBytes(const char* path) { return ::ReadBytes(path); }

    // Presses "&AddFiles..." and chooses these files in the real open-file dialog.
    void AddFiles(const std::vector<CString>& paths);
    // Presses the button and answers the message boxes it opens, in order; gives what they
    // showed. A box more or fewer than the answers fails the test.
    std::vector<UiDriver::SeenModal> PressAnswering(int buttonId, const std::vector<int>& answers);
    void ClickRow(int row);
    // Empties the edit field, then types the text into it key by key.
    void TypeInto(int fieldId, const char* text);
    // The edit field with that number (the path field, after a failure, for any other number).
    CEdit& EditOf(int fieldId);
    CString FieldText(int fieldId);
    // The path column of every row, top to bottom.
    std::vector<std::string> Paths();

    ScratchFolder m_scratch; // made before SetUp, removed after TearDown
    const std::string& m_folder = m_scratch.Path();

private:
    std::unique_ptr<CBrisktuneDlg> m_dlg;
};
