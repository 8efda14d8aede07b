#include "tests/common/DeepFolder.h"

#include "tests/common/ScratchFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;

namespace {

// Written out by hand rather than by the program's conversion: "\\?\" before an absolute drive
// path that has "\" only.
fs::path Prefixed(const std::string& path) {
    const std::string prefixed = "\\\\?\\" + path;
    return fs::path(std::u8string(prefixed.begin(), prefixed.end()));
}

// Sixty characters: a name well inside every file system's limit of 255.
std::string FolderName(std::size_t index) {
    return std::string(59, static_cast<char>('a' + index % 26)) + std::to_string(index % 10);
}

} // namespace

DeepFolder::DeepFolder(const std::string& parent, std::size_t length) : m_parent(parent) {
    std::string path = parent;
    for (std::size_t index = 0; path.size() < length; ++index) {
        path += "\\" + FolderName(index);
        std::error_code error;
        if (!fs::create_directory(Prefixed(path), error)) {
            ADD_FAILURE() << "cannot make " << path << ": " << error.message();
            return;
        }
        m_made.push_back(path);
    }
    m_path = path;
}

// The run-time library lists a folder only by a path of less than 260 characters, the \\?\ form
// included, so the innermost folder is first moved up, and the others are empty by then.
DeepFolder::~DeepFolder() {
    if (m_made.empty())
        return;
    const std::string movedUp = m_parent + "\\deepest";
    std::error_code ignored;
    fs::rename(Prefixed(m_made.back()), Prefixed(movedUp), ignored);
    fs::remove_all(Prefixed(movedUp), ignored);
    for (auto folder = m_made.rbegin() + 1; folder != m_made.rend(); ++folder)
        fs::remove(Prefixed(*folder), ignored);
}

std::string ReadDeepBytes(const std::string& path) {
    return ReadFileBytes(Prefixed(path));
}

bool WriteDeepBytes(const std::string& path, const std::string& bytes) {
    return WriteFileBytes(Prefixed(path), bytes);
}
