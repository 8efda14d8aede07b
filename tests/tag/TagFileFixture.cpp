#include "tests/tag/TagFileFixture.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sys/wait.h>
#include <unistd.h>

namespace {

void PutField(std::string& trailer, std::size_t offset, std::size_t width,
              const std::string& bytes) {
    trailer.replace(offset, bytes.size(), bytes.substr(0, width));
}

} // namespace

std::string RawTrailer(const TrailerFields& fields, char fill) {
    std::string trailer(128, fill);
    PutField(trailer, 0, 3, fields.marker);
    PutField(trailer, 3, 30, fields.title);
    PutField(trailer, 33, 30, fields.artist);
    PutField(trailer, 63, 30, fields.album);
    PutField(trailer, 93, 4, fields.year);
    PutField(trailer, 97, 30, fields.comment);
    trailer[127] = static_cast<char>(fields.genre);
    return trailer;
}

void TagFileTest::SetUp() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tagtest.XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    m_folder = pattern;
}

void TagFileTest::TearDown() {
    std::filesystem::remove_all(m_folder);
}

std::string TagFileTest::CreateFile(const char* name, const std::string& bytes) const {
    const std::string path = PathOf(name);
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

std::string TagFileTest::ContentsOf(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

bool TagFileTest::Exists(const std::string& path) {
    return std::filesystem::exists(std::filesystem::symlink_status(path));
}

int RunInChild(const std::function<int()>& action) {
    const pid_t child = fork();
    if (child == 0) {
        alarm(5);
        _exit(action());
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child)
        return -1000;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}
