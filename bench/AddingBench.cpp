// Adding files to the track list at two sizes in one run, 10,000 and 100,000 real files, each
// beside the bare tag reads of the same files: the ratio of the two sizes shows whether adding
// grows linearly. The files arrive in a shuffled order, as a folder walk or a drop gives them.
//
// Run: build/bench/adding_bench  (QT_QPA_PLATFORM defaults to offscreen; counter "perRow" is the
// time per row)

#include "bench/TrackListSteps.h"
#include "tag/Id3Tag.h"

#include <benchmark/benchmark.h>
#include <vector>

namespace {

constexpr int kMostFiles = 100000;

TrackFiles* g_files = nullptr;
CBrisktuneDlg* g_dlg = nullptr;

// The first range(0) paths of the shuffled order.
std::vector<CString> FirstPaths(const benchmark::State& state) {
    const auto& all = g_files->Paths();
    return {all.begin(), all.begin() + state.range(0)};
}

void BareRead(benchmark::State& state) {
    const std::vector<CString> paths = FirstPaths(state);
    CId3Tag tag;
    for (auto _ : state) {
        for (const CString& path : paths) {
            tag.Clear();
            benchmark::DoNotOptimize(tag.ReadFromFile(path));
        }
    }
    SetPerRow(state, state.range(0));
}

// Every path added to an empty list, then every tag read: what a drop or the arguments cost.
void AddPaths(benchmark::State& state) {
    const std::vector<CString> paths = FirstPaths(state);
    for (auto _ : state) {
        state.PauseTiming();
        ClearList(*g_dlg);
        state.ResumeTiming();
        g_dlg->AddPaths(paths);
    }
    if (g_dlg->m_fileList.GetItemCount() != state.range(0))
        state.SkipWithError("not every file was added");
    SetPerRow(state, state.range(0));
}

} // namespace

BENCHMARK(BareRead)->Unit(benchmark::kMillisecond)->Arg(10000)->Arg(kMostFiles);
BENCHMARK(AddPaths)->Unit(benchmark::kMillisecond)->Iterations(3)->Arg(10000)->Arg(kMostFiles);

int main(int argc, char** argv) {
    BenchWindow window(argc, argv);
    if (!window.IsCreated())
        return 1;
    TrackFiles files("addbench", kMostFiles);
    g_files = &files;
    g_dlg = &window.Dlg();
    benchmark::RunSpecifiedBenchmarks();
    ClearList(window.Dlg());
    return 0;
}
