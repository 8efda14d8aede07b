#pragma once
// CRegularFile: a regular file opened for unbuffered, positioned reads and writes, for the few
// bytes at a known place (the tag trailer). It never creates or truncates on opening and never
// blocks on a named pipe or device: anything that is not a regular file is refused right after
// opening.
//
// Every transfer moves all its bytes or reports false: short counts continue, interrupted calls
// retry. The file is closed by Close(), whose result counts, or at the end of the object's life.
// POSIX calls in RegularFile.cpp; on Windows CreateFileW and ReadFile/WriteFile at explicit offsets
// in platform/win32/sys/RegularFile.cpp.

#include "tag/FileIdentity.h"

#include <cstddef>

class CRegularFile {
public:
    enum class Mode { Read, Update };

    CRegularFile() = default;
    CRegularFile(const CRegularFile&) = delete;
    CRegularFile& operator=(const CRegularFile&) = delete;
    ~CRegularFile();

    // False when the path cannot be opened in the mode or is not a regular file.
    bool Open(const char* path, Mode mode);
    // The size in bytes when opened.
    long long GetSize() const { return m_size; }
    // The identity of the open file, taken when it was opened.
    const CFileIdentity& GetIdentity() const { return m_identity; }

    bool ReadAt(long long position, char* bytes, std::size_t count);
    bool WriteAt(long long position, const char* bytes, std::size_t count);
    bool Truncate(long long size);
    // False when the system reports an error on closing (a write that could not be completed).
    bool Close();

private:
    int m_descriptor = -1;
    long long m_size = 0;
    CFileIdentity m_identity;
};
