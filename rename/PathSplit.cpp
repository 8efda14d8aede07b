/*
 * Cuts a path in two without losing a byte: directory followed by name is the path again.
 */
#include "rename/PathSplit.h"

void SplitAtLastSeparator(const CString& path, CString& directory, CString& name) {
    const std::size_t last = path.Bytes().find_last_of(DIRECTORY_SEPARATORS);
    const int nameStart = last == std::string::npos ? 0 : static_cast<int>(last) + 1;
    directory = path.Left(nameStart);
    name = path.Mid(nameStart);
}
