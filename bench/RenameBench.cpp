// Renaming 10,000 files with the start-up pattern, beside 10,000 bare renameat2 calls with
// RENAME_NOREPLACE on the same files and the same new names. Each timed pass renames every file
// once; putting the files back afterwards is not timed.
//
// Run: build-*/bench/rename_bench  (counter "perRowUs" is the time per file in microseconds)

#include "rename/NamePattern.h"
#include "rename/NoReplaceRename.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <linux/fs.h>
#include <string>
#include <sys/syscall.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr int ROW_COUNT = 10000;
constexpr const char* STARTUP_PATTERN = "[%n] - %a - %t .mp3";

// ROW_COUNT small files in a fresh folder, the texts of their rows, and the names the start-up
// pattern gives them.
class RenameFolder {
public:
    RenameFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "renamebench.XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            std::abort();
        }
        m_directory = CString(pattern + "/");
        for (int row = 0; row < ROW_COUNT; ++row) {
            AddRow(row);
        }
    }
    RenameFolder(const RenameFolder&) = delete;
    RenameFolder& operator=(const RenameFolder&) = delete;
    ~RenameFolder() { std::filesystem::remove_all(m_directory.Bytes()); }

    const CString& Directory() const { return m_directory; }
    const std::vector<CString>& OldPaths() const { return m_oldPaths; }
    const std::vector<CString>& NewPaths() const { return m_newPaths; }
    const std::vector<NameFields>& Fields() const { return m_fields; }

    void PutBack() const {
        for (int row = 0; row < ROW_COUNT; ++row) {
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

    CString m_directory;
    std::vector<CString> m_oldPaths;
    std::vector<CString> m_newPaths;
    std::vector<NameFields> m_fields;
};

// Times one pass of the step over all rows, then puts the files back.
template <typename Step>
void TimeRenamePasses(benchmark::State& state, const RenameFolder& folder, Step step) {
    double seconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        for (int row = 0; row < ROW_COUNT; ++row) {
            if (!step(row)) {
                std::abort();
            }
        }
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(elapsed.count());
        seconds += elapsed.count();
        folder.PutBack();
    }
    // The timed passes only: rate counters would divide by the CPU time, which includes PutBack.
    state.counters["perRowUs"] =
        seconds * 1e6 / (static_cast<double>(state.iterations()) * ROW_COUNT);
}

void BareRenameat2(benchmark::State& state) {
    const RenameFolder folder;
    TimeRenamePasses(state, folder, [&](int row) {
        return syscall(SYS_renameat2, AT_FDCWD, static_cast<const char*>(folder.OldPaths()[row]),
                       AT_FDCWD, static_cast<const char*>(folder.NewPaths()[row]),
                       RENAME_NOREPLACE) == 0;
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

BENCHMARK(BareRenameat2)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(ExpandAndRename)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
