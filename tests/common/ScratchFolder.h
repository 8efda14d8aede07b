#pragma once
// A fresh temporary folder for one test, removed with everything in it at the end of the test,
// and the whole-file reads and writes the tests share. Free of the window system, so the pure
// tests use it too.

#include <filesystem>
#include <string>
#include <vector>

class ScratchFolder {
public:
    // Fails the running test when the folder cannot be made; Path() is then empty.
    ScratchFolder();
    // Gives write permission back to every folder a test locked, then removes them all.
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::string& Path() const { return m_path; }
    // The path of a name in the folder ("/" between its folders), in the system's own form: with
    // "\\" between all folders on Windows, as the system's dialogs and listings give paths.
    std::string PathOf(const std::string& name) const;

    // Creates the file with these bytes and gives its path.
    std::string CreateFile(const std::string& name, const std::string& bytes) const;
    std::string CreateFolder(const std::string& name) const;

private:
    std::string m_path;
};

// The whole file, or "<missing>" when it cannot be opened (an empty file gives "").
std::string ReadBytes(const std::string& path);
// Creates or replaces the file with exactly these bytes.
bool WriteBytes(const std::string& path, const std::string& bytes);
// The same for a path in the library's own form, for paths no UTF-8 string spells as they are.
std::string ReadFileBytes(const std::filesystem::path& path);
bool WriteFileBytes(const std::filesystem::path& path, const std::string& bytes);
// Makes `path` a symbolic link to `target`. False where the system makes none (Windows without
// the right to make them, Wine): tests leave the link out there. Linux always makes them, so a
// failure there fails the test.
bool MakeSymlink(const std::string& target, const std::string& path);
// True when the path names anything at all, a dangling symbolic link included.
bool Exists(const std::string& path);
// The names in the folder, sorted.
std::vector<std::string> SortedEntries(const std::string& folder);
