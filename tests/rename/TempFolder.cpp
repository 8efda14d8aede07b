/*
 * Makes a uniquely named folder, puts files and folders into it on request and deletes the tree
 * when the object goes away. The free functions beside it read a file back, test a path and run a
 * step in a forked child.
 */
#include "tests/rename/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

TempFolder::TempFolder() {
    const char* base = std::getenv("TMPDIR");
    std::string pattern = std::string(base != nullptr ? base : "/tmp") + "/rename-test-XXXXXX";
    // mkdtemp overwrites the six X characters in place, so pattern holds the real folder name
    // after the call.
    if (mkdtemp(pattern.data()) == nullptr) {
        ADD_FAILURE() << "no temporary folder";
    }
    m_path = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    // A test may have left a folder without write permission behind.
    std::filesystem::permissions(m_path, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
    // The loop body runs before the iterator descends, so a folder gets its owner rights back in
    // time to be listed.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(m_path, ignored)) {
        if (entry.is_directory(ignored)) {
            std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_all,
                                         std::filesystem::perm_options::add, ignored);
        }
    }
    std::filesystem::remove_all(m_path, ignored);
}

std::string TempFolder::CreateFile(const std::string& name, const std::string& bytes) const {
    const std::string path = PathOf(name);
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

std::string TempFolder::CreateFolder(const std::string& name) const {
    const std::string path = PathOf(name);
    mkdir(path.c_str(), 0755);
    return path;
}

std::string ContentsOf(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return "<missing>";
    }
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

bool Exists(const std::string& path) {
    struct stat status;
    // lstat does not follow links, so a dangling link still counts as existing.
    return lstat(path.c_str(), &status) == 0;
}

int RunInChild(const std::function<int()>& action) {
    const pid_t child = fork();
    if (child == 0) {
        alarm(10); // a blocked call ends the child instead of hanging the test
        _exit(action());
    }
    int status = 0;
    // A child ended by a signal, such as the one from alarm, is not WIFEXITED and gives -1.
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status)) {
        return -1;
    }
    return WEXITSTATUS(status);
}
