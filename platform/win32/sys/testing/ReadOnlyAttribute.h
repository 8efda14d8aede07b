#pragma once
// For tests: a file with the read-only attribute (FILE_ATTRIBUTE_READONLY), set and read through
// the system, and whether the system here refuses to open such a file for writing.

#include <string>

// Gives the file the attribute for the object's life and takes it away again after, so that the
// file can be deleted.
class ReadOnlyAttribute {
public:
    explicit ReadOnlyAttribute(std::string path);
    ReadOnlyAttribute(const ReadOnlyAttribute&) = delete;
    ReadOnlyAttribute& operator=(const ReadOnlyAttribute&) = delete;
    ~ReadOnlyAttribute();

    // The attribute as the system reports it now.
    bool IsSet() const;
    // True when the system refuses to open the file for writing (ERROR_ACCESS_DENIED), as Windows
    // does for every user while the attribute is set.
    bool RefusesWriting() const;

private:
    std::string m_path;
};
