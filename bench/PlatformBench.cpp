// The list control and the progress bar at the sizes the program meets: 100,000 rows inserted in
// order, in reverse and shuffled, looked up by text, looked up and then inserted as adding files
// does, filled cell by cell, and 100,000 progress steps on a shown bar. The open-file dialog has
// its own benchmark, filedialog_bench.
//
// Run: build-*/bench/platform_bench  (QT_QPA_PLATFORM defaults to offscreen; counter "perRow" is
// the time per row)

#include "platform/Dialog.h"
#include "platform/ListCtrl.h"
#include "platform/ProgressCtrl.h"
#include "platform/Resource.h"
#include "platform/testing/UiDriver.h"
#include "platform/testing/WindowSystem.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <numeric>
#include <random>
#include <vector>

namespace {

constexpr int ROW_COUNT = 100000;
constexpr UINT IDD_BENCH = 900;
constexpr int IDC_BENCH_LIST = 901;
constexpr int IDC_BENCH_BAR = 902;

constexpr ControlTemplate kControls[] = {
    {ControlKind::ListView, IDC_BENCH_LIST, "", 5, 5, 300, 150,
     CTL_REPORT | CTL_SINGLESEL | CTL_SORTED | CTL_BORDER | CTL_TABSTOP},
    {ControlKind::Progress, IDC_BENCH_BAR, "", 5, 160, 300, 10, CTL_BORDER},
};
constexpr DialogTemplate kDialog{IDD_BENCH, "Bench", "MS Sans Serif", 8,  310,
                                 175,       0,       kControls,       {}, {}};
const DialogTemplate* const kDialogs[] = {&kDialog};
const ResourceTable kResources{kDialogs, {}, {}};

class BenchDlg : public CDialog {
public:
    BenchDlg() : CDialog(IDD_BENCH) {}
    CListCtrl m_list;
    CProgressCtrl m_bar;

protected:
    void DoDataExchange(CDataExchange* pDX) override {
        DDX_Control(pDX, IDC_BENCH_LIST, m_list);
        DDX_Control(pDX, IDC_BENCH_BAR, m_bar);
    }
};

CString PathOf(int number) {
    char text[64];
    std::snprintf(text, sizeof text, "/home/user/music/album/%06d track.mp3", number);
    return CString(text);
}

// The row numbers in the order of the benchmark's argument: 0 ascending, 1 reverse, 2 shuffled.
std::vector<int> Order(int kind) {
    std::vector<int> order(ROW_COUNT);
    std::iota(order.begin(), order.end(), 0);
    if (kind == 1)
        std::reverse(order.begin(), order.end());
    if (kind == 2)
        std::shuffle(order.begin(), order.end(), std::mt19937(42));
    return order;
}

void Open(BenchDlg& dlg) {
    AfxSetResourceHandle(&kResources);
    dlg.Create();
    for (int column = 0; column < 8; ++column)
        dlg.m_list.InsertColumn(column, "Column", LVCFMT_LEFT, 100);
    UiDriver::ProcessEvents();
}

void Fill(CListCtrl& list, const std::vector<int>& order) {
    for (int number : order)
        list.InsertItem(list.GetItemCount(), PathOf(number));
}

void SetRowCounter(benchmark::State& state) {
    state.counters["perRow"] = benchmark::Counter(static_cast<double>(ROW_COUNT),
                                                  benchmark::Counter::kIsIterationInvariantRate |
                                                      benchmark::Counter::kInvert);
}

void BM_InsertRows(benchmark::State& state) {
    BenchDlg dlg;
    Open(dlg);
    const std::vector<int> order = Order(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        Fill(dlg.m_list, order);
        state.PauseTiming();
        dlg.m_list.DeleteAllItems();
        state.ResumeTiming();
    }
    SetRowCounter(state);
    dlg.DestroyWindow();
    UiDriver::ProcessEvents();
}
BENCHMARK(BM_InsertRows)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_FindRows(benchmark::State& state) {
    BenchDlg dlg;
    Open(dlg);
    Fill(dlg.m_list, Order(2));
    std::vector<CString> paths;
    for (int number : Order(2))
        paths.push_back(PathOf(number));
    for (auto _ : state)
        for (const CString& path : paths)
            benchmark::DoNotOptimize(dlg.m_list.FindItem(path));
    SetRowCounter(state);
    dlg.DestroyWindow();
    UiDriver::ProcessEvents();
}
BENCHMARK(BM_FindRows)->Unit(benchmark::kMillisecond);

// Adding files: each path is looked up first and inserted only when the lookup missed, with the
// redraw off as the add handler does it.
void BM_FindThenInsertRows(benchmark::State& state) {
    BenchDlg dlg;
    Open(dlg);
    std::vector<CString> paths;
    for (int number : Order(static_cast<int>(state.range(0))))
        paths.push_back(PathOf(number));
    for (auto _ : state) {
        dlg.m_list.SetRedraw(false);
        for (const CString& path : paths)
            if (dlg.m_list.FindItem(path) < 0)
                dlg.m_list.InsertItem(dlg.m_list.GetItemCount(), path);
        dlg.m_list.SetRedraw(true);
        state.PauseTiming();
        dlg.m_list.DeleteAllItems();
        state.ResumeTiming();
    }
    SetRowCounter(state);
    dlg.DestroyWindow();
    UiDriver::ProcessEvents();
}
BENCHMARK(BM_FindThenInsertRows)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// Six cells per row and one progress step per row, as reading all tags does.
void BM_FillCellsWithProgress(benchmark::State& state) {
    BenchDlg dlg;
    Open(dlg);
    Fill(dlg.m_list, Order(0));
    dlg.m_bar.SetRange32(0, ROW_COUNT);
    for (auto _ : state) {
        for (int row = 0; row < ROW_COUNT; ++row) {
            for (int column = 2; column < 8; ++column)
                dlg.m_list.SetItemText(row, column, "Benchmark text");
            dlg.m_bar.SetPos(row + 1);
        }
    }
    SetRowCounter(state);
    dlg.DestroyWindow();
    UiDriver::ProcessEvents();
}
BENCHMARK(BM_FillCellsWithProgress)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    StartWindowSystem(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
