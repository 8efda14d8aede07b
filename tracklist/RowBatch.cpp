#include "tracklist/RowBatch.h"

#include "platform/Wnd.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace {

// How long the window may go unpainted while rows are done: a few frames, unnoticed by the eye.
constexpr auto PAINT_INTERVAL = std::chrono::milliseconds(40);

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

    void Submit(int row) {
        {
            const std::lock_guard lock(m_mutex);
            m_waiting.push_back(row);
        }
        m_work.notify_one();
    }

    // The rows done since the last call; waits up to `limit` when there are none.
    std::vector<int> TakeDone(std::chrono::milliseconds limit) {
        std::unique_lock lock(m_mutex);
        m_doneSignal.wait_for(lock, limit, [this] { return !m_done.empty(); });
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
            m_doneSignal.notify_one();
        }
    }

    CRowBatchSteps& m_steps;
    std::mutex m_mutex;
    std::condition_variable m_work;
    std::condition_variable m_doneSignal;
    std::deque<int> m_waiting;
    std::vector<int> m_done;
    bool m_stopping = false;
    std::vector<std::thread> m_threads;
};

// The window thread's side: which rows are handed out, worked, delivered.
class CRowDispatcher {
public:
    CRowDispatcher(int rowCount, CRowBatchSteps& steps)
        : m_rowCount(rowCount), m_steps(steps),
          m_pool(std::min(rowCount, ROW_BATCH_WORKERS), steps), m_done(ROW_BATCH_IN_FLIGHT) {}

    void Run() {
        while (m_delivered < m_rowCount) {
            HandOut();
            // Waits no longer than until the next paint is due.
            for (const int row : m_pool.TakeDone(PAINT_INTERVAL))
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
        while (m_handedOut < m_rowCount && m_handedOut - m_delivered < ROW_BATCH_IN_FLIGHT) {
            const CFileIdentity key = m_steps.Key(m_handedOut);
            if (key != CFileIdentity{} && std::any_of(m_busy.begin(), m_busy.end(),
                                                      [&](const Busy& b) { return b.key == key; }))
                return;
            m_steps.Prepare(m_handedOut, m_handedOut % ROW_BATCH_IN_FLIGHT);
            if (key != CFileIdentity{})
                m_busy.push_back({m_handedOut, key});
            m_pool.Submit(m_handedOut++);
        }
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

    void PaintWhenDue() {
        const auto now = std::chrono::steady_clock::now();
        if (now - m_lastPaint < PAINT_INTERVAL)
            return;
        PaintPendingWindows();
        m_lastPaint = std::chrono::steady_clock::now();
    }

    const int m_rowCount;
    CRowBatchSteps& m_steps;
    CWorkerPool m_pool;
    std::vector<bool> m_done; // by slot: worked, not yet delivered
    std::vector<Busy> m_busy; // handed out with a key, not yet worked
    int m_handedOut = 0;
    int m_delivered = 0;
    std::chrono::steady_clock::time_point m_lastPaint = std::chrono::steady_clock::now();
};

} // namespace

void RunRowBatch(int rowCount, CRowBatchSteps& steps) {
    if (rowCount < ROW_BATCH_PARALLEL_FROM) {
        for (int row = 0; row < rowCount; ++row) {
            steps.Prepare(row, 0);
            steps.Work(0);
            steps.Deliver(row, 0);
        }
        return;
    }
    CRowDispatcher(rowCount, steps).Run();
}
