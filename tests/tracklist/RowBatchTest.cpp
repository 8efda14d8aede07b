// The pool that does the file work of many rows: every row's result reaches the window thread
// once, in row order; rows of one file are worked in row order, one at a time; the pool stays
// within its bounds.
#include "tracklist/RowBatch.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <gtest/gtest.h>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

// What the workers did, seen from all threads at once.
struct WorkLog {
    std::atomic<int> running = 0;
    std::atomic<int> mostRunning = 0;
    std::atomic<int> offCallingThread = 0;
    std::mutex mutex;
    std::vector<int> startOrder; // rows of the shared file, as their work began
    std::vector<int> sharedRunning;
};

struct BatchCase {
    const char* name;
    int rows;
    int sharedEvery; // every n-th row has the one shared file; 0: none
    int workMicros;  // how long a row's file work takes, plus up to 0.6 ms
    int slowEvery;   // only every n-th row takes that long; the others nothing
    enum class Expect { CallingThreadOnly, OneAtATime, ManyAtOnce } expect;
};

// The thread sleeps at least that long. The Windows run-time sleeps whole milliseconds, and none
// for less than one.
void SleepAtLeast(std::chrono::microseconds duration) {
    const auto end = std::chrono::steady_clock::now() + duration;
    std::this_thread::sleep_for(duration);
    while (std::chrono::steady_clock::now() < end)
        std::this_thread::yield();
}

class RowBatchCases : public ::testing::TestWithParam<BatchCase> {};

} // namespace

TEST_P(RowBatchCases, DeliversEachRowOnceInRowOrderAndKeepsOneFilesRowsInOrder) {
    const BatchCase& param = GetParam();
    const auto caller = std::this_thread::get_id();
    WorkLog log;
    std::atomic<int> sharedBusy = 0;
    std::vector<int> delivered;
    int mostPending = 0;
    int prepared = 0;
    const auto isShared = [&](int row) {
        return param.sharedEvery > 0 && row % param.sharedEvery == 0;
    };

    RunRowBatch(
        param.rows,
        [&](int row) {
            return isShared(row) ? CFileIdentity{1, 42} : CFileIdentity{};
        },
        [&](int row) {
            mostPending = std::max(mostPending, ++prepared - static_cast<int>(delivered.size()));
            return std::make_pair(row, isShared(row));
        },
        [&](const std::pair<int, bool>& job) {
            if (std::this_thread::get_id() != caller)
                ++log.offCallingThread;
            const int now = ++log.running;
            for (int most = log.mostRunning;
                 now > most && !log.mostRunning.compare_exchange_weak(most, now);) {
            }
            if (job.second) {
                const std::lock_guard lock(log.mutex);
                log.startOrder.push_back(job.first);
                log.sharedRunning.push_back(++sharedBusy);
            }
            if (param.workMicros > 0 && job.first % param.slowEvery == 0)
                SleepAtLeast(std::chrono::microseconds(param.workMicros + job.first % 7 * 100));
            if (job.second)
                --sharedBusy;
            --log.running;
            return std::to_string(job.first);
        },
        [&](int row, const std::string& result) {
            EXPECT_EQ(result, std::to_string(row));
            delivered.push_back(row);
        });

    std::vector<int> everyRow(param.rows);
    for (int row = 0; row < param.rows; ++row)
        everyRow[row] = row;
    EXPECT_EQ(delivered, everyRow);
    EXPECT_TRUE(std::is_sorted(log.startOrder.begin(), log.startOrder.end()));
    EXPECT_TRUE(std::all_of(log.sharedRunning.begin(), log.sharedRunning.end(),
                            [](int busy) { return busy == 1; }));
    EXPECT_LE(mostPending, ROW_BATCH_IN_FLIGHT);
    EXPECT_LE(log.mostRunning, ROW_BATCH_WORKERS);
    switch (param.expect) {
    case BatchCase::Expect::CallingThreadOnly:
        EXPECT_EQ(log.offCallingThread, 0);
        break;
    case BatchCase::Expect::OneAtATime:
        EXPECT_GT(log.offCallingThread, 0);
        EXPECT_EQ(log.mostRunning, 1);
        break;
    case BatchCase::Expect::ManyAtOnce: // the point of the pool
        EXPECT_GT(log.mostRunning, 1);
        break;
    }
}

using Expect = BatchCase::Expect;
const BatchCase BATCH_CASES[] = {
    {"NoRows", 0, 0, 500, 1, Expect::CallingThreadOnly},
    {"FewSlowRowsOnTheCallingThread", ROW_BATCH_PARALLEL_FROM, 2, 500, 1,
     Expect::CallingThreadOnly},
    {"QuickRowsOnTheCallingThread", 5000, 3, 0, 1, Expect::CallingThreadOnly},
    {"OccasionalSlowRowOnTheCallingThread", 400, 3, 2000, 50, Expect::CallingThreadOnly},
    {"SlowRowsOneFileEveryThirdOnWorkers", 1000, 3, 200, 1, Expect::ManyAtOnce},
    {"SlowRowsAllOneFileOneAtATime", 200, 1, 200, 1, Expect::OneAtATime},
};
INSTANTIATE_TEST_SUITE_P(, RowBatchCases, ::testing::ValuesIn(BATCH_CASES),
                         [](const auto& info) { return std::string(info.param.name); });
