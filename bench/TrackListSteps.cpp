/*
 * Sets up and drives what the track list benchmarks measure: tagged files on disk, the dialog and
 * its list. A window must exist before the list functions run, as they work directly on the
 * dialog's members. InsertAllPaths stores paths only, so tags reach the rows through a separate
 * ReadAllTags call.
 */
#include "bench/TrackListSteps.h"

#include "platform/testing/UiDriver.h"
#include "platform/testing/WindowSystem.h"
#include "res/Resources.h"
#include "tag/Id3Tag.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <random>
#include <string>
#include <sys/resource.h>

TrackFiles::TrackFiles(const char* prefix, int count) : m_folder(prefix) {
    CId3Tag tag;
    tag.Clear();
    tag.SetTitle("Benchmark title");
    tag.SetGenreByName("Rock");
    TrailerBytes trailer;
    tag.RenderTrailer(trailer);
    const std::string audio(4096, '\x55');
    for (int i = 0; i < count; ++i) {
        m_paths.emplace_back(m_folder.PathOf("track" + std::to_string(i) + ".mp3"));
        // The temporary stream closes at the end of the statement, so each file is complete, 4096
        // + 128 = 4224 bytes, before the next begins.
        std::ofstream(m_paths.back().Bytes(), std::ios::binary)
            << audio << std::string(trailer.begin(), trailer.end());
    }
    // The constant seed repeats the same order in every run, which keeps timings comparable.
    std::shuffle(m_paths.begin(), m_paths.end(), std::mt19937(42));
}

BenchWindow::BenchWindow(int& argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    StartWindowSystem(argc, argv);
    benchmark::Initialize(&argc, argv);
    AfxSetResourceHandle(&g_resources);
    m_dlg = std::make_unique<CBrisktuneDlg>();
    m_created = m_dlg->Create();
    UiDriver::ProcessEvents();
}

BenchWindow::~BenchWindow() {
    if (m_created)
        m_dlg->DestroyWindow();
    benchmark::Shutdown();
}

void SetPerRow(benchmark::State& state, long long rows) {
    // An inverted rate is time divided by rows: 2 s for 10 iterations of 10,000 rows gives 20
    // microseconds.
    state.counters["perRow"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * static_cast<double>(rows),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void SetPeakMemory(benchmark::State& state) {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peakRssMiB"] = static_cast<double>(usage.ru_maxrss) / 1024.0; // KiB on Linux
}

void ClearList(CBrisktuneDlg& dlg) {
    dlg.m_fileList.DeleteAllItems();
    dlg.m_rowFiles.Clear();
    dlg.m_currentRow = -1;
}

void InsertAllPaths(CBrisktuneDlg& dlg, const std::vector<CString>& paths) {
    for (const CString& path : paths) {
        // A path already listed gets no second row, so the list can end up shorter than `paths`.
        if (!dlg.IsPathInList(path))
            dlg.m_fileList.InsertItem(dlg.m_fileList.GetItemCount(), path);
    }
}

void SetAllTitles(CBrisktuneDlg& dlg, const char* title) {
    for (int row = 0; row < dlg.m_fileList.GetItemCount(); ++row)
        dlg.m_fileList.SetItemText(row, COL_TITLE, title);
}
