#pragma once
// For tests: a file held open the way another program holds it, through the system's handle, so
// that the program's own access meets a sharing or lock conflict.

#include <string>

class HeldFile {
public:
    // Opens the file allowing no other access at all, as an exclusive editor does.
    static HeldFile Exclusively(const std::string& path);
    // Opens the file sharing everything and locks a mebibyte from `offset` on against every other
    // handle, as a program writing there does.
    static HeldFile LockedFrom(const std::string& path, long long offset);

    HeldFile(HeldFile&& other) noexcept;
    HeldFile& operator=(HeldFile&&) = delete;
    ~HeldFile();

    // False when the file could not be opened or locked.
    bool IsHeld() const { return m_handle != nullptr; }

private:
    explicit HeldFile(void* handle) : m_handle(handle) {}
    void* m_handle;
};
