/*
 * Makes and removes a temporary folder, and supplies whole-file helpers and a forked run whose
 * outcome comes back as one int.
 */
#include "tests/hardening/ScratchFolder.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

ScratchFolder::ScratchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "hardening.XXXXXX").string();
    // mkdtemp writes the chosen name over the X's in place; on failure m_path stays empty and the
    // destructor removes nothing.
    if (mkdtemp(pattern.data()) != nullptr)
        m_path = pattern;
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    if (!m_path.empty())
        std::filesystem::remove_all(m_path, ignored);
}

std::string ReadBytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

bool WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << bytes;
    // Closing flushes the buffer, so a late write error, such as a full disk, still reaches
    // fail().
    file.close();
    return !file.fail();
}

bool Exists(const std::string& path) {
    std::error_code ignored;
    return std::filesystem::exists(std::filesystem::symlink_status(path, ignored));
}

std::vector<std::string> SortedEntries(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

int RunInChild(const std::function<int()>& action, unsigned seconds) {
    const pid_t child = fork();
    if (child == 0) {
        alarm(seconds);
        // _exit skips the exit handlers and static destructors inherited from the parent.
        _exit(action());
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child)
        return -1000;
    // An action returning 3 gives 3; a child ended by SIGALRM (14) gives -14, distinct from the
    // -1000 above.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}
