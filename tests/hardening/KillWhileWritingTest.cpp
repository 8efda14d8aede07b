// A process killed while it writes tags: a child writes a new trailer into each of 1,000 files and
// is killed with SIGKILL at a random moment, round after round. After every round each file must
// still hold its original audio, followed by its trailer from before the round or the round's new
// trailer (or no trailer, if it had none and was not reached), never anything in between.

#include "tests/common/ChildProcess.h"
#include "tests/common/ScratchFolder.h"
#include "tests/hardening/TrailerImage.h"

#include <chrono>
#include <csignal>
#include <gtest/gtest.h>
#include <random>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

constexpr int FILE_COUNT = 1000;
constexpr int ROUNDS = 20;

using Clock = std::chrono::steady_clock;

// The kernel copies a write into the page cache page by page and gives up between two pages when
// the process is being killed. A trailer that straddles a 4 KiB boundary can therefore be left half
// written by SIGKILL, and no in-place write can prevent it. The files here spread over several
// pages with every trailer inside one page: the case of a kill between or during whole writes.
constexpr std::size_t PAGE = 4096;

std::size_t AudioSize(int i) {
    const std::size_t size = 200 + static_cast<std::size_t>(i) * 37 % 9000;
    const std::size_t lastStart = PAGE - TRAILER_SIZE; // the last offset where a trailer fits
    return size % PAGE > lastStart ? size - size % PAGE + lastStart : size;
}

class KillWhileWritingTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(m_scratch.Path().empty());
        for (int i = 0; i < FILE_COUNT; ++i) {
            m_audio.push_back(Audio(AudioSize(i), i));
            m_trailer.push_back(i % 2 == 0 ? TrailerOf(TagTitled("Original")) : std::string());
            m_paths.push_back(m_scratch.PathOf("track" + std::to_string(i) + ".mp3"));
            ASSERT_TRUE(WriteBytes(m_paths.back(), m_audio.back() + m_trailer.back()));
        }
    }

    // Starts a child that writes the tag into every file in order, and gives its process id once
    // the child has begun its loop.
    pid_t StartWriter(const CId3Tag& tag) const {
        return StartChild([&] {
            for (const std::string& path : m_paths)
                tag.WriteToFile(path.c_str());
        });
    }

    // Checks every file against the round's two allowed trailers and remembers which it holds.
    // Gives how many files hold the new one.
    int CheckFiles(const std::string& newTrailer) {
        int written = 0;
        for (int i = 0; i < FILE_COUNT; ++i) {
            SCOPED_TRACE(m_paths[i]);
            const std::string bytes = ReadBytes(m_paths[i]);
            const std::string& audio = m_audio[i];
            if (!(bytes.size() >= audio.size() && bytes.compare(0, audio.size(), audio) == 0)) {
                ADD_FAILURE() << "the audio before the trailer changed";
                continue;
            }
            const std::string trailer = bytes.substr(audio.size());
            EXPECT_TRUE(trailer == m_trailer[i] || trailer == newTrailer)
                << "neither the old nor the new trailer: " << trailer.size() << " bytes";
            written += trailer == newTrailer && trailer != m_trailer[i];
            m_trailer[i] = trailer;
        }
        return written;
    }

    ScratchFolder m_scratch;
    std::vector<std::string> m_audio;
    std::vector<std::string> m_trailer; // what each file holds after its audio now
    std::vector<std::string> m_paths;
};

TEST_F(KillWhileWritingTest, EveryFileKeepsItsAudioAndHoldsOldOrNewTrailer) {
    // An uninterrupted pass gives the time that one pass of the writer takes here.
    const CId3Tag first = TagTitled("Pass 0");
    const pid_t calibration = StartWriter(first);
    const Clock::time_point start = Clock::now();
    ASSERT_GT(calibration, 0);
    int status = 0;
    ASSERT_EQ(waitpid(calibration, &status, 0), calibration);
    const auto pass = Clock::now() - start;
    ASSERT_EQ(CheckFiles(TrailerOf(first)), FILE_COUNT);

    std::mt19937 random(20261222);
    std::uniform_int_distribution<long long> moment(0, pass.count());
    int killedMidway = 0;
    for (int round = 1; round <= ROUNDS; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const CId3Tag tag = TagTitled("Pass " + std::to_string(round));
        const pid_t writer = StartWriter(tag);
        ASSERT_GT(writer, 0);
        std::this_thread::sleep_for(Clock::duration(moment(random)));
        kill(writer, SIGKILL);
        ASSERT_EQ(waitpid(writer, &status, 0), writer);
        const int written = CheckFiles(TrailerOf(tag));
        killedMidway += written > 0 && written < FILE_COUNT;
    }
    RecordProperty(
        "PassMicroseconds",
        static_cast<int>(std::chrono::duration_cast<std::chrono::microseconds>(pass).count()));
    RecordProperty("RoundsKilledMidway", killedMidway);
}

} // namespace
