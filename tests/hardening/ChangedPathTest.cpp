// The tag file access on paths that stopped being plain files: links that lead nowhere, to a
// folder or in a circle, a socket, and a file cut down to a few bytes. Nothing blocks, nothing is
// created, and what a link points to stays as it was.

#include "tests/common/ChildProcess.h"
#include "tests/common/ScratchFolder.h"
#include "tests/hardening/TrailerImage.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

enum class Change { DanglingLink, LinkLoop, LinkToFolder, Socket, ShortenedTo10Bytes };

struct ChangedPathCase {
    const char* name;
    Change change;
    bool written; // a file of 1 to 127 bytes takes a trailer like any other
};

void PrintTo(const ChangedPathCase& c, std::ostream* out) {
    *out << c.name;
}

const ChangedPathCase CHANGED_PATH_CASES[] = {
    {"DanglingLink", Change::DanglingLink, false},
    {"LinkLoop", Change::LinkLoop, false},
    {"LinkToFolder", Change::LinkToFolder, false},
    {"Socket", Change::Socket, false},
    {"ShortenedTo10Bytes", Change::ShortenedTo10Bytes, true},
};

bool BindSocket(const std::string& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path)
        return false;
    path.copy(address.sun_path, path.size());
    const int listener = socket(AF_UNIX, SOCK_STREAM, 0);
    const bool bound =
        listener >= 0 && bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    close(listener);
    return bound;
}

class ChangedPathTest : public ::testing::TestWithParam<ChangedPathCase> {
protected:
    bool ChangeFile(const std::string& path) const {
        const std::string other = m_scratch.PathOf("other");
        switch (GetParam().change) {
        case Change::DanglingLink:
            return fs::remove(path) && symlink(other.c_str(), path.c_str()) == 0;
        case Change::LinkLoop:
            return fs::remove(path) && symlink(path.c_str(), other.c_str()) == 0 &&
                   symlink(other.c_str(), path.c_str()) == 0;
        case Change::LinkToFolder:
            return fs::remove(path) && fs::create_directory(other) &&
                   symlink(other.c_str(), path.c_str()) == 0;
        case Change::Socket:
            return fs::remove(path) && BindSocket(path);
        case Change::ShortenedTo10Bytes:
            return truncate(path.c_str(), 10) == 0;
        }
        return false;
    }

    // Every entry of the folder with its type and, for files, its bytes.
    std::string Snapshot() const {
        std::string snapshot;
        for (const auto& entry : fs::directory_iterator(m_scratch.Path())) {
            const fs::file_type type = entry.symlink_status().type();
            snapshot += entry.path().filename().string() + " " +
                        std::to_string(static_cast<int>(type)) + " ";
            if (type == fs::file_type::regular)
                snapshot += ReadBytes(entry.path().string());
            snapshot += "\n";
        }
        return snapshot;
    }

    ScratchFolder m_scratch;
};

TEST_P(ChangedPathTest, WriteGivesFalseAtOnceAndChangesNothing) {
    ASSERT_FALSE(m_scratch.Path().empty());
    const std::string path = m_scratch.PathOf("track.mp3");
    const std::string before = Audio(400, 7) + TrailerOf(TagTitled("Old"));
    ASSERT_TRUE(WriteBytes(path, before));
    ASSERT_TRUE(ChangeFile(path));
    const std::string changed = Snapshot();

    const CId3Tag tag = TagTitled("New");
    const int result = RunInChild([&] { return tag.WriteToFile(path.c_str()) ? 1 : 0; });
    EXPECT_EQ(result, GetParam().written ? 1 : 0) << "the write blocked or crashed: " << result;
    if (GetParam().written)
        EXPECT_EQ(ReadBytes(path), before.substr(0, 10) + TrailerOf(tag));
    else
        EXPECT_EQ(Snapshot(), changed);
}

INSTANTIATE_TEST_SUITE_P(Changes, ChangedPathTest, ::testing::ValuesIn(CHANGED_PATH_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
