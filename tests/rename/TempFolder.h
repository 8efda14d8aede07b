#pragma once
// A fresh folder per test for real files, removed with everything in it afterwards, and a way to
// run a step in a child process (with fewer privileges or under a system-call filter).

#include <functional>
#include <string>

class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& Path() const { return m_path; }
    std::string PathOf(const std::string& name) const { return m_path + "/" + name; }

    // Creates the file with these bytes and gives its path.
    std::string CreateFile(const std::string& name, const std::string& bytes) const;
    std::string CreateFolder(const std::string& name) const;

private:
    std::string m_path;
};

// The file's bytes, or "<missing>" when it cannot be read.
std::string ContentsOf(const std::string& path);
bool Exists(const std::string& path);

// Runs the action in a forked child and gives its exit code, or -1 when it did not exit normally.
int RunInChild(const std::function<int()>& action);
