#pragma once
// For tests: what Windows reads from the running executable's resources.

#include "platform/win32/sys/NativeIcon.h"

#include <string>
#include <vector>

// The value of a string of the executable's version block (language 0409, Unicode), as Windows'
// file properties show it; "<missing>" when the block or the key is not there.
std::string OwnVersionString(const char* key);
// The file the process's common controls were loaded from, in lower case: a side-by-side assembly
// of version 6 when the manifest chose them, else the system folder's older version.
std::string CommonControlsPath();

struct IconSize {
    int width, height;
};
// The sizes listed by the executable's first icon group, the one Explorer shows for the file;
// empty when there is none.
std::vector<IconSize> FirstIconGroupSizes();
// That icon group's icon as LoadImageW gives it for this size; nullptr when there is none.
NativeIcon LoadFirstIconGroup(IconSize size);
