// Writing files whose trailers other programs wrote, through the real window: what nobody edited
// keeps every byte and its modification time, and a write goes only into the file that was read.
#include "TrackListFixture.h"

#include "platform/testing/UiDriver.h"

#include <chrono>
#include <filesystem>
#include <gtest/gtest.h>

namespace {

const std::string AUDIO = "\xFF\xFB\x90\x44 peer audio frames";

// A trailer byte by byte: each text at its field, the rest of the field `fill`.
std::string PeerTrailer(const std::string& title, const std::string& artist,
                        const std::string& album, const std::string& year,
                        const std::string& comment, unsigned char genre, char fill) {
    std::string trailer = "TAG";
    for (const auto& [text, width] :
         {std::pair{&title, 30}, {&artist, 30}, {&album, 30}, {&year, 4}, {&comment, 30}})
        trailer += (*text + std::string(30, fill)).substr(0, static_cast<std::size_t>(width));
    return trailer + static_cast<char>(genre);
}

// A comment of `text`, then zero bytes up to byte 125, and the ID3v1.1 track byte at 126.
std::string WithTrack(const std::string& text, char fill, char track) {
    return (text + std::string(28, fill)).substr(0, 28) + '\0' + track;
}

struct PeerFile {
    const char* name;
    std::string trailer;
    bool hasTrack; // an ID3v1.1 track byte at 126
};

// As tag writers of other programs leave them; between them every genre byte that matters.
const PeerFile PEER_FILES[] = {
    {"zero-padded-track.mp3",
     PeerTrailer("Song", "Artist", "Album", "2001", WithTrack("Note", '\0', 7), 137, '\0'), true},
    {"space-padded.mp3", PeerTrailer("Song", "Artist", "Album", "1999", "Note", 0, ' '), false},
    {"space-padded-track.mp3",
     PeerTrailer("Song", "Artist", "", "1999", WithTrack("Note", ' ', 3), 191, ' '), true},
    {"bytes-after-zero.mp3",
     PeerTrailer(std::string("Short\0leftover", 14), "A", "B", "12", "C", 79, '\0'), false},
    {"windows-1252.mp3",
     PeerTrailer("\x80\x81\x8D\x8F\x90\x96\x97\x9D\x9F", "Caf\xE9", "", "", "", 80, '\0'), false},
    {"empty-fields.mp3", PeerTrailer("", "", "", "", "", 254, '\0'), false},
    {"full-fields.mp3",
     PeerTrailer(std::string(30, 't'), std::string(30, 'a'), std::string(30, 'b'), "1234",
                 std::string(30, 'c'), 255, ' '),
     false},
};

constexpr std::size_t TITLE_AT = 3, COMMENT_AT = 97;

namespace fs = std::filesystem;

// At the finest step the file system keeps (nanoseconds on Linux, 100 ns on Windows).
long long ModifiedNs(const CString& path) {
    std::error_code error;
    const fs::file_time_type time = fs::last_write_time(path.Bytes(), error);
    return error ? -1
                 : std::chrono::duration_cast<std::chrono::nanoseconds>(time.time_since_epoch())
                       .count();
}

// An hour back, so that any write shows in the modification time.
void Backdate(const CString& path) {
    std::error_code ignored;
    fs::last_write_time(path.Bytes(), fs::file_time_type::clock::now() - std::chrono::hours(1),
                        ignored);
}

std::string Replaced(std::string bytes, std::size_t at, const std::string& with) {
    return bytes.replace(AUDIO.size() + at, with.size(), with);
}

class PeerTrailerTest : public TrackListTest {
protected:
    // Makes every peer file, backdated, and adds them all.
    std::vector<CString> AddPeerFiles() {
        std::vector<CString> paths;
        for (const PeerFile& file : PEER_FILES) {
            paths.push_back(WriteMp3(file.name, AUDIO, file.trailer));
            Backdate(paths.back());
        }
        AddFiles(paths);
        return paths;
    }

