// Writing the rows into their files with "Write all tags to all files".
#include "TrackListFixture.h"

#include "platform/testing/UiDriver.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

TEST_F(TrackListTest, WritingAnEmptyListTouchesNothing) {
    EXPECT_TRUE(PressAnsweringOk(IDC_WRITE_ALL, 0).empty());
    EXPECT_EQ(FieldText(IDC_STATUS), "Writing all files...done");
    // The progress bar is hidden again even when there was no row to work on.
    EXPECT_FALSE(UiDriver::IsControlShown(Dlg(), IDC_PROGRESS));
}

TEST_F(TrackListTest, WritingStoresTypedFieldsAndGivesAnUntaggedFileATag) {
    const CString path = MakeFile("a.mp3", nullptr);
    // Taken before writing, as the audio bytes must come through unchanged.
    const std::string audio = ReadBytes(path);
    AddFiles({path});
    ClickRow(0);
    TypeInto(IDC_TITLE, "Typed");
    TypeInto(IDC_YEAR, "2020");
    TypeInto(IDC_TRACK, "42");

    // No other row is clicked first: the write itself has to store the fields into the current row
    // before it goes through the list.
    EXPECT_TRUE(PressAnsweringOk(IDC_WRITE_ALL, 0).empty());
    EXPECT_EQ(Cell(0, COL_TITLE), "Typed");
    EXPECT_EQ(Cell(0, COL_TRACK), "42");
    const std::string written = ReadBytes(path);
    // The trailer is appended as 128 bytes, here from 17 to 145. The check must stop the test,
    // since the comparison below cuts the file at the audio's length.
    ASSERT_EQ(written.size(), audio.size() + 128);
    EXPECT_EQ(written.substr(0, audio.size()), audio);
    TagTexts tag;
    ASSERT_TRUE(ReadTag(path, tag));
    EXPECT_EQ(tag.title, "Typed");
    EXPECT_EQ(tag.year, "2020");
    EXPECT_EQ(tag.genre, 255);
    EXPECT_EQ(written.find("42"), std::string::npos); // the track number stays in the list
    EXPECT_EQ(FieldText(IDC_STATUS), "Writing all files...done");
}

TEST_F(TrackListTest, WritingEncodesTextsAsWindows1252) {
    const CString path = MakeTaggedFile("a.mp3", "Old");
    AddFiles({path});
    ClickRow(0);
    // The field takes UTF-8. In the tag each of these characters is one byte: C3 A9 turns into E9,
    // and E2 82 AC into 80.
    TypeInto(IDC_TITLE, "Caf\xC3\xA9 \xE2\x82\xAC");
    PressAnsweringOk(IDC_WRITE_ALL, 0);
    TagTexts tag;
    ASSERT_TRUE(ReadTag(path, tag));
    EXPECT_EQ(tag.title, "Caf\xE9 \x80");
}

TEST_F(TrackListTest, UnknownGenreIsWrittenAsNone) {
    const CString path = MakeTaggedFile("a.mp3", "A");
    AddFiles({path});
    // No row has been clicked, so no genre has been chosen; the button then puts "?" into the row
    // in place of "Rock".
    UiDriver::ClickControl(Dlg(), IDC_ALL_GENRE);
    ASSERT_EQ(Cell(0, COL_GENRE), "?");
    PressAnsweringOk(IDC_WRITE_ALL, 0);
    TagTexts tag;
    ASSERT_TRUE(ReadTag(path, tag));
    EXPECT_EQ(tag.genre, 255);
    // The title shows that replacing the genre left the rest of the tag in place.
    EXPECT_EQ(tag.title, "A");
}

TEST_F(TrackListTest, AMissingMiddleFileIsReportedOnceAndTheOthersAreWritten) {
    const CString a = MakeTaggedFile("a.mp3", "A");
    const CString b = MakeTaggedFile("b.mp3", "B");
    const CString c = MakeTaggedFile("c.mp3", "C");
    AddFiles({a, b, c});
    // The file goes after its tag was read, so its row is still listed when the write comes to it.
    std::filesystem::remove(b.Bytes());
    TypeInto(IDC_ARTIST, "Everyone");
    // Gives every row a changed artist. A row without an edit has nothing to write, and the
    // missing file might then go unnoticed.
    UiDriver::ClickControl(Dlg(), IDC_ALL_ARTIST);

    UiDriver::ModalScript script;
    script.AnswerMessageBox(IDOK);
    UiDriver::ClickControl(Dlg(), IDC_WRITE_ALL);
    ASSERT_EQ(script.Seen().size(), 1u);
    EXPECT_EQ(script.Seen()[0].text, "Couldn't write file!");
    EXPECT_EQ(script.Seen()[0].caption, "tracklist_tests");
    EXPECT_FALSE(script.Seen()[0].anyIcon);
    EXPECT_EQ(script.Seen()[0].buttons, (std::vector<CString>{"OK", "Go on without messages"}));
    EXPECT_EQ(script.Unexpected(), 0);
    // c comes after the failed row, so its new artist shows that the run went on past the failure.
    for (const CString& path : {a, c}) {
        TagTexts tag;
        ASSERT_TRUE(ReadTag(path, tag));
        EXPECT_EQ(tag.artist, "Everyone");
    }
    // A failed write must not leave a new file holding nothing but a tag.
    EXPECT_FALSE(std::filesystem::exists(b.Bytes()));
    EXPECT_EQ(FieldText(IDC_STATUS), "Writing all files...done: 1 failed");
    EXPECT_TRUE(UiDriver::ShowsWholeText(Dlg(), IDC_STATUS));
}

// Every one of 1,000 files is gone before its new title is written; after the first box the user
// goes on without messages: the run reaches its end, and the status line counts every failure.
TEST_F(TrackListTest, GoingOnWithoutMessagesEndsWithTheCount) {
    constexpr int kRows = 1000;
    std::vector<CString> paths;
    // Counting from 1000 gives every name four digits, f1000 to f1999, so sorted order is also
    // number order.
    for (int i = 0; i < kRows; ++i)
        paths.push_back(MakeTaggedFile(("f" + std::to_string(1000 + i) + ".mp3").c_str(), "T"));
    AddFiles(paths);
    for (const CString& path : paths)
        std::filesystem::remove(path.Bytes());
    TypeInto(IDC_TITLE, "New");
    UiDriver::ClickControl(Dlg(), IDC_ALL_TITLE); // every row now has something to write
    UiDriver::ModalScript script;
    // One answer is scripted for 1000 failures: a second box would find no answer and count as
    // unexpected.
    script.AnswerMessageBox(IDNOMOREBOXES);
    UiDriver::ClickControl(Dlg(), IDC_WRITE_ALL);
    EXPECT_EQ(script.Unexpected(), 0);
    ASSERT_EQ(script.Seen().size(), 1u);
    EXPECT_EQ(script.Seen()[0].text, "Couldn't write file!");
    EXPECT_EQ(FieldText(IDC_STATUS), "Writing all files...done: 1000 failed");
    EXPECT_TRUE(UiDriver::ShowsWholeText(Dlg(), IDC_STATUS));
    for (const CString& path : paths)
        ASSERT_FALSE(std::filesystem::exists(path.Bytes())); // nothing was created
}
