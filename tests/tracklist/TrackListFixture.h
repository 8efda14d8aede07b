#pragma once
// The main window with real MP3-like files in the test's own folder, driven through its controls.

#include "tests/app/MainWindowFixture.h"

#include <string>
#include <vector>

// The texts a test gives a file's tag.
struct TagTexts {
    std::string title, artist, album, year, comment;
    int genre = 255;
};

class TrackListTest : public MainWindowFixture {
protected:
    // A file of a few audio bytes, with a trailer of these texts unless tag is null; gives its
    // path.
    CString MakeFile(const char* name, const TagTexts* tag) const;
    CString MakeTaggedFile(const char* name, const char* title) const;
    // The file's tag as the tag code reads it; false without one.
    static bool ReadTag(const CString& path, TagTexts& tag);

    // Presses a button that may open message boxes, answering each with OK; gives their texts.
    std::vector<CString> PressAnsweringOk(int buttonId, int expectedBoxes);

    CString Cell(int row, int column);
    std::vector<std::vector<std::string>> Rows();
    CString GenreShown(); // "" when the drop-down has no selection
    int GenreIndexOf(const char* name);
};
