/*
 * Gives each test a temporary folder of its own and the file helpers that work on it. The
 * constructor makes the folder and keeps its path as UTF-8 text; the destructor unlocks and
 * deletes the whole tree. Paths cross into the filesystem library through one pair of converters,
 * chosen per system, so callers handle plain strings throughout. An empty stored path means that
 * no folder was made, and cleanup then does nothing.
 */
#include "tests/common/ScratchFolder.h"

#include "platform/DirectorySeparators.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// Paths are UTF-8 here, as the program's are. Linux takes their bytes as they are; Windows would
// read a narrow path in its code page.
#ifdef _WIN32
fs::path FsPath(const std::string& path) {
    return fs::path(std::u8string(path.begin(), path.end()));
}

std::string Utf8Of(const fs::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}
#else
fs::path FsPath(const std::string& path) {
    return path;
}

std::string Utf8Of(const fs::path& path) {
    return path.string();
}
#endif

// A folder of a random name that did not exist before, made with the owner's rights only (as
// mkdtemp makes it, which Windows lacks).
std::string MakeFreshFolder() {
    std::random_device seed;
    std::mt19937_64 random(seed());
    std::error_code error;
    const fs::path temp = fs::temp_directory_path(error);
    // A name already taken by a folder gives false without an error, so the next number is tried;
    // a real error, from finding the temporary directory too, ends the loop and leads to the empty
    // result.
    for (int attempt = 0; attempt < 100 && !error; ++attempt) {
        const fs::path path = temp / ("brisktune-" + std::to_string(random() % 1000000000));
        if (fs::create_directory(path, error)) {
            fs::permissions(path, fs::perms::owner_all, error);
            return Utf8Of(path);
        }
    }
    return {};
}

} // namespace

ScratchFolder::ScratchFolder() : m_path(MakeFreshFolder()) {
    if (m_path.empty())
        ADD_FAILURE() << "no temporary folder";
}

ScratchFolder::~ScratchFolder() {
    if (m_path.empty())
        return;
    std::error_code ignored;
    // The top folder comes first, because the listing below has to open it.
    fs::permissions(FsPath(m_path), fs::perms::owner_all, fs::perm_options::add, ignored);
    // A folder opens for listing only after its permission came back, so locked ones nest too.
    for (const auto& entry : fs::recursive_directory_iterator(FsPath(m_path), ignored)) {
        if (entry.is_directory(ignored))
            fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ignored);
    }
    fs::remove_all(FsPath(m_path), ignored);
}

std::string ScratchFolder::PathOf(const std::string& name) const {
    const char separator = DIRECTORY_SEPARATORS.front();
    std::string path = m_path + separator + name;
    // Starts after the folder's own path, which stays as it is: on Windows "a/b" is appended as
    // "\a\b".
    std::replace(path.begin() + static_cast<std::ptrdiff_t>(m_path.size()), path.end(), '/',
                 separator);
    return path;
}

std::string ScratchFolder::CreateFile(const std::string& name, const std::string& bytes) const {
    const std::string path = PathOf(name);
    WriteBytes(path, bytes);
    return path;
}

std::string ScratchFolder::CreateFolder(const std::string& name) const {
    const std::string path = PathOf(name);
    std::error_code ignored;
    // Makes one level only, so for "a/b" the folder "a" must exist already.
    fs::create_directory(FsPath(path), ignored);
    return path;
}

std::string ReadBytes(const std::string& path) {
    return ReadFileBytes(FsPath(path));
}

bool WriteBytes(const std::string& path, const std::string& bytes) {
    return WriteFileBytes(FsPath(path), bytes);
}

std::string ReadFileBytes(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return "<missing>";
    std::ostringstream bytes;
    // An empty file sets the fail state of `bytes`, not of `file`, and the result is still "".
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

bool WriteFileBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << bytes;
    // Closing flushes the buffer, so an error such as a full disk may show only here; the check
    // must follow it. A failed open is still seen there as well.
    file.close();
    return !file.fail();
}

bool MakeSymlink(const std::string& target, const std::string& path) {
    std::error_code error;
    fs::create_symlink(FsPath(target), FsPath(path), error);
#ifndef _WIN32
    EXPECT_FALSE(error) << "cannot link " << path << ": " << error.message();
#endif
    return !error && fs::is_symlink(fs::symlink_status(FsPath(path), error));
}

bool Exists(const std::string& path) {
    std::error_code ignored;
    return fs::exists(fs::symlink_status(FsPath(path), ignored));
}

std::vector<std::string> SortedEntries(const std::string& folder) {
    std::vector<std::string> names;
    // Throws when the folder cannot be listed. The listing has no set order, hence the sort, which
    // goes by bytes: "B" before "a".
    for (const auto& entry : fs::directory_iterator(FsPath(folder)))
        names.push_back(Utf8Of(entry.path().filename()));
    std::sort(names.begin(), names.end());
    return names;
}
