// Renaming 10,000 files with the start-up pattern, beside 10,000 bare renameat2 calls with
// RENAME_NOREPLACE on the same files and the same new names: the pure steps (expand, join, rename)
// and the whole "&Rename all files" handler on the real window, re-sort included. The handler's
// two message boxes are answered by a script inside the timed pass; the same handler on an empty
// list shows what they cost alone. Each timed pass renames every file once; putting the files
// and the list back afterwards is not timed.
//
// Where renameat2 lacks RENAME_NOREPLACE (FAT, exFAT and NTFS through FUSE) the bare reference
// is plain rename(2), which mv uses; the bare renameat2 pass skips itself there.
//
// Run: build-*/bench/rename_bench  (QT_QPA_PLATFORM defaults to offscreen; counter "perRowUs" is
// the time per file in microseconds). The files go into a folder under TMPDIR, so TMPDIR=<mount
// point> measures another file system; BRISKTUNE_BENCH_ROWS sets the number of files (10,000).

#include "app/BrisktuneDlg.h"
#include "bench/BenchFolder.h"
#include "platform/testing/UiDriver.h"
#include "platform/testing/WindowSystem.h"
#include "rename/NamePattern.h"
#include "rename/NoReplaceRename.h"
#include "res/Resources.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <linux/fs.h>
#include <memory>
#include <string>
#include <sys/syscall.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr int DEFAULT_ROW_COUNT = 10000;
constexpr const char* STARTUP_PATTERN = "[%n] - %a - %t .mp3";

int RowCount() {
    static const int count = [] {
        const char* const rows = std::getenv("BRISKTUNE_BENCH_ROWS");
        return rows != nullptr && std::atoi(rows) > 0 ? std::atoi(rows) : DEFAULT_ROW_COUNT;
    }();
    return count;
}

// RowCount() small files in a fresh folder, the texts of their rows, and the names the start-up
// pattern gives them.
class RenameFolder {
public:
    RenameFolder() {
        for (int row = 0; row < RowCount(); ++row) {
            AddRow(row);
        }
    }
    const CString& Directory() const { return m_directory; }
    const std::vector<CString>& OldPaths() const { return m_oldPaths; }
    const std::vector<CString>& NewPaths() const { return m_newPaths; }
    const std::vector<NameFields>& Fields() const { return m_fields; }

    // Puts the files of the first rowCount rows back under their old names.
    void PutBack(int rowCount) const {
        for (int row = 0; row < rowCount; ++row) {
            if (!NoReplaceRename(m_newPaths[row], m_oldPaths[row])) {
                std::abort();
            }
        }
    }

private:
    void AddRow(int row) {
        const std::string number = std::to_string(row);
        NameFields fields;
        fields.track = CString(std::to_string(row % 99 + 1));
        fields.title = CString("Title " + number);
        fields.artist = "Alpha";
        CString name;
        ExpandNamePattern(STARTUP_PATTERN, fields, name);
        m_fields.push_back(fields);
        m_oldPaths.push_back(m_directory + CString("track" + number + ".mp3"));
        m_newPaths.push_back(m_directory + name);
        std::ofstream(m_oldPaths.back().Bytes(), std::ios::binary) << "\xFF\xFB audio " << number;
    }

    const BenchFolder m_folder{"renamebench"};
    const CString m_directory = CString(m_folder.Path() + "/");
    std::vector<CString> m_oldPaths;
    std::vector<CString> m_newPaths;
    std::vector<NameFields> m_fields;
};

CBrisktuneDlg* g_dlg = nullptr;

// Times each pass (prepare, untimed; pass, timed; then the files go back) and sets the time per
// row of the timed passes. Rate counters would divide by the CPU time, which includes the rest.
template <typename Prepare, typename Pass>
void TimePasses(benchmark::State& state, const RenameFolder& folder, int rowCount, Prepare prepare,
                Pass pass) {
    double seconds = 0;
    for (auto _ : state) {
        prepare();
        const auto start = std::chrono::steady_clock::now();
        pass();
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(elapsed.count());
        seconds += elapsed.count();
        folder.PutBack(rowCount);
    }
    // Without rows, the time of the whole pass (what the message boxes cost).
    const double microseconds = seconds * 1e6 / static_cast<double>(state.iterations());
    state.counters[rowCount > 0 ? "perRowUs" : "passUs"] =
        rowCount > 0 ? microseconds / rowCount : microseconds;
}

