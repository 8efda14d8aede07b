// Figures of the real program under Windows or Wine, measured from outside as a user meets them:
// the start-up, and adding, writing and renaming 10,000 files through the window. Printed, never
// asserted; disabled, so that CI does not spend minutes on them. Run by hand (one line):
//   scripts/test-win32 build-win32 4 wine build-win32/tests/app/win32/app_win32_tests.exe
//   --gtest_also_run_disabled_tests --gtest_filter='Figures*'
#include "tests/app/win32/ProgramWindow.h"

#include "app/BrisktuneDlg.h"
#include "platform/win32/sys/testing/BoundedWait.h"
#include "platform/win32/sys/testing/NativeInput.h"
#include "platform/win32/sys/testing/NativeInspect.h"
#include "res/ResourceIds.h"
#include "tests/tag/TagFileFixture.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>

namespace {

using Clock = std::chrono::steady_clock;

// The steady clock never goes backwards, so a change of the system time cannot spoil a figure. The
// count is a double and keeps fractions: 1,500 microseconds give 1.5.
double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void Report(const char* what, double milliseconds) {
    std::printf("FIGURE %-44s %10.0f ms\n", what, milliseconds);
}

// The labels printed by the start-up test say "of 10" in plain text, so they must change along
// with this number.
constexpr int START_RUNS = 10;
// The names and titles hold five digits, and the last check of the long test looks for title
// 09999, which is FILE_COUNT - 1.
constexpr int FILE_COUNT = 10000;
constexpr unsigned LONG_WAIT = 300; // seconds for one command over 10,000 files

// From the process's creation until its main window is there and answers.
TEST(FiguresStartUp, DISABLED_StartUpTime) {
    std::vector<double> times;
    for (int run = 0; run < START_RUNS; ++run) {
        const Clock::time_point start = Clock::now();
        StartedProgram program(ProgramPath(), {});
        NativeWindow window = program.WaitForWindow("Brisktune");
        times.push_back(MillisecondsSince(start));
        ASSERT_NE(window, nullptr);
        // Closing the program lies outside the measured time, and waiting for its end keeps two
        // runs from overlapping.
        PostCloseBox(window);
        ASSERT_EQ(program.WaitForExit(), 0ul);
    }
    std::sort(times.begin(), times.end());
    Report("start-up, fastest of 10", times.front());
    // Index 5 of ten sorted times is the sixth fastest, the upper of the two middle ones.
    Report("start-up, median of 10", times[START_RUNS / 2]);
    Report("start-up, slowest of 10", times.back());
}

std::string Numbered(const char* format, int index) {
    char text[32];
    std::snprintf(text, sizeof text, format, index);
    return text;
}

std::string NameOf(int index) {
    return Numbered("track-%05d.mp3", index);
}

// With the 128 bytes of the trailer each file comes to 4,000 bytes.
const std::string AUDIO(4000 - 128, '\x55');

class FiguresTest : public ProgramWindowTest {
protected:
    // The number in the title keeps the new names apart when all files are renamed, since they
    // share one artist.
    void MakeFiles() const {
        for (int i = 0; i < FILE_COUNT; ++i)
            m_folder.CreateFile(
                NameOf(i), AUDIO + RawTrailer({"TAG", Numbered("Title %05d", i), "Artist"}, '\0'));
    }
    // The bare reads of the same files' trailers through the C++ library, for comparison.
    double BareReadMilliseconds() const {
        // Opening and closing each file is part of the time. The files were written just before,
        // so the system may still have them in its cache.
        const Clock::time_point start = Clock::now();
        char trailer[128];
        for (int i = 0; i < FILE_COUNT; ++i) {
            std::ifstream file(m_folder.PathOf(NameOf(i)), std::ios::binary);
            file.seekg(-128, std::ios::end);
            file.read(trailer, sizeof trailer);
        }
        return MillisecondsSince(start);
    }
};

TEST_F(FiguresTest, DISABLED_TenThousandFilesThroughTheWindow) {
    MakeFiles();
    Report("bare trailer reads (ifstream)", BareReadMilliseconds());

    // AddFiles is not used here: its waits end after 20 seconds, and the two steps in the dialog
    // are timed apart.
    Click(IDC_ADD_FILES);
    NativeWindow dialog = m_program.WaitForDialog(m_window, LONG_WAIT);
    ASSERT_NE(dialog, nullptr);
    const std::string folder = WindowsPathOf("");
    TypeFileName(dialog, folder);
    Clock::time_point start = Clock::now();
    PostClick(ControlOf(dialog, 1));
    // The dialog replaces the typed folder in its name field once it has opened it; that change
    // ends the wait.
    ASSERT_TRUE(WaitUntil([&] { return SentText(FileNameFieldOf(dialog)) != folder; }, LONG_WAIT));
    Report("open-file dialog lists the folder", MillisecondsSince(start));

    // Each name takes 18 characters with its quotes and blank, so the dialog gets 180,000 in one
    // text. The clock starts after they are typed.
    std::string names;
    for (int i = 0; i < FILE_COUNT; ++i)
        names += "\"" + NameOf(i) + "\" ";
    TypeFileName(dialog, names);
    start = Clock::now();
    PostClick(ControlOf(dialog, 1));
    ASSERT_TRUE(
        WaitUntil([&] { return FieldText(IDC_STATUS) == "Reading MP3 Tags...done"; }, LONG_WAIT));
    Report("adding: Open pressed to tags read", MillisecondsSince(start));
    ASSERT_EQ(RowCount(), FILE_COUNT);

    TypeText(Control(IDC_ARTIST), "Edited");
    start = Clock::now();
    Click(IDC_ALL_ARTIST);
    // The last row, index 9999, stands for all rows, which holds as long as they are filled from
    // the top.
    ASSERT_TRUE(WaitUntil([&] { return Cell(FILE_COUNT - 1, COL_ARTIST) == "Edited"; }, LONG_WAIT));
    Report("\"All ->\" for the artist", MillisecondsSince(start));
    start = Clock::now();
    ASSERT_TRUE(PressAndWaitForStatus(IDC_WRITE_ALL, "Writing all files...done"));
    Report("writing all, every row changed", MillisecondsSince(start));
    start = Clock::now();
    // The same status text is expected again; the helper clears the line before its click, so the
    // text left by the first run cannot end this wait.
    ASSERT_TRUE(PressAndWaitForStatus(IDC_WRITE_ALL, "Writing all files...done"));
    Report("writing all again, nothing changed", MillisecondsSince(start));

    Click(IDC_RENAME_ALL);
    ASSERT_EQ(Answer(IDYES).caption, "Rename all files?");
    // Answer returns once the question box is gone, so the clock starts after Yes was handled, not
    // when it was posted.
    start = Clock::now();
    // Answer waits 20 seconds at most for a box. The long wait comes first, and Answer then finds
    // the closing box already open.
    ASSERT_NE(m_program.WaitForDialog(m_window, LONG_WAIT), nullptr);
    Report("renaming all: Yes to the closing box", MillisecondsSince(start));
    const Shown closing = Answer(IDOK);
    EXPECT_EQ(closing.caption, "Renaming files");
    EXPECT_TRUE(closing.Shows("All files were renamed."));
    EXPECT_TRUE(Exists(m_folder.PathOf("[00] - Edited - Title 09999 .mp3")));
}

} // namespace
