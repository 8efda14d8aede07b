// The real program's file work through its window: files added through its open-file dialog
// show their tags, "Write all" writes exactly the bytes edited, and renaming never replaces a
// file that is there.
#include "tests/app/win32/ProgramWindow.h"

#include "app/BrisktuneDlg.h"
#include "platform/win32/sys/testing/NativeInput.h"
#include "res/ResourceIds.h"
#include "tag/GenreTable.h"
#include "tests/tag/TagFileFixture.h"

namespace {

const std::string AUDIO = "\xFF\xFB\x90\x44 audio frames";

// A comment of `text`, zero bytes up to byte 125 and the ID3v1.1 track byte at 126, as tag
// writers that know track numbers leave it.
std::string WithTrack(const std::string& text, char track) {
    return (text + std::string(28, '\0')).substr(0, 28) + '\0' + track;
}

struct PeerFile {
    const char* name;
    std::string trailer;
};

// Trailers as other programs write them: zero padding with a track byte and a genre byte above
// the named ones, space padding, none at all.
const PeerFile PEER_FILES[] = {
    {"a-zero-padded.mp3",
     RawTrailer({"TAG", "Song", "Caf\xE9", "Album", "2001", WithTrack("Note", 7), 137}, '\0')},
    {"b-space-padded.mp3", RawTrailer({"TAG", "Tune", "Band", "Disc", "1999", "Words", 0}, ' ')},
    {"c-untagged.mp3", ""},
};

constexpr std::size_t TITLE_AT = 3, COMMENT_AT = 97;

std::string Replaced(std::string bytes, std::size_t at, const std::string& with) {
    return bytes.replace(AUDIO.size() + at, with.size(), with);
}

class FileWorkTest : public ProgramWindowTest {
protected:
    void AddPeerFiles() {
        std::vector<std::string> names;
        for (const PeerFile& file : PEER_FILES) {
            m_folder.CreateFile(file.name, AUDIO + file.trailer);
            names.push_back(file.name);
        }
        AddFiles(names);
    }
    // Types the text into the field and presses "All ->" beside it.
    void ApplyToAll(int fieldId, int allButtonId, const std::string& text) const {
        TypeText(Control(fieldId), text);
        Click(allButtonId);
    }
    std::string BytesOf(const PeerFile& file) const {
        return ReadBytes(m_folder.PathOf(file.name));
    }
};

struct ShownRow {
    std::string title, artist, album, year, comment, genre;
};

TEST_F(FileWorkTest, FilesChosenInTheDialogShowTheirTags) {
    AddPeerFiles();
    const ShownRow expected[] = {
        // A genre byte above the named ones is no genre.
        {"Song", "Caf\xC3\xA9", "Album", "2001", "Note", GENRE_NONE_NAME},
        {"Tune", "Band", "Disc", "1999", "Words", "Blues"},
        {"", "", "", "", "", GENRE_NONE_NAME},
    };
    ASSERT_EQ(RowCount(), 3);
    for (int row = 0; row < 3; ++row) {
        SCOPED_TRACE(PEER_FILES[row].name);
        const ShownRow& shown = expected[row];
        EXPECT_EQ(Cell(row, COL_PATH), WindowsPathOf(PEER_FILES[row].name));
        EXPECT_EQ(Cell(row, COL_TRACK), "");
        EXPECT_EQ(Cell(row, COL_TITLE), shown.title);
        EXPECT_EQ(Cell(row, COL_ARTIST), shown.artist);
        EXPECT_EQ(Cell(row, COL_ALBUM), shown.album);
        EXPECT_EQ(Cell(row, COL_YEAR), shown.year);
        EXPECT_EQ(Cell(row, COL_COMMENT), shown.comment);
        EXPECT_EQ(Cell(row, COL_GENRE), shown.genre);
    }
}

// Nothing edited: every trailer keeps its bytes, and the file without one gets an empty one.
// Then the title and the comment edited for all rows: only their bytes change; a short comment
// keeps the track byte.
TEST_F(FileWorkTest, WriteAllWritesExactlyTheEditedBytes) {
    AddPeerFiles();
    const std::string emptyTrailer = "TAG" + std::string(124, ' ') + "\xFF";
    ASSERT_TRUE(PressAndWaitForStatus(IDC_WRITE_ALL, "Writing all files...done"));
    EXPECT_EQ(BytesOf(PEER_FILES[0]), AUDIO + PEER_FILES[0].trailer);
    EXPECT_EQ(BytesOf(PEER_FILES[1]), AUDIO + PEER_FILES[1].trailer);
    EXPECT_EQ(BytesOf(PEER_FILES[2]), AUDIO + emptyTrailer);

    ApplyToAll(IDC_TITLE, IDC_ALL_TITLE, "Edited");
    ApplyToAll(IDC_COMMENT, IDC_ALL_COMMENT, "0123456789");
    ASSERT_TRUE(PressAndWaitForStatus(IDC_WRITE_ALL, "Writing all files...done"));
    const std::string title = "Edited" + std::string(24, ' ');
    const std::string comment = "0123456789" + std::string(18, ' ');
    const std::string before[] = {AUDIO + PEER_FILES[0].trailer, AUDIO + PEER_FILES[1].trailer,
                                  AUDIO + emptyTrailer};
    const std::string commentEnds[] = {std::string("\0\x07", 2), "  ", "  "};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(PEER_FILES[i].name);
        EXPECT_EQ(BytesOf(PEER_FILES[i]), Replaced(Replaced(before[i], TITLE_AT, title), COMMENT_AT,
                                                   comment + commentEnds[i]));
    }
}

