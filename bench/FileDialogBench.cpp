// The open-file dialog on a folder of many files, beside the bare system calls a listing needs
// (opendir, readdir, and lstat of every entry), in the same run: on the local disk (10,000 files)
// and on a share (2,000 files behind the latency file system of bench/latency, which waits
// before answering each request). The dialog is opened, lists the folder, every file is selected
// with Ctrl+A and Open returns the names; or it is cancelled once the folder is listed.
//
// Run: build/bench/filedialog_bench  (the share needs root and /dev/fuse, else its benchmarks skip
// with the reason; BRISKTUNE_LATENCY_US sets the delay per request, 1000 when unset)

#include "bench/TrackListSteps.h"
#include "bench/latency/LatencyMount.h"
#include "platform/FileDialog.h"
#include "platform/testing/UiDriver.h"

#include <atomic>
#include <benchmark/benchmark.h>
#include <dirent.h>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <vector>

namespace {

constexpr int kLocalFiles = 10000;
constexpr int kShareFiles = 2000;
constexpr int kParallelThreads = 32;

// A folder of small .mp3 files.
class FileFolder {
public:
    FileFolder(const char* prefix, int count) : m_folder(prefix) {
        for (int number = 0; number < count; ++number)
            std::ofstream(m_folder.PathOf("track " + std::to_string(number) + ".mp3")) << "x";
    }
    const std::string& Path() const { return m_folder.Path(); }

private:
    const BenchFolder m_folder;
};

struct Place {
    const FileFolder* folder = nullptr;
    const LatencyMount* mount = nullptr; // nullptr on the local disk
    int files = 0;
};

Place g_places[2]; // 0: local disk, 1: share
CBrisktuneDlg* g_dlg = nullptr;

bool SkipWithoutMount(benchmark::State& state, const Place& place) {
    if (place.mount == nullptr || place.mount->IsMounted())
        return false;
    state.SkipWithError(place.mount->Error().c_str());
    return true;
}

std::vector<std::string> ReadNames(const std::string& folder) {
    std::vector<std::string> names;
    if (DIR* listing = opendir(folder.c_str())) {
        while (const dirent* entry = readdir(listing))
            names.emplace_back(entry->d_name);
        closedir(listing);
    }
    return names;
}

// readdir, then lstat of every entry from `threads` threads.
void BareListing(benchmark::State& state, int threads) {
    const Place& place = g_places[state.range(0)];
    if (SkipWithoutMount(state, place))
        return;
    std::atomic<int> failed = 0;
    for (auto _ : state) {
        const std::vector<std::string> names = ReadNames(place.folder->Path());
        std::atomic<std::size_t> next = 0;
        const auto work = [&] {
            struct stat status {};
            for (std::size_t i = next++; i < names.size(); i = next++)
                if (lstat((place.folder->Path() + "/" + names[i]).c_str(), &status) != 0)
                    ++failed;
        };
        std::vector<std::thread> pool;
        for (int t = 1; t < threads; ++t)
            pool.emplace_back(work);
        work();
        for (std::thread& thread : pool)
            thread.join();
    }
    if (failed != 0)
        state.SkipWithError("an lstat failed");
    SetPerRow(state, place.files);
}

int CountChosen(const CFileDialog& dialog) {
    int count = 0;
    for (POSITION pos = dialog.GetStartPosition(); pos != 0; dialog.GetNextPathName(pos))
        ++count;
    return count;
}

// The dialog as the add handler opens it: listed and cancelled, or every file chosen.
void Dialog(benchmark::State& state, bool selectAll) {
    const Place& place = g_places[state.range(0)];
    if (SkipWithoutMount(state, place))
        return;
    int chosen = 0;
    for (auto _ : state) {
        UiDriver::ModalScript script;
        if (selectAll)
            script.SelectAllFiles(place.folder->Path().c_str());
        else
            script.CancelFileDialog(place.folder->Path().c_str());
        CFileDialog dialog(true, "Select the files:", nullptr, OFN_ALLOWMULTISELECT,
                           "MP3 Files (*.mp3)|*.mp3|All Files (*.*)|*.*||", g_dlg);
        chosen = dialog.DoModal() == IDOK ? CountChosen(dialog) : 0;
    }
    if (chosen != (selectAll ? place.files : 0))
        state.SkipWithError("the dialog did not choose every file");
    SetPerRow(state, place.files);
}

void Configure(benchmark::internal::Benchmark* bench) {
    bench->Unit(benchmark::kMillisecond)->UseRealTime()->Arg(0)->Arg(1)->ArgName("share");
}

} // namespace

BENCHMARK_CAPTURE(BareListing, OneByOne, 1)->Apply(Configure);
BENCHMARK_CAPTURE(BareListing, Parallel, kParallelThreads)->Apply(Configure);
BENCHMARK_CAPTURE(Dialog, ListThenCancel, false)->Apply(Configure);
BENCHMARK_CAPTURE(Dialog, SelectAllAndOpen, true)->Apply(Configure);

int main(int argc, char** argv) {
    BenchWindow window(argc, argv);
    if (!window.IsCreated())
        return 1;
    const FileFolder local("dialogbench", kLocalFiles);
    const FileFolder shared("dialogshare", kShareFiles);
    const char* delay = std::getenv("BRISKTUNE_LATENCY_US");
    const LatencyMount mount(shared.Path(), shared.Path(),
                             std::chrono::microseconds(delay ? std::atoi(delay) : 1000));
    g_places[0] = Place{&local, nullptr, kLocalFiles};
    g_places[1] = Place{&shared, &mount, kShareFiles};
    g_dlg = &window.Dlg();
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
