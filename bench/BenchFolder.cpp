/*
 * The constructor has mkdtemp choose and create the folder in one step; the destructor deletes the
 * tree.
 */
#include "bench/BenchFolder.h"

#include <cstdlib>
#include <filesystem>

BenchFolder::BenchFolder(const char* prefix) {
    std::string pattern =
        (std::filesystem::temp_directory_path() / (std::string(prefix) + ".XXXXXX")).string();
    // The six X's are replaced in the string's own buffer, so pattern then holds the real path.
    if (mkdtemp(pattern.data()) == nullptr)
        std::abort();
    m_path = pattern;
}

BenchFolder::~BenchFolder() {
    // With an error code passed, a failed removal is not thrown out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}
