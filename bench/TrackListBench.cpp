// The commands over all rows of the track list on 10,000 real files, each beside the bare tag file
// access of the same files: adding and reading (through the open-file dialog, and through the
// handler's own steps without the dialog), writing all tags (with nothing changed, which opens no
// file, and with every row changed, beside the bare calls of a checked in-place write), and
// "All ->" (no file access at all). The list-only figure (the cells that reading sets, without the
// files) shows what the list costs.
//
// Run: build-*/bench/tracklist_bench  (QT_QPA_PLATFORM defaults to offscreen; counter "perRow" is
// the time per row, "filesOpened" the files a run of writing opened)

#include "bench/TrackListSteps.h"
#include "platform/testing/UiDriver.h"
#include "tag/Id3Tag.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr int ROW_COUNT = 10000;

TrackFiles* g_files = nullptr;
CBrisktuneDlg* g_dlg = nullptr;

void FillList() {
    if (g_dlg->m_fileList.GetItemCount() == ROW_COUNT)
        return;
    ClearList(*g_dlg);
    InsertAllPaths(*g_dlg, g_files->Paths());
    g_dlg->ReadAllTags();
}

void BareRead(benchmark::State& state) {
    CId3Tag tag;
    for (auto _ : state) {
        for (const CString& path : g_files->Paths()) {
            tag.Clear();
            benchmark::DoNotOptimize(tag.ReadFromFile(path));
        }
    }
    SetPerRow(state, ROW_COUNT);
}

// The steps of the add handler without its dialog: insert every path, then (unless only the list
// is measured) read all tags.
void AddSteps(benchmark::State& state, bool readTags) {
    for (auto _ : state) {
        state.PauseTiming();
        ClearList(*g_dlg);
        state.ResumeTiming();
        InsertAllPaths(*g_dlg, g_files->Paths());
        if (readTags)
            g_dlg->ReadAllTags();
    }
    SetPerRow(state, ROW_COUNT);
}

// The whole handler with the open-file dialog answered: the first range(0) files, typed into its
// name field.
void AddAndReadThroughDialog(benchmark::State& state) {
    const auto count = static_cast<std::size_t>(state.range(0));
    const std::vector<CString> paths(g_files->Paths().begin(), g_files->Paths().begin() + count);
    for (auto _ : state) {
        state.PauseTiming();
        ClearList(*g_dlg);
        UiDriver::ModalScript script;
        script.PickFiles(paths);
        state.ResumeTiming();
        UiDriver::ClickControl(*g_dlg, IDC_ADD_FILES);
    }
    if (g_dlg->m_fileList.GetItemCount() != state.range(0))
        state.SkipWithError("the dialog did not add every file");
    SetPerRow(state, state.range(0));
}

// What reading does to the list alone: six cells per row, with the progress bar and status line.
void ReadCellsOnly(benchmark::State& state) {
    FillList();
    CListCtrl& list = g_dlg->m_fileList;
    for (auto _ : state) {
        for (int row = 0; row < ROW_COUNT; ++row) {
            g_dlg->m_progress.SetPos(row + 1);
            for (int column = COL_TITLE; column < COL_GENRE; ++column)
                list.SetItemText(row, column, "Benchmark title");
            list.SetItemText(row, COL_GENRE, "Rock");
        }
    }
    SetPerRow(state, ROW_COUNT);
}

void BareWrite(benchmark::State& state) {
    CId3Tag tag;
    tag.Clear();
    tag.SetTitle("Benchmark title");
    for (auto _ : state) {
        for (const CString& path : g_files->Paths())
            benchmark::DoNotOptimize(tag.WriteToFile(path));
    }
    SetPerRow(state, ROW_COUNT);
}

