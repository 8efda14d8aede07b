// Reading and writing all rows with the file work on worker threads: what the user sees and what
// the files hold equal writing the rows one after the other, and the window is painted while the
// rows of a slow share are read.
#include "TrackListFixture.h"

#include "bench/latency/LatencyMount.h"
#include "platform/testing/UiDriver.h"
#include "tests/common/InodeFlags.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

enum class Change { None, Vanished, Folder, ReadOnly, ChangedSinceRead, LinkToPrevious };

struct BatchFile {
    const char* name;
    Change change;
};

// More rows than the pool needs to start, failures of every kind in between; the last two-but-one
// rows are one file under two names.
const BatchFile BATCH_FILES[] = {
    {"01.mp3", Change::None},           {"02.mp3", Change::Vanished},
    {"03.mp3", Change::None},           {"04.mp3", Change::Folder},
    {"05.mp3", Change::None},           {"06.mp3", Change::ReadOnly},
    {"07.mp3", Change::None},           {"08.mp3", Change::ChangedSinceRead},
    {"09.mp3", Change::None},           {"10.mp3", Change::None},
    {"11.mp3", Change::LinkToPrevious}, {"12.mp3", Change::None},
};

// What writing all rows left behind.
struct Outcome {
    std::vector<int> failedRows;                 // in the order they were reported
    std::vector<std::vector<std::string>> cells; // the path column without its folder
    std::vector<std::string> bytes;              // of every file, in row order
};

} // namespace

class BatchTest : public TrackListTest {
protected:
    void TearDown() override {
        for (const std::string& path : m_immutable)
            ChangeInodeFlags(path, 0, FS_IMMUTABLE_FL);
        TrackListTest::TearDown();
    }

    // Makes the files in a folder of their own, adds them, changes them behind the program's back,
    // puts one album into every row, and writes all rows: through the button, or row after row.
    Outcome WriteAll(const std::string& folder, bool rowAfterRow) {
        fs::create_directory(m_folder + "/" + folder);
        std::vector<CString> paths;
        for (const BatchFile& file : BATCH_FILES) {
            const std::string name = folder + "/" + file.name;
            if (file.change == Change::LinkToPrevious)
                fs::create_hard_link(paths.back().Bytes(), PathOf(name.c_str()).Bytes());
            paths.push_back(file.change == Change::LinkToPrevious
                                ? PathOf(name.c_str())
                                : MakeTaggedFile(name.c_str(), file.name));
        }
        AddFiles(paths);
        for (std::size_t row = 0; row < paths.size(); ++row)
            ChangeBehindTheProgram(BATCH_FILES[row].change, paths[row]);
        ClickRow(0);
        TypeInto(IDC_ALBUM, "One album");
        UiDriver::ClickControl(Dlg(), IDC_ALL_ALBUM);

        Outcome outcome;
        rowAfterRow ? WriteRowAfterRow(outcome) : WriteThroughButton(outcome);
        for (std::vector<std::string> row : Rows()) {
            row[COL_PATH] = fs::path(row[COL_PATH]).filename().string();
            outcome.cells.push_back(row);
        }
        for (const CString& path : paths)
            outcome.bytes.push_back(ReadBytes(path));
        PressAnswering(IDC_CLEAR_LIST, {IDYES});
        return outcome;
    }

    bool m_cannotChange = false;

private:
    void ChangeBehindTheProgram(Change change, const CString& path) {
        switch (change) {
        case Change::Vanished:
            fs::remove(path.Bytes());
            break;
        case Change::Folder:
            fs::remove(path.Bytes());
            fs::create_directory(path.Bytes());
            break;
        case Change::ReadOnly:
            // Permission bits do not stop root; the immutable flag does.
            if (geteuid() != 0)
                m_cannotChange |= chmod(path, 0444) != 0;
            else if (ChangeInodeFlags(path.Bytes(), FS_IMMUTABLE_FL, 0))
                m_immutable.push_back(path.Bytes());
            else
                m_cannotChange = true;
            break;
        case Change::ChangedSinceRead:
            MakeTaggedFile(fs::relative(path.Bytes(), m_folder).c_str(), "Changed elsewhere");
            break;
        case Change::None:
        case Change::LinkToPrevious:
            break;
        }
    }

    void WriteThroughButton(Outcome& outcome) {
        UiDriver::ModalScript script;
        for (std::size_t i = 0; i < std::size(BATCH_FILES); ++i)
            script.AnswerMessageBox(
                IDOK, [&] { outcome.failedRows.push_back(Dlg().m_progress.GetPos() - 1); });
        UiDriver::ClickControl(Dlg(), IDC_WRITE_ALL);
        EXPECT_EQ(script.Unexpected(), 0);
        EXPECT_EQ(FieldText(IDC_STATUS).Bytes().rfind("Writing all files...done", 0), 0u);
    }

    void WriteRowAfterRow(Outcome& outcome) {
        Dlg().StoreFieldsInRow(Dlg().m_currentRow);
        for (int row = 0; row < Dlg().m_fileList.GetItemCount(); ++row)
            if (!Dlg().WriteRowTag(row))
                outcome.failedRows.push_back(row);
    }

    std::vector<std::string> m_immutable;
};

TEST_F(BatchTest, WritingAllEqualsWritingRowAfterRow) {
    const Outcome batch = WriteAll("batch", false);
    const Outcome loop = WriteAll("loop", true);
    if (m_cannotChange)
        GTEST_SKIP() << "no way to make a file read-only here";
    // Vanished, folder, read-only, changed since read, and the second name of a file the row
    // before it has just written.
    EXPECT_EQ(loop.failedRows, (std::vector<int>{1, 3, 5, 7, 10}));
    EXPECT_EQ(batch.failedRows, loop.failedRows);
    EXPECT_EQ(batch.cells, loop.cells);
    EXPECT_EQ(batch.bytes, loop.bytes);
}

TEST_F(TrackListTest, WindowIsPaintedWhileTenThousandRowsAreReadFromASlowShare) {
    if (const std::string why = LatencyMount::Unavailable(); !why.empty())
        GTEST_SKIP() << why;
    constexpr int ROWS = 10000;
    const std::string share = m_folder + "/share";
    fs::create_directory(share);
    std::vector<CString> paths;
    for (int i = 0; i < ROWS; ++i) {
        const std::string name = "share/" + std::to_string(100000 + i) + ".mp3";
        paths.push_back(MakeTaggedFile(name.c_str(), "On the share"));
    }
    // A quarter of a millisecond per request keeps the test within seconds; the first lookup of
    // each name still waits for the one before it (see bench/latency).
    const LatencyMount mount(share, share, std::chrono::microseconds(250));
    ASSERT_TRUE(mount.IsMounted()) << mount.Error();

    CString statusWhenPainted;
    int positionWhenPainted = -1;
    const UiDriver::RepaintRequest uncovered(Dlg(), 100, [&] {
        statusWhenPainted = FieldText(IDC_STATUS);
        positionWhenPainted = Dlg().m_progress.GetPos();
    });
    Dlg().AddPaths(paths);

    ASSERT_TRUE(uncovered.Painted());
    EXPECT_EQ(statusWhenPainted, "Reading MP3 Tags...");
    EXPECT_GT(positionWhenPainted, 0);
    EXPECT_LT(positionWhenPainted, ROWS);
    EXPECT_EQ(Cell(ROWS - 1, COL_TITLE), "On the share");
    EXPECT_EQ(FieldText(IDC_STATUS), "Reading MP3 Tags...done");
}