// One timed pass of the step over all rows.
template <typename Step>
void TimeRenamePasses(benchmark::State& state, const RenameFolder& folder, Step step) {
    TimePasses(
        state, folder, RowCount(), [] {},
        [&] {
            for (int row = 0; row < RowCount(); ++row) {
                if (!step(row)) {
                    std::abort();
                }
            }
        });
}

bool Renameat2NoReplace(const CString& oldPath, const CString& newPath) {
    return syscall(SYS_renameat2, AT_FDCWD, static_cast<const char*>(oldPath), AT_FDCWD,
                   static_cast<const char*>(newPath), RENAME_NOREPLACE) == 0;
}

void BareRenameat2(benchmark::State& state) {
    const RenameFolder folder;
    // One file there and back tells whether the file system knows the flag.
    if (!Renameat2NoReplace(folder.OldPaths()[0], folder.NewPaths()[0])) {
        state.SkipWithError("renameat2 has no RENAME_NOREPLACE here");
        return;
    }
    folder.PutBack(1);
    TimeRenamePasses(state, folder, [&](int row) {
        return Renameat2NoReplace(folder.OldPaths()[row], folder.NewPaths()[row]);
    });
}

// Plain rename(2), which replaces: the bare call where the flag is missing.
void BareRename(benchmark::State& state) {
    const RenameFolder folder;
    TimeRenamePasses(state, folder, [&](int row) {
        return std::rename(folder.OldPaths()[row], folder.NewPaths()[row]) == 0;
    });
}

// What the handler does per row without the window: expand, join, rename.
void ExpandAndRename(benchmark::State& state) {
    const RenameFolder folder;
    const CString pattern = STARTUP_PATTERN;
    TimeRenamePasses(state, folder, [&](int row) {
        CString name;
        ExpandNamePattern(pattern, folder.Fields()[row], name);
        return NoReplaceRename(folder.OldPaths()[row], folder.Directory() + name);
    });
}

// The list as adding the files and storing a track number into each row leaves it.
void FillList(const RenameFolder& folder, int rowCount) {
    CListCtrl& list = g_dlg->m_fileList;
    list.DeleteAllItems();
    g_dlg->m_currentRow = -1;
    for (int row = 0; row < rowCount; ++row) {
        const int index = list.InsertItem(list.GetItemCount(), folder.OldPaths()[row]);
        const NameFields& fields = folder.Fields()[row];
        list.SetItemText(index, COL_TRACK, fields.track);
        list.SetItemText(index, COL_TITLE, fields.title);
        list.SetItemText(index, COL_ARTIST, fields.artist);
    }
    g_dlg->m_namePatternEdit.SetWindowText(STARTUP_PATTERN);
}

// The whole handler: question, every row, re-sort, closing message.
void RenameAllHandler(benchmark::State& state) {
    const RenameFolder folder;
    const int rowCount = static_cast<int>(state.range(0));
    std::unique_ptr<UiDriver::ModalScript> script;
    TimePasses(
        state, folder, rowCount,
        [&] {
            FillList(folder, rowCount);
            script = std::make_unique<UiDriver::ModalScript>();
            script->AnswerMessageBox(IDYES);
            script->AnswerMessageBox(IDOK);
        },
        [&] { g_dlg->OnRenameAll(); });
    if (script->Pending() != 0 || script->Unexpected() != 0) {
        state.SkipWithError("the message boxes did not go as scripted");
    }
}

BENCHMARK(BareRenameat2)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BareRename)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(ExpandAndRename)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(RenameAllHandler)
    ->Arg(RowCount())
    ->Arg(0)
    ->UseManualTime()
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    StartWindowSystem(argc, argv);
    benchmark::Initialize(&argc, argv);
    AfxSetResourceHandle(&g_resources);
    auto dlg = std::make_unique<CBrisktuneDlg>();
    if (!dlg->Create()) {
        return 1;
    }
    g_dlg = dlg.get();
    benchmark::RunSpecifiedBenchmarks();
    dlg->DestroyWindow();
    benchmark::Shutdown();
    return 0;
}
