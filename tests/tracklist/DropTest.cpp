// Files and folders dropped on the window, and given on the command line, are added as
// "&AddFiles..." adds the files chosen in its dialog.
#include "TrackListFixture.h"

#include "platform/testing/UiDriver.h"

#include <gtest/gtest.h>

namespace {

// A name that is no UTF-8 where names are any bytes; on Windows, whose names are UTF-16, the same
// letter.
#ifdef _WIN32
constexpr const char* SINGLE_NAME = "single \xC3\xA9.mp3";
#else
constexpr const char* SINGLE_NAME = "single \xE9.mp3";
#endif

class DropTest : public TrackListTest {
protected:
    // A folder of MP3 files in two letter cases, one nested, beside files that are not MP3 files
    // and a link that loops (where the system makes links); gives the paths the list must show,
    // in order.
    std::vector<std::string> MakeAlbum() {
        m_scratch.CreateFolder("album");
        m_scratch.CreateFolder("album/cd 2");
        MakeFile("album/notes.txt", nullptr);
        MakeSymlink("loop", m_scratch.PathOf("album/loop"));
        return {MakeTaggedFile("album/01 first.mp3", "First").Bytes(),
                MakeTaggedFile("album/02 SECOND.MP3", "Second").Bytes(),
                MakeTaggedFile("album/cd 2/03 third.Mp3", "Third").Bytes()};
    }

    std::vector<std::string> Titles() {
        std::vector<std::string> titles;
        for (int row = 0; row < Dlg().m_fileList.GetItemCount(); ++row)
            titles.push_back(Cell(row, COL_TITLE).Bytes());
        return titles;
    }
};

// Dropped anywhere on the window, on the list or on an edit field too: the list passes the drop
// up, and the field's text stays as it was.
TEST_F(DropTest, DroppedFolderAddsItsMp3FilesSortedWithTheirTags) {
    const std::vector<std::string> expected = MakeAlbum();
    const std::string album = m_scratch.PathOf("album");
    const std::string single = MakeTaggedFile(SINGLE_NAME, "Single").Bytes();
    TypeInto(IDC_TITLE, "typed");
    for (const int target : {0, static_cast<int>(IDC_FILE_LIST), static_cast<int>(IDC_TITLE)}) {
        SCOPED_TRACE(target);
        // The folder again, a file inside it again, a missing file: duplicates are skipped.
        ASSERT_TRUE(UiDriver::DropFiles(Dlg(), target,
                                        {CString(album), CString(single), CString(expected[0]),
                                         CString(m_scratch.PathOf("album/gone.mp3"))}));
        UiDriver::ProcessEvents(); // the files are added after the drop has returned
        std::vector<std::string> rows = expected;
        rows.push_back(single);
        EXPECT_EQ(Paths(), rows);
        EXPECT_EQ(Titles(), (std::vector<std::string>{"First", "Second", "Third", "Single"}));
        EXPECT_EQ(FieldText(IDC_STATUS), "Reading MP3 Tags...done");
        EXPECT_EQ(FieldText(IDC_TITLE), "typed");
    }
}

TEST_F(DropTest, DropOfNothingToAddChangesNothing) {
    m_scratch.CreateFolder("papers");
    MakeFile("papers/notes.txt", nullptr);
    const std::string list = "# from a file manager\r\nfile://" + m_scratch.PathOf("papers") +
                             "\r\nhttp://example.org/a.mp3\r\n";
    ASSERT_TRUE(UiDriver::DropUriList(Dlg(), 0, list));
    UiDriver::ProcessEvents();
    EXPECT_TRUE(Paths().empty());
    EXPECT_EQ(FieldText(IDC_STATUS), "Welcome!");
}

// The command line's files and folders arrive once the window runs, as a drop does.
TEST_F(DropTest, StartPathsAreAddedOnceTheWindowRuns) {
    const std::vector<std::string> expected = MakeAlbum();
    RecreateWith({CString(m_scratch.PathOf("album")), CString(expected[1])});
    UiDriver::ProcessEvents();
    EXPECT_EQ(Paths(), expected);
    EXPECT_EQ(Titles(), (std::vector<std::string>{"First", "Second", "Third"}));
}

} // namespace
