// What typing and pasting can put into the edit fields, against text the program sets.
#include "tests/app/InputLimitTexts.h"
#include "tests/app/MainWindowFixture.h"

#include "platform/testing/UiDriver.h"

#include <string>
#include <vector>

namespace {

using InputLimitTest = MainWindowFixture;

TEST_F(InputLimitTest, TypingIsLimitedAndFiltered) {
    for (const TypingCase& row : FieldTypingCases()) {
        SCOPED_TRACE(row.name);
        TypeInto(row.id, row.typed.c_str());
        EXPECT_EQ(FieldText(row.id).Bytes(), row.kept);
    }
}

// The limits and filters hold back typing only; the program itself may set any text.
TEST_F(InputLimitTest, ProgramSetsTextBeyondLimits) {
    const std::string longTitle = Repeat("x", 40) + "\xCE\xA9";
    const struct {
        int id;
        std::string text;
    } cases[] = {
        {IDC_TRACK, "12345"},
        {IDC_YEAR, "19x99"},
        {IDC_TITLE, longTitle},
        {IDC_COMMENT, Repeat("c", 35)},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.text);
        EditOf(row.id).SetWindowText(row.text.c_str());
        EXPECT_EQ(FieldText(row.id).Bytes(), row.text);
    }
}

struct PasteCase {
    const char* name;
    int id;
    std::string pasted;
    std::string kept;
    std::string tip;
};

// The characters Windows-1252 cannot hold are left out, the rest is cut to the field's limit,
// and the tip says what happened.
TEST_F(InputLimitTest, PasteKeepsWhatTheTagCanHold) {
    const std::string omega = "\xCE\xA9", lStroke = "\xC5\x82", euro = "\xE2\x82\xAC";
    const std::string cut30 = "This field holds at most 30 characters.";
    const PasteCase cases[] = {
        {"MixedEncodableAndNot", IDC_TITLE, omega + "mega " + lStroke + "ódź " + euro,
         "mega ód " + euro, kNotStorable},
        {"LongerThanTheLimit", IDC_TITLE, Repeat("x", 10000), Repeat("x", 30), cut30},
        {"MixedAndLonger", IDC_COMMENT, lStroke + Repeat("c", 40), Repeat("c", 30),
         kNotStorable + ("\n" + cut30)},
        {"LettersIntoYear", IDC_YEAR, "abcd", "", kOnlyDigits},
        {"RangeIntoYear", IDC_YEAR, "1999-2000", "1999",
         kOnlyDigits + std::string("\nThis field holds at most 4 characters.")},
        {"LettersIntoTrack", IDC_TRACK, "1a2", "12", kOnlyDigits},
        {"AllFits", IDC_ARTIST, "Caf\xC3\xA9 Noir", "Caf\xC3\xA9 Noir", ""},
    };
    for (const PasteCase& row : cases) {
        SCOPED_TRACE(row.name);
        EditOf(row.id).SetWindowText("");
        UiDriver::SetClipboardText(row.pasted.c_str());
        UiDriver::ClickControl(Dlg(), row.id);
        UiDriver::PressKeys(Dlg(), "Ctrl+V");
        EXPECT_EQ(FieldText(row.id).Bytes(), row.kept);
        EXPECT_EQ(UiDriver::FieldTip(Dlg(), row.id).Bytes(), row.tip);
    }
}

// A row is loaded as its file holds it, even where typing could not have made its text: the year
// of another program's tag stays as it was through loading and storing.
TEST_F(InputLimitTest, LoadingTakesTheWholeCell) {
    std::string trailer = "TAG" + std::string(90, ' ') + "19-7" + std::string(30, ' ');
    trailer += static_cast<char>(255);
    WriteMp3("year.mp3", "audio", trailer);
    AddFiles({PathOf("year.mp3")});
    ClickRow(0);
    EXPECT_EQ(FieldText(IDC_YEAR), "19-7");
    ClickRow(0); // stores the fields, then loads the row again
    EXPECT_EQ(Dlg().m_fileList.GetItemText(0, COL_YEAR), "19-7");
}

// The path and status lines are for reading: typing changes nothing.
TEST_F(InputLimitTest, ReadOnlyFieldsRefuseTyping) {
    for (const int id : {IDC_PATH, IDC_STATUS}) {
        SCOPED_TRACE(id);
        const CString before = FieldText(id);
        UiDriver::TypeText(Dlg(), id, "typed");
        EXPECT_EQ(FieldText(id), before);
    }
}

} // namespace
