// What typing can put into the edit fields, against text the program sets.
#include "tests/app/MainWindowFixture.h"

#include "platform/testing/UiDriver.h"

#include <string>

namespace {

using InputLimitTest = MainWindowFixture;

std::string Repeat(const std::string& piece, int count) {
    std::string text;
    for (int i = 0; i < count; ++i)
        text += piece;
    return text;
}

CString TextOf(CWnd& control) {
    CString text;
    control.GetWindowText(text);
    return text;
}

using Field = CEdit CBrisktuneDlg::*;

struct TypingCase {
    const char* name;
    int id;
    Field field;
    std::string typed;
    std::string kept;
};

using D = CBrisktuneDlg;

TEST_F(InputLimitTest, TypingIsLimitedAndFiltered) {
    const std::string thirty = Repeat("abcde", 6);
    const std::string eAcute = "\xC3\xA9";
    const TypingCase cases[] = {
        {"TrackTakesThreeDigits", IDC_TRACK, &D::m_trackEdit, "12345", "123"},
        {"TrackRefusesLetters", IDC_TRACK, &D::m_trackEdit, "1a-2 b", "12"},
        {"YearTakesFourDigits", IDC_YEAR, &D::m_yearEdit, "199912", "1999"},
        {"YearRefusesLetters", IDC_YEAR, &D::m_yearEdit, "19x9y", "199"},
        {"TitleTakesThirty", IDC_TITLE, &D::m_titleEdit, thirty + "xyz", thirty},
        {"ArtistTakesThirty", IDC_ARTIST, &D::m_artistEdit, thirty + "x", thirty},
        {"AlbumTakesThirty", IDC_ALBUM, &D::m_albumEdit, thirty + "x", thirty},
        {"CommentTakesThirty", IDC_COMMENT, &D::m_commentEdit, thirty + "x", thirty},
        // 30 accented letters are 60 bytes of UTF-8 but 30 bytes of a trailer.
        {"LimitCountsCharacters", IDC_TITLE, &D::m_titleEdit, Repeat(eAcute, 31),
         Repeat(eAcute, 30)},
        {"Windows1252LettersPass", IDC_ARTIST, &D::m_artistEdit, "Caf" + eAcute + " \xE2\x82\xAC",
         "Caf" + eAcute + " \xE2\x82\xAC"},
        {"TitleRefusesOmega", IDC_TITLE, &D::m_titleEdit, "a\xCE\xA9z", "az"},
        {"CommentRefusesCjk", IDC_COMMENT, &D::m_commentEdit, "x\xE6\x97\xA5y", "xy"},
        {"AlbumRefusesEmoji", IDC_ALBUM, &D::m_albumEdit, "\xF0\x9F\x8E\xB5z", "z"},
        {"PatternHasNoSmallLimit", IDC_NAME_PATTERN, &D::m_namePatternEdit, Repeat("%t", 40),
         Repeat("%t", 40)},
    };
    for (const TypingCase& row : cases) {
        SCOPED_TRACE(row.name);
        CEdit& edit = Dlg().*row.field;
        edit.SetWindowText("");
        UiDriver::TypeText(Dlg(), row.id, row.typed.c_str());
        EXPECT_EQ(TextOf(edit).Bytes(), row.kept);
    }
}

// The limits and filters hold back typing only; the program itself may set any text.
TEST_F(InputLimitTest, ProgramSetsTextBeyondLimits) {
    const std::string longTitle = Repeat("x", 40) + "\xCE\xA9";
    const struct {
        Field field;
        std::string text;
    } cases[] = {
        {&D::m_trackEdit, "12345"},
        {&D::m_yearEdit, "19x99"},
        {&D::m_titleEdit, longTitle},
        {&D::m_commentEdit, Repeat("c", 35)},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.text);
        CEdit& edit = Dlg().*row.field;
        edit.SetWindowText(row.text.c_str());
        EXPECT_EQ(TextOf(edit).Bytes(), row.text);
    }
}

// The path and status lines are for reading: typing changes nothing.
TEST_F(InputLimitTest, ReadOnlyFieldsRefuseTyping) {
    const struct {
        int id;
        Field field;
    } cases[] = {{IDC_PATH, &D::m_pathEdit}, {IDC_STATUS, &D::m_statusEdit}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.id);
        const CString before = TextOf(Dlg().*row.field);
        UiDriver::TypeText(Dlg(), row.id, "typed");
        EXPECT_EQ(TextOf(Dlg().*row.field), before);
    }
}

} // namespace
