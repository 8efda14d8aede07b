#pragma once
// A fresh temporary folder for the files a benchmark works on, removed with everything in it at
// the end. The program aborts when the folder cannot be made: no figure would mean anything.

#include <string>

class BenchFolder {
public:
    // The folder's name begins with the prefix, so a leftover one tells which program made it.
    explicit BenchFolder(const char* prefix);
    ~BenchFolder();
    BenchFolder(const BenchFolder&) = delete;
    BenchFolder& operator=(const BenchFolder&) = delete;

    const std::string& Path() const { return m_path; }
    std::string PathOf(const std::string& name) const { return m_path + "/" + name; }

private:
    std::string m_path;
};
