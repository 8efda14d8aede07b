#include "tracklist/RowBatch.h"

#include "platform/Wnd.h"

#include <algorithm>
#include <bit>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

// How long the window may go unpainted while rows are done (the progress bar paints itself at
// once). A batch shorter than the first wait (10,000 rows on a local disk) pays nothing for
// painting the list; a longer one is painted a few times a second.
constexpr auto FIRST_PAINT = std::chrono::milliseconds(300);
constexpr auto PAINT_INTERVAL = std::chrono::milliseconds(100);
// Rows that take less than this (a local disk, a warm cache) are done faster by the window thread
// alone than by handing them to workers and their results back.
constexpr auto QUICK_ROW = std::chrono::microseconds(200);

// Paints pending windows when they are due.
class CPaintTimer {
public:
    void PaintWhenDue(Clock::time_point now = Clock::now()) {
        if (now < m_due)
            return;
        PaintPendingWindows();
        m_due = Clock::now() + PAINT_INTERVAL;
    }

private:
    Clock::time_point m_due = Clock::now() + FIRST_PAINT;
};

// The rows handed to the workers and the rows they have done, behind one lock.
class CWorkerPool {
public:
    CWorkerPool(int threadCount, CRowBatchSteps& steps) : m_steps(steps) {
        for (int i = 0; i < threadCount; ++i)
            m_threads.emplace_back([this] { Serve(); });
    }
    ~CWorkerPool() {
        {
            const std::lock_guard lock(m_mutex);
            m_stopping = true;
        }
        m_work.notify_all();
        for (std::thread& thread : m_threads)
            thread.join();
    }
    CWorkerPool(const CWorkerPool&) = delete;
    CWorkerPool& operator=(const CWorkerPool&) = delete;

    // Waking a thread is a system call: rows go to the workers together, and the window thread
    // is woken only for the row it waits for, not for each row done.
    void Submit(const std::vector<int>& rows) {
        if (rows.empty())
            return;
        {
            const std::lock_guard lock(m_mutex);
            m_waiting.insert(m_waiting.end(), rows.begin(), rows.end());
        }
        if (rows.size() == 1)
            m_work.notify_one();
        else
            m_work.notify_all();
    }

    // The rows done since the last call; waits up to `limit` while `awaited` is not among them.
    std::vector<int> TakeDone(int awaited, std::chrono::milliseconds limit) {
        std::unique_lock lock(m_mutex);
        m_awaited = awaited;
        m_doneSignal.wait_for(lock, limit, [&] {
            return std::find(m_done.begin(), m_done.end(), awaited) != m_done.end();
        });
        m_awaited = -1;
        return std::exchange(m_done, {});
    }

private:
    void Serve() {
        std::unique_lock lock(m_mutex);
        for (;;) {
            m_work.wait(lock, [this] { return m_stopping || !m_waiting.empty(); });
            if (m_waiting.empty())
                return;
            const int row = m_waiting.front();
            m_waiting.pop_front();
            lock.unlock();
            m_steps.Work(row % ROW_BATCH_IN_FLIGHT);
            lock.lock();
            m_done.push_back(row);
            if (row == m_awaited)
                m_doneSignal.notify_one();
        }
    }

    CRowBatchSteps& m_steps;
    std::mutex m_mutex;
    std::condition_variable m_work;
    std::condition_variable m_doneSignal;
    std::deque<int> m_waiting;
    std::vector<int> m_done;
    int m_awaited = -1; // the row the window thread waits for
    bool m_stopping = false;
    std::vector<std::thread> m_threads;
};

// The window thread's side: which rows are handed out, worked, delivered.
class CRowDispatcher {
public:
    // Rows from `first` on; the ones before it are delivered.
    CRowDispatcher(int first, int rowCount, CRowBatchSteps& steps, CPaintTimer& painter)
        : m_rowCount(rowCount), m_steps(steps), m_painter(painter),
          m_pool(std::min(rowCount - first, ROW_BATCH_WORKERS), steps), m_done(ROW_BATCH_IN_FLIGHT),
          m_handedOut(first), m_delivered(first) {}

    void Run() {
        while (m_delivered < m_rowCount) {
            HandOut();
            // Waits for the row to deliver next, no longer than until the next paint is due.
            for (const int row : m_pool.TakeDone(m_delivered, PAINT_INTERVAL))
                MarkDone(row);
            PaintWhenDue();
            DeliverDone();
        }
    }

private:
    struct Busy {
        int row;
        CFileIdentity key;
    };

    // Prepares and submits rows in order, while there is room, until a row whose file an earlier
    // row still works on: it and every row after it wait for that work to end.
    void HandOut() {
        std::vector<int> rows;
        while (m_handedOut < m_rowCount && m_handedOut - m_delivered < ROW_BATCH_IN_FLIGHT) {
            const CFileIdentity key = m_steps.Key(m_handedOut);
            if (key != CFileIdentity{} && std::any_of(m_busy.begin(), m_busy.end(),
                                                      [&](const Busy& b) { return b.key == key; }))
                break;
            m_steps.Prepare(m_handedOut, m_handedOut % ROW_BATCH_IN_FLIGHT);
            if (key != CFileIdentity{})
                m_busy.push_back({m_handedOut, key});
            rows.push_back(m_handedOut++);
        }
        m_pool.Submit(rows);
    }

    void MarkDone(int row) {
        m_done[row % ROW_BATCH_IN_FLIGHT] = true;
        std::erase_if(m_busy, [row](const Busy& b) { return b.row == row; });
    }

    void DeliverDone() {
        while (m_delivered < m_handedOut && m_done[m_delivered % ROW_BATCH_IN_FLIGHT]) {
            const int slot = m_delivered % ROW_BATCH_IN_FLIGHT;
            m_done[slot] = false;
            m_steps.Deliver(m_delivered++, slot);
            PaintWhenDue();
        }
    }

    void PaintWhenDue() { m_painter.PaintWhenDue(); }

    const int m_rowCount;
    CRowBatchSteps& m_steps;
    CPaintTimer& m_painter;
    CWorkerPool m_pool;
    std::vector<bool> m_done; // by slot: worked, not yet delivered
    std::vector<Busy> m_busy; // handed out with a key, not yet worked
    int m_handedOut;
    int m_delivered;
};

} // namespace

// The rows go one after the other on the window thread while they are quick; the workers start
// once most of the last ROW_BATCH_PARALLEL_FROM rows were slow. A single slow row (a journal
// commit, the thread preempted on a busy machine) does not start them.
void RunRowBatch(int rowCount, CRowBatchSteps& steps) {
    static_assert(ROW_BATCH_PARALLEL_FROM <= 32);
    CPaintTimer painter;
    std::uint32_t slowRows = 0; // bit n: the row n rows back was slow
    int row = 0;
    for (; row < rowCount; ++row) {
        if (row >= ROW_BATCH_PARALLEL_FROM && 2 * std::popcount(slowRows) > ROW_BATCH_PARALLEL_FROM)
            break;
        steps.Prepare(row, 0);
        const auto start = Clock::now();
        steps.Work(0);
        const auto end = Clock::now();
        slowRows = (slowRows << 1 | (end - start > QUICK_ROW ? 1u : 0u)) &
                   ((1u << ROW_BATCH_PARALLEL_FROM) - 1);
        steps.Deliver(row, 0);
        painter.PaintWhenDue(end);
    }
    if (row < rowCount)
        CRowDispatcher(row, rowCount, steps, painter).Run();
}
