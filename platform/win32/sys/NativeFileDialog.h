#pragma once
// The system's open-file dialog (GetOpenFileNameW). Plain C++: texts are UTF-8.

#include "platform/win32/sys/NativeDialog.h"

#include <string>
#include <vector>

struct NativeOpenFiles {
    std::string title;      // the dialog's caption
    std::string filter;     // "label|pattern|label|pattern||", the first pair in force
    std::string initialDir; // "" for the system's choice
    std::string fileName;   // the name typed in at the start
    bool multiple;          // several files may be chosen
};

struct NativeChosenFiles {
    bool confirmed;
    std::string folder;             // the folder shown when confirmed, without a final separator
    std::vector<std::string> paths; // full paths, in the order the dialog reports them
};

// Runs the dialog modally over owner (nullptr: none). Typed names need not exist and get no
// extension.
NativeChosenFiles ChooseFilesToOpen(NativeWindow owner, const NativeOpenFiles& request);
