// Reading and writing the trailers of many large files, beside the bare system calls that any
// in-place access needs (open, one positioned transfer of 128 bytes, close). The files are sparse,
// so their size costs no disk; peak memory is reported to show that it does not follow the size.
//
// Run: build-*/bench/tag_bench  (counter "perFile" is the time per file; "peakRssMiB" the
// process's peak resident memory after the run)

#include "bench/BenchFolder.h"
#include "tag/Id3Tag.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr int FILE_COUNT = 1000;
constexpr long long MIB = 1024 * 1024;

// FILE_COUNT sparse files of one size, each ending in a trailer, in a fresh temporary folder.
class SparseFiles {
public:
    explicit SparseFiles(long long size) {
        CId3Tag tag;
        tag.SetTitle("Benchmark title");
        TrailerBytes trailer;
        tag.RenderTrailer(trailer);
        for (int i = 0; i < FILE_COUNT; ++i) {
            m_paths.push_back(m_folder.PathOf(std::to_string(i) + ".mp3"));
            const int fd = open(m_paths.back().c_str(), O_CREAT | O_WRONLY | O_TRUNC, 0644);
            if (fd < 0 || ftruncate(fd, size) != 0 ||
                pwrite(fd, trailer.data(), trailer.size(), size - TRAILER_SIZE) != TRAILER_SIZE)
                std::abort();
            close(fd);
        }
    }
    const std::vector<std::string>& Paths() const { return m_paths; }

private:
    const BenchFolder m_folder{"tagbench"};
    std::vector<std::string> m_paths;
};

double PeakRssMiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0; // ru_maxrss is in KiB on Linux
}

// Runs `perFile` on every file in each iteration and reports the time per file.
template <typename PerFile> void OverAllFiles(benchmark::State& state, PerFile perFile) {
    const SparseFiles files(state.range(0) * MIB);
    for (auto _ : state) {
        for (const std::string& path : files.Paths()) {
            if (!perFile(path.c_str())) {
                state.SkipWithError("a file operation failed");
                return;
            }
        }
    }
    state.counters["perFile"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * FILE_COUNT,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["peakRssMiB"] = PeakRssMiB();
}

void ReadFromFile(benchmark::State& state) {
    CId3Tag tag;
    OverAllFiles(state, [&tag](const char* path) { return tag.ReadFromFile(path); });
}

void WriteToFile(benchmark::State& state) {
    CId3Tag tag;
    tag.SetTitle("Written by the benchmark");
    OverAllFiles(state, [&tag](const char* path) { return tag.WriteToFile(path); });
}

// The least any in-place access does: open, one positioned transfer of the last 128 bytes (at a
// place known beforehand), close.
template <int Access> bool BareTransfer(const char* path, off_t position) {
    const int fd = open(path, Access | O_CLOEXEC);
    if (fd < 0)
        return false;
    TrailerBytes bytes{};
    const ssize_t moved = Access == O_RDONLY ? pread(fd, bytes.data(), bytes.size(), position)
                                             : pwrite(fd, bytes.data(), bytes.size(), position);
    return close(fd) == 0 && moved == TRAILER_SIZE;
}

template <int Access> void Bare(benchmark::State& state) {
    const off_t position = state.range(0) * MIB - TRAILER_SIZE;
    OverAllFiles(state,
                 [position](const char* path) { return BareTransfer<Access>(path, position); });
}

void BareRead(benchmark::State& state) {
    Bare<O_RDONLY>(state);
}

void BareWrite(benchmark::State& state) {
    Bare<O_RDWR>(state);
}

// Sizes in MiB: the usual song, and one sixteen times larger for the memory comparison.
BENCHMARK(BareRead)->Arg(4)->Arg(64)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadFromFile)->Arg(4)->Arg(64)->Unit(benchmark::kMillisecond);
BENCHMARK(BareWrite)->Arg(4)->Arg(64)->Unit(benchmark::kMillisecond);
BENCHMARK(WriteToFile)->Arg(4)->Arg(64)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
