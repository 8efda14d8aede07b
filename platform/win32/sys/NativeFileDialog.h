#pragma once
// The system's open-file dialog (GetOpenFileNameW). Plain C++: texts are UTF-8.

#include "platform/win32/sys/NativeDialog.h"

#include <cstddef>
#include <string>
#include <vector>

// Room for the chosen names: about 40,000 names of 25 characters, in UTF-16 units. The folder
// and each name take their length and one more.
inline constexpr std::size_t OPEN_FILES_NAMES_ROOM = 1u << 20;
// The room of the second try, when the first choice did not fit: 16 Mi units (32 MB).
inline constexpr std::size_t OPEN_FILES_ROOM_GROWTH = 16;

struct NativeOpenFiles {
    std::string title;      // the dialog's caption, and the caption of its message boxes
    std::string filter;     // "label|pattern|label|pattern||", the first pair in force
    std::string initialDir; // "" for the system's choice
    std::string fileName;   // the name typed in at the start
    bool multiple;          // several files may be chosen
    std::size_t namesRoom = OPEN_FILES_NAMES_ROOM;
};

struct NativeChosenFiles {
    bool confirmed;
    std::string folder;             // the folder shown when confirmed, without a final separator
    std::vector<std::string> paths; // full paths, in the order the dialog reports them
};

// Runs the dialog modally over owner (nullptr: none). Typed names need not exist and get no
// extension. A choice that does not fit in the room is not taken in part: a question box says so
// and offers the dialog again with OPEN_FILES_ROOM_GROWTH times the room (No: not confirmed); a
// choice that does not fit there either is not confirmed, and a notice says so.
NativeChosenFiles ChooseFilesToOpen(NativeWindow owner, const NativeOpenFiles& request);