    // Puts the text into the field and "All ->" beside it into every row.
    void ApplyToAll(int fieldId, int allButtonId, const char* text) {
        TypeInto(fieldId, text);
        UiDriver::ClickControl(Dlg(), allButtonId);
    }

    static std::string Before(const PeerFile& file) { return AUDIO + file.trailer; }
};

TEST_F(PeerTrailerTest, NothingEditedLeavesEveryByteAndTimeAndWritingAgainDoesNothing) {
    const std::vector<CString> paths = AddPeerFiles();
    const CString untagged = WriteMp3("untagged.mp3", AUDIO);
    AddFiles({untagged});
    std::vector<long long> times;
    for (const CString& path : paths)
        times.push_back(ModifiedNs(path));

    EXPECT_TRUE(PressAnsweringOk(IDC_WRITE_ALL, 0).empty());
    for (std::size_t i = 0; i < paths.size(); ++i) {
        SCOPED_TRACE(PEER_FILES[i].name);
        EXPECT_EQ(ReadBytes(paths[i]), Before(PEER_FILES[i]));
        EXPECT_EQ(ModifiedNs(paths[i]), times[i]);
    }
    // A file without a trailer still gets one, and only once.
    const std::string tagged = AUDIO + "TAG" + std::string(124, ' ') + "\xFF";
    EXPECT_EQ(ReadBytes(untagged), tagged);
    Backdate(untagged);
    const long long taggedTime = ModifiedNs(untagged);
    EXPECT_TRUE(PressAnsweringOk(IDC_WRITE_ALL, 0).empty());
    EXPECT_EQ(ModifiedNs(untagged), taggedTime);
    EXPECT_EQ(FieldText(IDC_STATUS), "Writing all files...done");
}

TEST_F(PeerTrailerTest, OneFieldEditedChangesOnlyThatFieldsBytes) {
    const std::vector<CString> paths = AddPeerFiles();
    ApplyToAll(IDC_TITLE, IDC_ALL_TITLE, "Edited");
    EXPECT_TRUE(PressAnsweringOk(IDC_WRITE_ALL, 0).empty());
    for (std::size_t i = 0; i < paths.size(); ++i) {
        SCOPED_TRACE(PEER_FILES[i].name);
        EXPECT_EQ(ReadBytes(paths[i]),
                  Replaced(Before(PEER_FILES[i]), TITLE_AT, "Edited" + std::string(24, ' ')));
    }
}

TEST_F(PeerTrailerTest, CommentOfTenKeepsTheTrackByteAndOfThirtyTakesIt) {
    const std::vector<CString> paths = AddPeerFiles();
    ApplyToAll(IDC_COMMENT, IDC_ALL_COMMENT, "0123456789");
    PressAnsweringOk(IDC_WRITE_ALL, 0);
    for (std::size_t i = 0; i < paths.size(); ++i) {
        SCOPED_TRACE(PEER_FILES[i].name);
        const PeerFile& file = PEER_FILES[i];
        const std::string tail = file.hasTrack ? std::string(1, '\0') + file.trailer[126] : "  ";
        EXPECT_EQ(ReadBytes(paths[i]),
                  Replaced(Before(file), COMMENT_AT, "0123456789" + std::string(18, ' ') + tail));
    }
    const std::string thirty = "abcdefghijklmnopqrstuvwxyz0123";
    ApplyToAll(IDC_COMMENT, IDC_ALL_COMMENT, thirty.c_str());
    PressAnsweringOk(IDC_WRITE_ALL, 0);
    for (std::size_t i = 0; i < paths.size(); ++i) {
        SCOPED_TRACE(PEER_FILES[i].name);
        EXPECT_EQ(ReadBytes(paths[i]), Replaced(Before(PEER_FILES[i]), COMMENT_AT, thirty));
    }
}

// Files that changed after they were added: each is reported once and left as it is; the files
// that did not change are written.
TEST_F(PeerTrailerTest, FilesChangedSinceAddingAreReportedAndLeftAlone) {
    const PeerFile& peer = PEER_FILES[0];
    const CString kept = WriteMp3("a-kept.mp3", AUDIO, peer.trailer);
    const CString retagged = WriteMp3("b-retagged.mp3", AUDIO, peer.trailer);
    const CString grew = WriteMp3("c-grew.mp3", AUDIO);
    AddFiles({kept, retagged, grew});

    const std::string otherProgram =
        AUDIO + PeerTrailer("Other", "Program", "", "", WithTrack("", '\0', 9), 3, '\0');
    ASSERT_TRUE(WriteBytes(retagged.Bytes(), otherProgram));
    ASSERT_TRUE(WriteBytes(grew.Bytes(), AUDIO + peer.trailer));
    ApplyToAll(IDC_ARTIST, IDC_ALL_ARTIST, "New");

    EXPECT_EQ(PressAnsweringOk(IDC_WRITE_ALL, 2), std::vector<CString>(2, "Couldn't write file!"));
    EXPECT_EQ(ReadBytes(kept), Replaced(Before(peer), 33, "New" + std::string(27, ' ')));
    EXPECT_EQ(ReadBytes(retagged), otherProgram);
    EXPECT_EQ(ReadBytes(grew), AUDIO + peer.trailer);
    EXPECT_EQ(FieldText(IDC_STATUS), "Writing all files...done: 2 failed");
}

// The same for a symbolic link that leads to another file since it was added: neither file is
// written.
TEST_F(PeerTrailerTest, LinkLeadingElsewhereSinceAddingIsReportedAndLeftAlone) {
    const PeerFile& peer = PEER_FILES[0];
    const CString kept = WriteMp3("a-kept.mp3", AUDIO, peer.trailer);
    const CString target = WriteMp3("d-target.mp3", AUDIO, peer.trailer);
    const CString other = WriteMp3("e-other.mp3", AUDIO, peer.trailer);
    const CString link = PathOf("f-link.mp3");
    if (!MakeSymlink(target.Bytes(), link.Bytes()))
        GTEST_SKIP() << "the system makes no symbolic links here";
    AddFiles({kept, link});

    ASSERT_TRUE(fs::remove(link.Bytes()));
    ASSERT_TRUE(MakeSymlink(other.Bytes(), link.Bytes()));
    ApplyToAll(IDC_ARTIST, IDC_ALL_ARTIST, "New");

    EXPECT_EQ(PressAnsweringOk(IDC_WRITE_ALL, 1), std::vector<CString>{"Couldn't write file!"});
    EXPECT_EQ(ReadBytes(kept), Replaced(Before(peer), 33, "New" + std::string(27, ' ')));
    EXPECT_EQ(ReadBytes(target), Before(peer));
    EXPECT_EQ(ReadBytes(other), Before(peer));
    EXPECT_EQ(FieldText(IDC_STATUS), "Writing all files...done: 1 failed");
}

enum class SecondPath { HardLink, LinkedFolder };

struct SecondPathCase {
    const char* name;
    SecondPath kind;
};

void PrintTo(const SecondPathCase& c, std::ostream* out) {
    *out << c.name;
}

class TwoRowsOneFileTest : public PeerTrailerTest,
                           public ::testing::WithParamInterface<SecondPathCase> {
protected:
    // A second path of the same file, sorting after the first; "" where the system makes no
    // such path.
    CString SecondPathOf(const CString& path) {
        if (GetParam().kind == SecondPath::HardLink) {
            const CString second = PathOf("b.mp3");
            std::error_code error;
            fs::create_hard_link(path.Bytes(), second.Bytes(), error);
            EXPECT_FALSE(error) << error.message();
            return error ? CString() : second;
        }
        return MakeSymlink(m_folder, PathOf("linked").Bytes()) ? PathOf("linked/a.mp3") : CString();
    }

    // The open-file dialog resolves a linked folder, so that row comes in as the list holds it
    // when it was added another way; reading then runs over both rows as adding does.
    void AddBoth(const CString& first, const CString& second) {
        if (GetParam().kind == SecondPath::HardLink)
            return AddFiles({first, second});
        AddFiles({first});
        Dlg().m_fileList.InsertItem(Dlg().m_fileList.GetItemCount(), second);
        Dlg().ReadAllTags();
    }
};

TEST_P(TwoRowsOneFileTest, TheLaterRowNeverWritesItsStaleValuesOverTheEdit) {
    const PeerFile& peer = PEER_FILES[0];
    const CString first = WriteMp3("a.mp3", AUDIO, peer.trailer);
    const CString second = SecondPathOf(first);
    if (second.IsEmpty())
        GTEST_SKIP() << "the system makes no second path of a file here";
    AddBoth(first, second);
    ASSERT_EQ(Paths(), (std::vector<std::string>{first.Bytes(), second.Bytes()}));
    const std::string edited = Replaced(Before(peer), TITLE_AT, "From A" + std::string(24, ' '));

    ClickRow(0);
    TypeInto(IDC_TITLE, "From A");
    EXPECT_TRUE(PressAnsweringOk(IDC_WRITE_ALL, 0).empty()); // the second row is unchanged
    EXPECT_EQ(ReadBytes(first), edited);

    ClickRow(1);
    TypeInto(IDC_TITLE, "From B");
    EXPECT_EQ(PressAnsweringOk(IDC_WRITE_ALL, 1), std::vector<CString>{"Couldn't write file!"});
    EXPECT_EQ(ReadBytes(first), edited);
}

const SecondPathCase SECOND_PATH_CASES[] = {
    {"HardLink", SecondPath::HardLink},
    {"LinkedFolder", SecondPath::LinkedFolder},
};

INSTANTIATE_TEST_SUITE_P(Paths, TwoRowsOneFileTest, ::testing::ValuesIn(SECOND_PATH_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

// What a row knows of its file stays with the row when rows sort in ahead of it and when the file
// is renamed: nothing edited still writes nothing, and an edit reaches the renamed file.
TEST_F(PeerTrailerTest, WhatWasReadFollowsItsRowThroughSortingAndRenaming) {
    const PeerFile& peer = PEER_FILES[0];
    const CString later = WriteMp3("z.mp3", AUDIO, peer.trailer);
    AddFiles({later});
    const CString earlier = WriteMp3("a.mp3", AUDIO, PEER_FILES[1].trailer);
    AddFiles({earlier});
    ASSERT_EQ(Paths(), (std::vector<std::string>{earlier.Bytes(), later.Bytes()}));
    ClickRow(1);
    TypeInto(IDC_TRACK, "5");
    Dlg().m_namePatternEdit.SetWindowText("%n%t.mp3");
    PressAnswering(IDC_RENAME_ALL, {IDYES, IDOK});
    const CString renamed = PathOf("05Song.mp3");
    ASSERT_EQ(ReadBytes(renamed), Before(peer));
    Backdate(renamed);
    const long long time = ModifiedNs(renamed);

    EXPECT_TRUE(PressAnsweringOk(IDC_WRITE_ALL, 0).empty());
    EXPECT_EQ(ModifiedNs(renamed), time);
    const int row = Dlg().m_fileList.FindItem(renamed);
    ASSERT_GE(row, 0);
    ClickRow(row);
    TypeInto(IDC_YEAR, "1970");
    EXPECT_TRUE(PressAnsweringOk(IDC_WRITE_ALL, 0).empty());
    EXPECT_EQ(ReadBytes(renamed), Replaced(Before(peer), 93, "1970"));
    EXPECT_EQ(ReadBytes(PathOf("00Song.mp3")), AUDIO + PEER_FILES[1].trailer);
}

} // namespace