// The least a checked write of one trailer does in place: open, fstat, read the last 128 bytes,
// write 128 bytes over them, close.
void BareCheckedWrite(benchmark::State& state) {
    TrailerBytes bytes{};
    for (auto _ : state) {
        for (const CString& path : g_files->Paths()) {
            const int fd = open(path, O_RDWR | O_CLOEXEC);
            struct stat status {};
            if (fd < 0 || fstat(fd, &status) != 0 ||
                pread(fd, bytes.data(), bytes.size(), status.st_size - TRAILER_SIZE) !=
                    TRAILER_SIZE ||
                pwrite(fd, bytes.data(), bytes.size(), status.st_size - TRAILER_SIZE) !=
                    TRAILER_SIZE ||
                close(fd) != 0) {
                state.SkipWithError("a system call failed");
                return;
            }
        }
    }
    SetPerRow(state, ROW_COUNT);
}

// The files one run of `action` opens in the folder, counted by the kernel (inotify), not by the
// program. The watch is gone when this returns, so that it slows no timed run.
template <typename Action> long long FilesOpenedBy(const std::string& folder, Action action) {
    const int inotify = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (inotify < 0 || inotify_add_watch(inotify, folder.c_str(), IN_OPEN) < 0)
        std::abort();
    action();
    // The queue holds 16,384 events, more than one run of 10,000 rows makes.
    long long opens = 0;
    alignas(inotify_event) char buffer[64 * 1024];
    for (ssize_t length; (length = read(inotify, buffer, sizeof buffer)) > 0;) {
        for (ssize_t at = 0; at < length;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
            opens += (event->mask & IN_OPEN) != 0;
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
    }
    close(inotify);
    return opens;
}

// Gives every row a title other than the one the last call gave (across runs too), so that
// writing all tags has every row's file to write.
void ChangeAllTitles() {
    static bool second = false;
    SetAllTitles(*g_dlg, (second = !second) ? "Changed title one" : "Changed title two");
}

// "Write all" over the rows as read (nothing changed), or after every row got a new title.
// Counter "filesOpened": the files one untimed run beforehand opened.
void WriteAllTags(benchmark::State& state, bool changeTitles) {
    FillList();
    state.counters["filesOpened"] =
        static_cast<double>(FilesOpenedBy(g_files->Folder().Path(), [changeTitles] {
            if (changeTitles)
                ChangeAllTitles();
            g_dlg->OnWriteAllTags();
        }));
    for (auto _ : state) {
        if (changeTitles) {
            state.PauseTiming();
            ChangeAllTitles();
            state.ResumeTiming();
        }
        g_dlg->OnWriteAllTags();
    }
    SetPerRow(state, ROW_COUNT);
}

// "All ->" beside a field: one cell in each row, no file access.
void AllButton(benchmark::State& state, void (CBrisktuneDlg::*handler)()) {
    FillList();
    g_dlg->m_yearEdit.SetWindowText("1999");
    for (auto _ : state)
        (g_dlg->*handler)();
    SetPerRow(state, ROW_COUNT);
}

} // namespace

BENCHMARK(BareRead)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(AddSteps, AndReadTags, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(AddSteps, InsertRowsOnly, false)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadCellsOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BareWrite)->Unit(benchmark::kMillisecond);
BENCHMARK(BareCheckedWrite)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WriteAllTags, Unchanged, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WriteAllTags, Changed, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(AllButton, Year, &CBrisktuneDlg::OnAllYear)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(AllButton, Genre, &CBrisktuneDlg::OnAllGenre)->Unit(benchmark::kMillisecond);

// The handler with its dialog, then writing all tags once more: the dialog leaves nothing behind
// that slows the file work after it.
BENCHMARK(AddAndReadThroughDialog)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Arg(250)
    ->Arg(500)
    ->Arg(ROW_COUNT);
BENCHMARK_CAPTURE(WriteAllTags, ChangedAfterDialog, true)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    BenchWindow window(argc, argv);
    if (!window.IsCreated())
        return 1;
    TrackFiles files("listbench", ROW_COUNT);
    g_files = &files;
    g_dlg = &window.Dlg();
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
