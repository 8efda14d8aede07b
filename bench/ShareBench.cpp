// Reading and writing all tags of 10,000 files on a share: the folder of files sits behind the
// latency file system (bench/latency), which waits before answering each request as a network
// share or a slow disk does. Each command runs beside the one-by-one loop of the bare system calls
// a correct access needs (read: open, fstat, pread, close; write: open, fstat, pread, pwrite,
// close) over the same files, and beside the same bare calls from many threads at once, which is
// what the file system itself allows.
//
// Run: build-*/bench/share_bench  (needs root and /dev/fuse, else every benchmark skips with the
// reason; BRISKTUNE_LATENCY_US sets the delay per request, 1000 when unset; BRISKTUNE_SHARE_FILES
// the number of files, 10,000 when unset; counter "perRow" is the time per file)

#include "bench/TrackListSteps.h"
#include "bench/latency/LatencyMount.h"
#include "tag/Id3Trailer.h"

#include <atomic>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

constexpr int PARALLEL_THREADS = 32;

TrackFiles* g_files = nullptr;
CBrisktuneDlg* g_dlg = nullptr;
const LatencyMount* g_mount = nullptr;

int EnvOr(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::atoi(value) : fallback;
}

long long FileCount() {
    return static_cast<long long>(g_files->Paths().size());
}

bool SkipWithoutMount(benchmark::State& state) {
    if (g_mount->IsMounted())
        return false;
    state.SkipWithError(g_mount->Error().c_str());
    return true;
}

// The bare calls of one read or one write of a trailer.
bool BareAccess(const CString& path, bool write) {
    const int fd = open(path, (write ? O_RDWR : O_RDONLY) | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat status {};
    TrailerBytes bytes{};
    bool done =
        fstat(fd, &status) == 0 && status.st_size >= TRAILER_SIZE &&
        pread(fd, bytes.data(), bytes.size(), status.st_size - TRAILER_SIZE) == TRAILER_SIZE;
    if (done && write)
        done =
            pwrite(fd, bytes.data(), bytes.size(), status.st_size - TRAILER_SIZE) == TRAILER_SIZE;
    return close(fd) == 0 && done;
}

void BareOneByOne(benchmark::State& state, bool write) {
    if (SkipWithoutMount(state))
        return;
    for (auto _ : state) {
        for (const CString& path : g_files->Paths()) {
            if (!BareAccess(path, write)) {
                state.SkipWithError("a bare file access failed");
                return;
            }
        }
    }
    SetPerRow(state, FileCount());
}

// The same bare calls, the files shared out among PARALLEL_THREADS threads.
void BareInParallel(benchmark::State& state, bool write) {
    if (SkipWithoutMount(state))
        return;
    std::atomic<bool> failed = false;
    for (auto _ : state) {
        std::atomic<std::size_t> next = 0;
        std::vector<std::thread> threads;
        for (int i = 0; i < PARALLEL_THREADS; ++i)
            threads.emplace_back([&] {
                for (std::size_t file = next++; file < g_files->Paths().size(); file = next++)
                    if (!BareAccess(g_files->Paths()[file], write))
                        failed = true;
            });
        for (std::thread& thread : threads)
            thread.join();
    }
    if (failed)
        state.SkipWithError("a bare file access failed");
    SetPerRow(state, FileCount());
}

// The add handler's steps without its dialog: every path into the list, then all tags read.
void AddAndReadAllTags(benchmark::State& state) {
    if (SkipWithoutMount(state))
        return;
    for (auto _ : state) {
        state.PauseTiming();
        ClearList(*g_dlg);
        state.ResumeTiming();
        InsertAllPaths(*g_dlg, g_files->Paths());
        g_dlg->ReadAllTags();
    }
    SetPerRow(state, FileCount());
    SetPeakMemory(state);
}

// Every row changed since it was read, so that every file is written.
void WriteAllTags(benchmark::State& state) {
    if (SkipWithoutMount(state))
        return;
    if (g_dlg->m_fileList.GetItemCount() != FileCount()) {
        ClearList(*g_dlg);
        InsertAllPaths(*g_dlg, g_files->Paths());
        g_dlg->ReadAllTags();
    }
    bool second = false;
    for (auto _ : state) {
        state.PauseTiming();
        SetAllTitles(*g_dlg, (second = !second) ? "Written on the share" : "Written again");
        state.ResumeTiming();
        g_dlg->OnWriteAllTags();
    }
    SetPerRow(state, FileCount());
    SetPeakMemory(state);
}

} // namespace

// One pass each, in wall time: a one-by-one pass over 10,000 files at 1 ms takes about a minute.
BENCHMARK_CAPTURE(BareOneByOne, Read, false)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseRealTime();
BENCHMARK_CAPTURE(BareInParallel, Read, false)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseRealTime();
BENCHMARK(AddAndReadAllTags)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK_CAPTURE(BareOneByOne, Write, true)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseRealTime();
BENCHMARK_CAPTURE(BareInParallel, Write, true)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseRealTime();
BENCHMARK(WriteAllTags)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

int main(int argc, char** argv) {
    BenchWindow window(argc, argv);
    if (!window.IsCreated())
        return 1;
    // The files are made on the local disk, then the share is mounted over their folder.
    TrackFiles files("sharebench", EnvOr("BRISKTUNE_SHARE_FILES", 10000));
    const LatencyMount mount(files.Folder().Path(), files.Folder().Path(),
                             std::chrono::microseconds(EnvOr("BRISKTUNE_LATENCY_US", 1000)));
    g_files = &files;
    g_dlg = &window.Dlg();
    g_mount = &mount;
    benchmark::RunSpecifiedBenchmarks();
    ClearList(window.Dlg());
    return 0;
}
