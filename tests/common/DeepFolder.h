#pragma once
// Windows only: folders whose paths pass the 260 characters of the ordinary form, made, read and
// removed through the \\?\ form, which reaches about 32,767 characters on every Windows, so that
// the tests need none of the program's own path conversion to build and check their files.

#include <string>
#include <vector>

class DeepFolder {
public:
    // Folders nested in `parent` (an absolute drive path, as ScratchFolder gives it) until the
    // path is at least `length` characters long. Fails the running test when they cannot be made.
    DeepFolder(const std::string& parent, std::size_t length);
    // Removes them with everything in them.
    ~DeepFolder();
    DeepFolder(const DeepFolder&) = delete;
    DeepFolder& operator=(const DeepFolder&) = delete;

    // In the ordinary drive form, "\" between the names.
    const std::string& Path() const { return m_path; }
    std::string PathOf(const std::string& name) const { return m_path + "\\" + name; }

private:
    std::string m_parent;
    std::vector<std::string> m_made; // outermost first
    std::string m_path;
};

// The whole file at an absolute drive path of any length, or "<missing>" when it cannot be opened.
std::string ReadDeepBytes(const std::string& path);
// Creates or replaces the file at an absolute drive path of any length with exactly these bytes.
bool WriteDeepBytes(const std::string& path, const std::string& bytes);
