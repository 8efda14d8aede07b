#pragma once
// For tests: what a modal dialog of the system or of the layer shows, read from its native
// controls, and a user's steps in the open-file dialog. Texts are UTF-8.

#include "platform/win32/sys/NativeDialog.h"

#include <string>
#include <vector>

// Box: a message box (the system's, or its task dialog); Dialog: one of the layer's.
enum class NativeModalKind { Box, FileDialog, Dialog };

struct NativeModalView {
    NativeModalKind kind;
    std::string caption;
    std::string text; // message boxes: the message, its texts joined by line breaks
    bool questionIcon = false;
    bool anyIcon = false;
    std::vector<std::string> buttons; // shown push buttons, top to bottom, left to right, no "&"
    std::string folder;               // the open-file dialog: the folder it shows
    // The box is wide enough for its caption in the title bar's font beside the title bar's
    // icon and buttons, and its text shows every word and line.
    bool wholeCaptionFits = false;
    bool wholeTextFits = false;
};

NativeModalView DescribeModal(NativeWindow dialog);
// Clicks the shown, enabled push button with this number, or with this text ("&" left out);
// false when there is none.
bool ClickButtonWithId(NativeWindow dialog, int id);
bool ClickButtonWithText(NativeWindow dialog, const std::string& text);

// The open-file dialog: goes to the folder by its path typed into the name field, then waits until
// it lists that folder; false when it did not get there.
bool ShowFolderInFileDialog(NativeWindow dialog, const std::string& folder);
// Sets the name field's text whole, as a paste would, or types it key by key, after a click in
// the field.
bool PutInFileNameField(NativeWindow dialog, const std::string& text);
bool TypeInFileNameField(NativeWindow dialog, const std::string& text);
// A click in the file list and Ctrl+A there.
bool SelectAllInFileList(NativeWindow dialog);
// A double-click on the listed entry with this name; false when it is not listed.
bool DoubleClickInFileList(NativeWindow dialog, const std::string& name);
