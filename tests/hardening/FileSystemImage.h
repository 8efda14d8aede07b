#pragma once
// File systems that music is carried on, made fresh by the test in an image file and mounted for
// it: FAT32, exFAT and NTFS through Debian's FUSE drivers (NTFS with and without ignore_case), the
// kernel's own vfat and exfat, and ext4 with and without case folding. The mount lasts as long as
// the object: it is unmounted when the object ends, also after a failed assertion. A FUSE driver
// runs as a child of the test and gets SIGTERM should the test die, so it unmounts then too.
//
// Mounting needs root, /dev/fuse or a loop device, the Debian packages named in
// scripts/install-deps and, for the kernel's own drivers, their modules; where one is missing the
// image is not mounted and Error() says why, so that the test can skip with that reason. Linked
// with ScopedMount, the test program has a mount namespace of its own, which keeps these mounts
// out of other programs' sight.

#include <ostream>
#include <string>
#include <sys/types.h>
#include <vector>

// One file system as the tests see it.
struct FileSystemKind {
    const char* name;      // for test names
    bool foldsCase;        // "a.mp3" and "A.mp3" name one file
    bool hardLinks;        // link() works
    bool noReplaceFlag;    // renameat2 knows RENAME_NOREPLACE
    bool unicodeNames;     // takes names beyond ASCII (fusefat does not)
    int mostFilesInFolder; // fusefat slows down with the cube of a folder's size
};

// Prints the name, for test names and messages.
void PrintTo(const FileSystemKind& kind, std::ostream* out);

// Every file system of the table, in its order.
std::vector<FileSystemKind> ImageFileSystemKinds();

// How one of them is made, mounted and checked.
struct FileSystemRecipe;

class FileSystemImage {
public:
    // Makes the image "<folder>/image" and mounts it on "<folder>/mount".
    FileSystemImage(const FileSystemKind& kind, const std::string& folder);
    ~FileSystemImage();
    FileSystemImage(const FileSystemImage&) = delete;
    FileSystemImage& operator=(const FileSystemImage&) = delete;

    // Why the image is not mounted; empty while it is.
    const std::string& Error() const { return m_error; }
    // The folder to work in: the mount point, or the case-folding folder inside it on ext4.
    std::string Folder() const;

    // Unmounts, checks the image with the file system's own checker and mounts it again, so that
    // what the test reads next is what reached the image. NTFS mounted with ignore_case comes back
    // without it, so that names show as stored. Gives the checker's complaint or the reason the
    // image did not mount again; empty when all is well.
    std::string Remount();

private:
    void Mount(bool readBack);
    void Unmount();
    std::string StartDriver(const std::vector<std::string>& arguments);

    const FileSystemRecipe& m_recipe;
    const std::string m_image;
    const std::string m_mountPoint;
    std::string m_error;
    bool m_mounted = false;
    pid_t m_driver = -1; // the FUSE program, while it runs
};
