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
#include <optional>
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

// Failures of every kind between rows that write, the row after a plain one sometimes the same
// file under a second name. The batch writes the table three times over: its first rows go one
// after the other, the later ones to the workers once the rows turn out slow.
const BatchFile BATCH_FILES[] = {
    {"01.mp3", Change::None},           {"02.mp3", Change::Vanished},
    {"03.mp3", Change::None},           {"04.mp3", Change::Folder},
    {"05.mp3", Change::None},           {"06.mp3", Change::ReadOnly},
    {"07.mp3", Change::None},           {"08.mp3", Change::ChangedSinceRead},
    {"09.mp3", Change::None},           {"10.mp3", Change::None},
    {"11.mp3", Change::LinkToPrevious}, {"12.mp3", Change::None},
};
constexpr int TABLE_ROUNDS = 3;

const BatchFile& FileOfRow(std::size_t row) {
    return BATCH_FILES[row % std::size(BATCH_FILES)];
}

// What writing all rows left behind.
struct Outcome {
    std::vector<int> failedRows;                 // in the order they were reported
    std::vector<std::vector<std::string>> cells; // the path column without its folder
    std::vector<std::string> bytes;              // of every file, in row order
};

struct Place {
    const char* name;
    bool share; // behind the latency file system, changed behind it in its source folder
};

} // namespace

class BatchTest : public TrackListTest, public ::testing::WithParamInterface<Place> {
protected:
    void TearDown() override {
        for (const std::string& path : m_immutable)
            ChangeInodeFlags(path, 0, FS_IMMUTABLE_FL);
        TrackListTest::TearDown();
    }

    // Makes the files in a folder of their own (its source folder on the share), adds them,
    // changes them behind the program's back, puts one album into every row, and writes all rows:
    // through the button, or row after row.
    Outcome WriteAll(const std::string& folder, bool rowAfterRow) {
        const std::string source = GetParam().share ? folder + "-source" : folder;
        fs::create_directory(m_folder + "/" + folder);
        fs::create_directory(m_folder + "/" + source);
        std::vector<std::string> names;
        for (int round = 0; round < TABLE_ROUNDS; ++round)
            for (const BatchFile& file : BATCH_FILES)
                names.push_back(std::string(1, static_cast<char>('a' + round)) + file.name);
        for (std::size_t row = 0; row < names.size(); ++row) {
            const CString made = PathOf((source + "/" + names[row]).c_str());
            if (FileOfRow(row).change == Change::LinkToPrevious)
                fs::create_hard_link(PathOf((source + "/" + names[row - 1]).c_str()).Bytes(),
                                     made.Bytes());
            else
                MakeTaggedFile((source + "/" + names[row]).c_str(), names[row].c_str());
        }
        std::optional<LatencyMount> share;
        if (GetParam().share)
            share.emplace(m_folder + "/" + source, m_folder + "/" + folder,
                          std::chrono::microseconds(250));
        if (share && !share->IsMounted()) {
            ADD_FAILURE() << share->Error();
            return {};
        }
        std::vector<CString> paths;
        for (const std::string& name : names)
            paths.push_back(PathOf((folder + "/" + name).c_str()));
        AddFiles(paths);
        for (std::size_t row = 0; row < names.size(); ++row)
            ChangeBehindTheProgram(FileOfRow(row).change,
                                   PathOf((source + "/" + names[row]).c_str()));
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
        for (std::size_t i = 0; i < std::size(BATCH_FILES) * TABLE_ROUNDS; ++i)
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

TEST_P(BatchTest, WritingAllEqualsWritingRowAfterRow) {
    if (GetParam().share)
        if (const std::string why = LatencyMount::Unavailable(); !why.empty())
            GTEST_SKIP() << why;
    const Outcome batch = WriteAll("batch", false);
    const Outcome loop = WriteAll("loop", true);
    if (m_cannotChange)
        GTEST_SKIP() << "no way to make a file read-only here";
    // Vanished, folder, read-only, changed since read, and the second name of a file the row
    // before it has just written.
    std::vector<int> failing;
    for (std::size_t row = 0; row < std::size(BATCH_FILES) * TABLE_ROUNDS; ++row)
        if (FileOfRow(row).change != Change::None)
            failing.push_back(static_cast<int>(row));
    EXPECT_EQ(loop.failedRows, failing);
    EXPECT_EQ(batch.failedRows, loop.failedRows);
    EXPECT_EQ(batch.cells, loop.cells);
    EXPECT_EQ(batch.bytes, loop.bytes);
}

const Place PLACES[] = {{"LocalDisk", false}, {"SlowShare", true}};
INSTANTIATE_TEST_SUITE_P(, BatchTest, ::testing::ValuesIn(PLACES),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TrackListTest, WindowIsPaintedAndStaysOpenWhileTenThousandRowsAreReadFromASlowShare) {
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
    const UiDriver::CloseRequest closeBox(Dlg(), 150);
    Dlg().AddPaths(paths);

    ASSERT_TRUE(uncovered.Painted());
    EXPECT_EQ(statusWhenPainted, "Reading MP3 Tags...");
    EXPECT_GT(positionWhenPainted, 0);
    EXPECT_LT(positionWhenPainted, ROWS);
    EXPECT_TRUE(closeBox.Asked());
    EXPECT_TRUE(closeBox.Refused()); // the window does not go while its handler runs
    EXPECT_TRUE(UiDriver::IsControlShown(Dlg(), IDC_FILE_LIST));
    EXPECT_EQ(Cell(ROWS - 1, COL_TITLE), "On the share");
    EXPECT_EQ(FieldText(IDC_STATUS), "Reading MP3 Tags...done");
}
