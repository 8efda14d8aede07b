#pragma once
// Where a path's folder ends and its file name begins.

#include "platform/DirectorySeparators.h"
#include "platform/String.h"

// Splits after the last directory separator: the folder keeps its separator, the name is the rest.
// Without a separator the folder is "" and the name is the whole path.
void SplitAtLastSeparator(const CString& path, CString& directory, CString& name);
