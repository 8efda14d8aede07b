#pragma once
// A fresh temporary folder for one test, removed with everything in it at the end of the test.
// Also the few file operations the fault tests share: whole-file bytes in and out, and a run in a
// child process under a time limit.

#include <functional>
#include <string>
#include <vector>

class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    // Empty when the folder could not be made.
    const std::string& Path() const { return m_path; }
    std::string PathOf(const std::string& name) const { return m_path + "/" + name; }

private:
    std::string m_path;
};

// The whole file; "" when it cannot be read (a folder, a missing file).
std::string ReadBytes(const std::string& path);
// Creates or replaces the file with exactly these bytes.
bool WriteBytes(const std::string& path, const std::string& bytes);
// True when the path names anything at all, a dangling symbolic link included.
bool Exists(const std::string& path);
// The names in the folder, sorted.
std::vector<std::string> SortedEntries(const std::string& folder);

// Runs the action in a forked child and gives its exit code, or minus the signal that ended it.
// The child is killed after `seconds`, so a call that blocks fails the test instead of hanging it.
int RunInChild(const std::function<int()>& action, unsigned seconds = 5);