// The default pattern "[%n] - %a - %t .mp3" names the first file after its tags; the second's
// new name is taken by a file of another program, which keeps every byte, and the second keeps
// its name. Each failure is reported, and the closing box tells how many.
TEST_F(FileWorkTest, RenameAllNeverReplacesAnExistingFile) {
    const std::string first = AUDIO + RawTrailer({"TAG", "Song", "Alpha"}, '\0');
    const std::string second = AUDIO + RawTrailer({"TAG", "Tune", "Beta"}, '\0');
    const std::string other = "another program's file";
    m_folder.CreateFile("one.mp3", first);
    m_folder.CreateFile("two.mp3", second);
    m_folder.CreateFile("[00] - Beta - Tune .mp3", other);
    AddFiles({"one.mp3", "two.mp3"});

    Click(IDC_RENAME_ALL);
    const Shown question = Answer(IDYES);
    EXPECT_EQ(question.caption, "Rename all files?");
    EXPECT_TRUE(question.Shows("Rename all files?"));
    const Shown error = Answer(IDOK);
    EXPECT_EQ(error.caption, "Error:");
    EXPECT_TRUE(error.Shows("Couldn't rename\n'" + WindowsPathOf("two.mp3") + "'\n to \n'" +
                            WindowsPathOf("[00] - Beta - Tune .mp3") + "' !"));
    const Shown closing = Answer(IDOK);
    EXPECT_EQ(closing.caption, "Renaming files");
    EXPECT_TRUE(closing.Shows("1 of 2 files could not be renamed."));
    EXPECT_TRUE(WaitForFieldText(IDC_STATUS, "Renaming all files...done: 1 failed"));

    EXPECT_EQ(ReadBytes(m_folder.PathOf("[00] - Alpha - Song .mp3")), first);
    EXPECT_FALSE(Exists(m_folder.PathOf("one.mp3")));
    EXPECT_EQ(ReadBytes(m_folder.PathOf("two.mp3")), second);
    EXPECT_EQ(ReadBytes(m_folder.PathOf("[00] - Beta - Tune .mp3")), other);
    // The list shows where each file is now, in order.
    EXPECT_EQ(Cell(0, COL_PATH), WindowsPathOf("[00] - Alpha - Song .mp3"));
    EXPECT_EQ(Cell(1, COL_PATH), WindowsPathOf("two.mp3"));
}

} // namespace
