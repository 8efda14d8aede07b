#pragma once
// A file system mounted for one test and unmounted when the object ends, so a failing assertion
// never leaves a mount behind. A test program that links this enters, before main, a mount
// namespace of its own: its mounts are then invisible to other tests running at the same time,
// and the kernel drops them even if the process dies.
//
// Mounting needs root (CAP_SYS_ADMIN); without it, or when the kernel refuses, the object is not
// mounted and Error() says why, so that the test can skip with that reason.

#include <string>

class ScopedMount {
public:
    // A tmpfs of `bytes` bytes on the folder.
    static ScopedMount Tmpfs(const std::string& folder, long long bytes);
    // The source folder seen read-only at the target folder.
    static ScopedMount ReadOnlyBind(const std::string& source, const std::string& target);
    // A new ext2 file system of `kibibytes` KiB in an image file, loop-mounted on the folder: 4 KiB
    // blocks, none reserved for root.
    static ScopedMount Ext2Image(const std::string& image, const std::string& folder,
                                 int kibibytes);

    ScopedMount(ScopedMount&& other) noexcept;
    ScopedMount& operator=(ScopedMount&&) = delete;
    ~ScopedMount();

    bool IsMounted() const { return m_error.empty(); }
    const std::string& Error() const { return m_error; }

private:
    ScopedMount(std::string folder, std::string error);

    std::string m_folder; // empty once unmounted or moved from
    std::string m_error;
};

// Fills the file system with one new file until it refuses even a single byte more; false if it
// never reports that it is full.
bool FillFileSystem(const std::string& fillerPath);
// The bytes an unprivileged writer could still use in the folder's file system.
unsigned long long FreeBytes(const std::string& folder);
