#pragma once
// The main window with MP3-like files in the test's own folder, for renaming through the real
// buttons and message boxes.

#include "platform/testing/UiDriver.h"
#include "tests/app/MainWindowFixture.h"

#include <string>
#include <utility>
#include <vector>

// A message box as the user saw it: caption and text.
using Shown = std::pair<std::string, std::string>;

class RenameWindowTest : public MainWindowFixture {
protected:
    // A file of a few audio bytes (its name among them, so every file's bytes differ) and a tag
    // with this title and artist; gives its path.
    CString MakeFile(const char* name, const char* title, const char* artist = "Alpha") const;
    void SetPattern(const std::string& pattern);

    // Presses "&Rename all files", gives the question this answer and every box after it OK.
    std::vector<Shown> PressRenameAll(int answer, int boxesAfterQuestion);
    const std::vector<UiDriver::SeenModal>& LastSeen() const { return m_seen; }

    // Names in the test's folder, sorted.
    std::vector<std::string> FolderEntries() const { return SortedEntries(m_folder); }

    static Shown Error(const CString& oldPath, const CString& newPath);

private:
    std::vector<UiDriver::SeenModal> m_seen;
};

inline const Shown QUESTION{"Rename all files?", "Rename all files?"};
inline const Shown CLOSING{"Renaming files", "All files were renamed."};
inline const std::vector<CString> FAILURE_BUTTONS{"OK", "Go on without messages"};
