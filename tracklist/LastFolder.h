#pragma once
// The folder the open-file dialog of "&AddFiles..." opens in, remembered across runs in the
// program's state folder (AfxProgramStateFolder: by default ~/.local/state/brisktune, on Windows
// %LOCALAPPDATA%\Brisktune). Only that folder is stored there.

#include "platform/String.h"

// The first of these that is a folder: usedThisRun (the folder the dialog last showed in this
// run, "" before); the folder last remembered; the user's music folder; the home folder. A
// missing, unreadable or broken state file counts as none.
CString DialogStartFolder(const CString& usedThisRun);
// Remembers the folder for the next run. A state folder that cannot be made or written is
// ignored: the program works on without it.
void RememberDialogFolder(const CString& folder);
