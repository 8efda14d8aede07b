#pragma once
// RunRowBatch: the file work of a command over many rows, done by a small pool of worker threads
// while the window thread hands out the rows and takes back their results.
//
// For every row, in row order, on the calling (window) thread: key(row), then prepare(row), which
// may read the list. Then work(job) on a worker thread: it must touch no window and no list, and no
// file but the row's own. Then deliver(row, result) on the calling thread, again in row order, once
// that row's work and every earlier row's delivery are done. So cells are set, progress shown and
// failures reported on the window thread, row after row, as a loop over the rows would; a delivery
// may open a modal box, the workers go on meanwhile.
//
// key(row) is the identity of the row's file as far as the window side knows it (a default
// CFileIdentity when not known: no order among such rows). Rows with the same known identity are
// worked one after the other, in row order. At most ROW_BATCH_IN_FLIGHT rows are between prepare
// and deliver at any time, and ROW_BATCH_WORKERS threads at the file system, whatever the row
// count. While the calling thread waits, it keeps the windows painted (PaintPendingWindows); user
// input waits until the batch ends.
//
// Threads only where they help: rows are done on the calling thread, one after the other, until
// most of the last ROW_BATCH_PARALLEL_FROM rows took more than about 0.2 ms each; on a local disk
// with a warm cache handing rows to workers and their results back costs more than the file work.
// So a batch of fewer rows than that never starts a thread.

#include "tag/FileIdentity.h"

#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

inline constexpr int ROW_BATCH_WORKERS = 32;
inline constexpr int ROW_BATCH_IN_FLIGHT = 128;
inline constexpr int ROW_BATCH_PARALLEL_FROM = 8;

// The steps of one batch on slots 0..ROW_BATCH_IN_FLIGHT - 1: a row's job and result live in the
// slot of its row number modulo ROW_BATCH_IN_FLIGHT from prepare to deliver.
class CRowBatchSteps {
public:
    virtual CFileIdentity Key(int row) = 0;
    virtual void Prepare(int row, int slot) = 0;
    virtual void Work(int slot) = 0;
    virtual void Deliver(int row, int slot) = 0;

protected:
    ~CRowBatchSteps() = default;
};

void RunRowBatch(int rowCount, CRowBatchSteps& steps);

template <typename KeyFn, typename PrepareFn, typename WorkFn, typename DeliverFn>
void RunRowBatch(int rowCount, KeyFn key, PrepareFn prepare, WorkFn work, DeliverFn deliver) {
    using Job = std::invoke_result_t<PrepareFn, int>;
    using Result = std::invoke_result_t<WorkFn, const Job&>;
    class Steps final : public CRowBatchSteps {
    public:
        Steps(KeyFn& k, PrepareFn& p, WorkFn& w, DeliverFn& d)
            : m_key(k), m_prepare(p), m_work(w), m_deliver(d), m_jobs(ROW_BATCH_IN_FLIGHT),
              m_results(ROW_BATCH_IN_FLIGHT) {}
        CFileIdentity Key(int row) override { return m_key(row); }
        void Prepare(int row, int slot) override { m_jobs[slot].emplace(m_prepare(row)); }
        void Work(int slot) override {
            m_results[slot].emplace(m_work(std::as_const(*m_jobs[slot])));
        }
        void Deliver(int row, int slot) override {
            m_deliver(row, std::move(*m_results[slot]));
            m_jobs[slot].reset();
            m_results[slot].reset();
        }

    private:
        KeyFn& m_key;
        PrepareFn& m_prepare;
        WorkFn& m_work;
        DeliverFn& m_deliver;
        std::vector<std::optional<Job>> m_jobs;
        std::vector<std::optional<Result>> m_results;
    };
    Steps steps(key, prepare, work, deliver);
    RunRowBatch(rowCount, steps);
}
