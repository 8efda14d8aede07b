// Adding files to the track list at two sizes in one run, 10,000 and 100,000 real files, each
// beside the bare tag reads of the same files: the ratio of the two sizes shows whether adding
// grows linearly. The files arrive in a shuffled order, as a folder walk or a drop gives them.
//
// Run: build/bench/adding_bench  (QT_QPA_PLATFORM defaults to offscreen; counter "perRow" is the
// time per row)

#include "app/BrisktuneDlg.h"
#include "bench/BenchFolder.h"
#include "platform/testing/UiDriver.h"
#include "platform/testing/WindowSystem.h"
#include "res/Resources.h"
#include "tag/Id3Tag.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int kMostFiles = 100000;

// kMostFiles small tagged files in a fresh temporary folder, in a fixed shuffled order.
class TrackFiles {
public:
    TrackFiles() {
        CId3Tag tag;
        tag.Clear();
        tag.SetTitle("Benchmark title");
        TrailerBytes trailer;
        tag.RenderTrailer(trailer);
        const std::string bytes =
            std::string(64, '\x55') + std::string(trailer.begin(), trailer.end());
        for (int i = 0; i < kMostFiles; ++i) {
            m_paths.emplace_back(m_folder.PathOf("track" + std::to_string(i) + ".mp3"));
            std::ofstream(m_paths.back().Bytes(), std::ios::binary) << bytes;
        }
        std::shuffle(m_paths.begin(), m_paths.end(), std::mt19937(42));
    }
    // The first count paths of the shuffled order.
    std::vector<CString> First(long long count) const {
        return {m_paths.begin(), m_paths.begin() + count};
    }

private:
    const BenchFolder m_folder{"addbench"};
    std::vector<CString> m_paths;
};

TrackFiles* g_files = nullptr;
CBrisktuneDlg* g_dlg = nullptr;

void SetPerRow(benchmark::State& state) {
    state.counters["perRow"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * static_cast<double>(state.range(0)),
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BareRead(benchmark::State& state) {
    const std::vector<CString> paths = g_files->First(state.range(0));
    CId3Tag tag;
    for (auto _ : state) {
        for (const CString& path : paths) {
            tag.Clear();
            benchmark::DoNotOptimize(tag.ReadFromFile(path));
        }
    }
    SetPerRow(state);
}

// Every path added to an empty list, then every tag read: what a drop or the arguments cost.
void AddPaths(benchmark::State& state) {
    const std::vector<CString> paths = g_files->First(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        g_dlg->m_fileList.DeleteAllItems();
        g_dlg->m_currentRow = -1;
        state.ResumeTiming();
        g_dlg->AddPaths(paths);
    }
    if (g_dlg->m_fileList.GetItemCount() != state.range(0))
        state.SkipWithError("not every file was added");
    SetPerRow(state);
}

} // namespace

BENCHMARK(BareRead)->Unit(benchmark::kMillisecond)->Arg(10000)->Arg(kMostFiles);
BENCHMARK(AddPaths)->Unit(benchmark::kMillisecond)->Iterations(3)->Arg(10000)->Arg(kMostFiles);

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    StartWindowSystem(argc, argv);
    benchmark::Initialize(&argc, argv);
    AfxSetResourceHandle(&g_resources);
    TrackFiles files;
    auto dlg = std::make_unique<CBrisktuneDlg>();
    if (!dlg->Create())
        return 1;
    g_files = &files;
    g_dlg = dlg.get();
    // Shown before anything is measured, so the progress bar and status line paint as the user
    // sees them.
    UiDriver::ProcessEvents();
    benchmark::RunSpecifiedBenchmarks();
    dlg->DestroyWindow();
    benchmark::Shutdown();
    return 0;
}
