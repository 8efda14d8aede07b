#pragma once
// What the track list benchmarks share: small tagged files as a user adds them, the main window
// they are added to, and the handlers' steps without the open-file dialog.

#include "app/BrisktuneDlg.h"
#include "bench/BenchFolder.h"
#include "platform/String.h"

#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

// `count` files of a few kilobytes of audio and a trailer each, in a fresh temporary folder; the
// paths in a fixed shuffled order, as a user's choice arrives.
class TrackFiles {
public:
    TrackFiles(const char* prefix, int count);

    const BenchFolder& Folder() const { return m_folder; }
    const std::vector<CString>& Paths() const { return m_paths; }

private:
    const BenchFolder m_folder;
    std::vector<CString> m_paths;
};

// The main window, shown (offscreen unless QT_QPA_PLATFORM says otherwise) before anything is
// measured, so that the progress bar and status line paint as the user sees them: an unexposed
// window skips all painting. Also takes the benchmark flags off the command line.
class BenchWindow {
public:
    BenchWindow(int& argc, char** argv);
    ~BenchWindow();
    BenchWindow(const BenchWindow&) = delete;
    BenchWindow& operator=(const BenchWindow&) = delete;

    bool IsCreated() const { return m_created; }
    CBrisktuneDlg& Dlg() { return *m_dlg; }

private:
    std::unique_ptr<CBrisktuneDlg> m_dlg;
    bool m_created = false;
};

// The counter "perRow": the time per row over `rows` rows in each iteration.
void SetPerRow(benchmark::State& state, long long rows);
// The counter "peakRssMiB": the process's peak resident memory so far.
void SetPeakMemory(benchmark::State& state);

void ClearList(CBrisktuneDlg& dlg);
// The loop of the add handler, without its dialog.
void InsertAllPaths(CBrisktuneDlg& dlg, const std::vector<CString>& paths);
// Puts a title into every row, so that writing all tags has a change to write.
void SetAllTitles(CBrisktuneDlg& dlg, const char* title);
