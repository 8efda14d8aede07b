/*
 * Drives the edit fields of a real dialog through UiDriver and compares the text they end up with,
 * the tip they show and what the dialog's data exchange reads. The fixture opens the dialog before
 * each test. Limits, filters and texts then last for the whole test, so table rows set up their
 * field anew unless they build on the step before. One group of cases is repeated for several ways
 * of inserting text at once, since all of them must give the same result.
 */
#include "platform/testing/UiDriver.h"
#include "tests/platform/TestDialog.h"

#include <string>

#ifdef _WIN32
#include "platform/win32/sys/testing/Wine.h"
#endif

namespace {

class EditTest : public DialogTest {
protected:
    // The base class sets up first, as Open and the tests' use of m_dlg build on it.
    void SetUp() override {
        DialogTest::SetUp();
        Open();
    }

    CString TextOf(CEdit& edit) {
        CString text;
        edit.GetWindowText(text);
        return text;
    }
};

// Both letter cases are listed because the filter sees each character as it was typed.
bool NoLetterX(char32_t codePoint) {
    return codePoint != U'x' && codePoint != U'X';
}

// Latin-1 only, as a field that must fit an 8-bit code page.
bool Latin1Only(char32_t codePoint) {
    return codePoint < 0x100;
}

TEST_F(EditTest, TypingStopsAtLimitCountedInCharacters) {
    struct Typing {
        const char* name;
        int limit;
        const char* typed;
        const char* expected;
    };
    // Limits count code points, not bytes: 3 keeps three accented letters of two bytes each, and 2
    // keeps two characters of four bytes each, which would be four units in UTF-16.
    const Typing typings[] = {
        {"cut at the limit", 4, "abcdefg", "abcd"},
        {"exactly the limit", 3, "abc", "abc"},
        {"characters, not bytes", 3, "\xc3\xa9\xc3\xa8\xc3\xaa\xc3\xab",
         "\xc3\xa9\xc3\xa8\xc3\xaa"},
        {"beyond the first plane", 2, "\xf0\x9f\x8e\xb5\xf0\x9f\x8e\xb5\xf0\x9f\x8e\xb5",
         "\xf0\x9f\x8e\xb5\xf0\x9f\x8e\xb5"},
        {"no limit", 0, "a long text of many characters", "a long text of many characters"},
    };
    for (const Typing& typing : typings) {
        SCOPED_TRACE(typing.name);
        // Emptied first, or the text of the row before would use up the new row's room.
        m_dlg->m_limited.SetWindowText("");
        m_dlg->m_limited.LimitText(typing.limit);
        UiDriver::TypeText(*m_dlg, IDC_LIMITED, typing.typed);
        EXPECT_EQ(TextOf(m_dlg->m_limited), typing.expected);
    }
}

// The program's own text is taken whole; typing into a field already past its limit adds nothing.
TEST_F(EditTest, LimitLeavesProgramTextAlone) {
    m_dlg->m_limited.LimitText(3);
    m_dlg->m_limited.SetWindowText("longer than three");
    EXPECT_EQ(TextOf(m_dlg->m_limited), "longer than three");
    UiDriver::TypeText(*m_dlg, IDC_LIMITED, "z");
    EXPECT_EQ(TextOf(m_dlg->m_limited), "longer than three");
}

TEST_F(EditTest, DigitFieldRefusesOtherCharactersWhileTyping) {
    m_dlg->m_digits.LimitText(4);
    // The letters, the dash and the blank are refused without using room, so 1, 2, 3 and 4 fill
    // the field and the 5 finds it full. Text set by the program skips both rules, as "12ab"
    // shows.
    UiDriver::TypeText(*m_dlg, IDC_DIGITS, "1a2-3 b45");
    EXPECT_EQ(TextOf(m_dlg->m_digits), "1234");
    m_dlg->m_digits.SetWindowText("12ab");
    EXPECT_EQ(TextOf(m_dlg->m_digits), "12ab");
}

TEST_F(EditTest, CharacterFilterRefusesWhileTypingOnly) {
    m_dlg->m_limited.SetCharacterFilter(NoLetterX, "No x here.");
    UiDriver::TypeText(*m_dlg, IDC_LIMITED, "axbXc");
    EXPECT_EQ(TextOf(m_dlg->m_limited), "abc");
    m_dlg->m_limited.SetWindowText("xx");
    EXPECT_EQ(TextOf(m_dlg->m_limited), "xx");

    m_dlg->m_limited.SetWindowText("");
    m_dlg->m_limited.SetCharacterFilter(Latin1Only, "Not in Latin-1.");
    // The accented letter is U+00E9 and passes; the euro sign and the character beyond the first
    // plane lie above 0xFF and are left out, while the "!" behind them still goes in.
    UiDriver::TypeText(*m_dlg, IDC_LIMITED, "caf\xc3\xa9 \xe2\x82\xac\xf0\x9f\x8e\xb5!");
    EXPECT_EQ(TextOf(m_dlg->m_limited), "caf\xc3\xa9 !");

    // A null filter lifts the rule for what is typed from now on. The field is not emptied here,
    // so the euro sign lands behind the text already there.
    m_dlg->m_limited.SetCharacterFilter(nullptr, "");
    UiDriver::TypeText(*m_dlg, IDC_LIMITED, "\xe2\x82\xac");
    EXPECT_EQ(TextOf(m_dlg->m_limited), "caf\xc3\xa9 !\xe2\x82\xac");
}

constexpr const char* kLatin1Tip = "Not in Latin-1.";
constexpr const char* kDigitsTip = "Only digits can be typed here.";

// The ways text arrives all at once; each goes through the field's one rule.
struct InsertionPath {
    const char* name;
    // A plain function pointer, so the lambdas in the table can capture nothing and get the dialog
    // and field handed in.
    void (*insert)(CTestDlg& dlg, int id, const char* text);
};

const InsertionPath kInsertionPaths[] = {
    {"CtrlV",
     [](CTestDlg& dlg, int id, const char* text) {
         UiDriver::SetClipboardText(text);
         // The click puts the focus into the field, where the key press has to arrive.
         UiDriver::ClickControl(dlg, id);
         UiDriver::PressKeys(dlg, "Ctrl+V");
     }},
    {"ContextMenuPaste",
     [](CTestDlg& dlg, int id, const char* text) {
         UiDriver::SetClipboardText(text);
         EXPECT_TRUE(UiDriver::PickContextMenuItem(dlg, id, "Paste"));
     }},
    {"InputMethod", [](CTestDlg& dlg, int id,
                       const char* text) { UiDriver::CommitInputMethodText(dlg, id, text); }},
#ifndef _WIN32 // Windows' edit fields take no dropped text: they register no drop target
    {"Drop", [](CTestDlg& dlg, int id,
                const char* text) { EXPECT_TRUE(UiDriver::DropText(dlg, id, text)); }},
#endif
};

// Joins the dialog fixture with a parameter, so that each case below runs once per insertion path
// on a freshly opened dialog.
class EveryInsertionTest : public EditTest, public ::testing::WithParamInterface<InsertionPath> {};

TEST_P(EveryInsertionTest, KeepsWhatTheFieldCanHold) {
#ifdef _WIN32
    if (std::string(GetParam().name) == "InputMethod" && RunsUnderWine())
        GTEST_SKIP() << "a committed composition faults inside Wine's edit field (a read at "
                        "address 0) once the field's text is replaced during it";
#endif
    struct Case {
        const char* name;
        bool digits;
        int limit;
        const char* inserted;
        const char* kept;
        std::string tip;
    };
    const std::string noRoom = "This field holds at most 4 characters.";
    // Refused characters go before the limit is applied: of "a", omega and "bcdef", the letters
    // "abcd" fill the four places, and the tip names both reasons, the filter's first. "19ab99"
    // has exactly four digits, so only the digits reason shows. Some literals are split because a
    // hex escape would otherwise swallow a following "b" or "5".
    const Case cases[] = {
        {"fits", false, 30, "caf\xc3\xa9", "caf\xc3\xa9", ""},
        {"refused characters left out", false, 30,
         "\xce\xa9mega \xe2\x82\xac"
         "5 caf\xc3\xa9",
         "mega 5 caf\xc3\xa9", kLatin1Tip},
        {"cut at the limit", false, 4, "abcdefgh", "abcd", noRoom},
        {"left out, then cut", false, 4,
         "a\xce\xa9"
         "bcdef",
         "abcd", kLatin1Tip + ("\n" + noRoom)},
        {"line breaks dropped", false, 30, "Line\r\n", "Line", ""},
        {"letters into digits", true, 4, "19ab99", "1999", kDigitsTip},
        {"only letters into digits", true, 4, "abc", "", kDigitsTip},
    };
    m_dlg->m_limited.SetCharacterFilter(Latin1Only, kLatin1Tip);
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        CEdit& edit = row.digits ? m_dlg->m_digits : m_dlg->m_limited;
        const int id = row.digits ? IDC_DIGITS : IDC_LIMITED;
        // Setting the text also clears a tip left by the row before, which the rows that expect
        // none rely on.
        edit.SetWindowText("");
        edit.LimitText(row.limit);
        GetParam().insert(*m_dlg, id, row.inserted);
        EXPECT_EQ(TextOf(edit), row.kept);
        EXPECT_EQ(UiDriver::FieldTip(*m_dlg, id), row.tip.c_str());
    }
}

INSTANTIATE_TEST_SUITE_P(Paths, EveryInsertionTest, ::testing::ValuesIn(kInsertionPaths),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EditTest, PasteReplacesTheSelectionOfAFullField) {
    m_dlg->m_limited.SetCharacterFilter(Latin1Only, kLatin1Tip);
    m_dlg->m_limited.LimitText(4);
    m_dlg->m_limited.SetWindowText("abcd");
    UiDriver::SetClipboardText("wxyz12");
    UiDriver::ClickControl(*m_dlg, IDC_LIMITED);
    // Selecting all frees the four places of the full field, so "wxyz" replaces "abcd" and "12" is
    // cut off.
    UiDriver::PressKeys(*m_dlg, "Ctrl+A Ctrl+V");
    EXPECT_EQ(TextOf(m_dlg->m_limited), "wxyz");
    // Nothing of this paste can go in: the selection stays instead of being deleted.
    UiDriver::SetClipboardText("\xce\xa9");
    UiDriver::PressKeys(*m_dlg, "Ctrl+A Ctrl+V");
    EXPECT_EQ(TextOf(m_dlg->m_limited), "wxyz");
}

// Each refused key press says why at the field; the next accepted one takes the tip away, and so
// does leaving the field or the program setting a text.
TEST_F(EditTest, RefusedTypingShowsWhyUntilTheNextAcceptedKey) {
    m_dlg->m_limited.SetCharacterFilter(Latin1Only, kLatin1Tip);
    m_dlg->m_limited.LimitText(2);
    const struct {
        int id;
        const char* typed;
        const char* kept;
        const char* tip;
    } steps[] = {
        {IDC_LIMITED, "\xce\xa9", "", kLatin1Tip},
        {IDC_LIMITED, "a", "a", ""},
        {IDC_LIMITED, "bc", "ab", "This field holds at most 2 characters."},
        {IDC_DIGITS, "x", "", kDigitsTip},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.typed);
        UiDriver::TypeText(*m_dlg, step.id, step.typed);
        EXPECT_EQ(TextOf(step.id == IDC_LIMITED ? m_dlg->m_limited : m_dlg->m_digits), step.kept);
        EXPECT_EQ(UiDriver::FieldTip(*m_dlg, step.id), step.tip);
        // Screen readers speak a tool tip as it appears.
        const std::string read = *step.tip ? std::string("tool tip: ") + step.tip : "";
        EXPECT_EQ(UiDriver::FieldTipAsRead(*m_dlg, step.id), read.c_str());
    }
    EXPECT_EQ(UiDriver::FieldTip(*m_dlg, IDC_LIMITED), ""); // the click into the other field
    // The refused key raises a tip first; without it the check after SetWindowText would prove
    // nothing.
    UiDriver::TypeText(*m_dlg, IDC_LIMITED, "\xce\xa9");
    m_dlg->m_limited.SetWindowText("set");
    EXPECT_EQ(UiDriver::FieldTip(*m_dlg, IDC_LIMITED), "");
}

// Dropped files are the window's to add, never a path typed into a field.
TEST_F(EditTest, DroppedFilesAreNotText) {
    EXPECT_FALSE(UiDriver::DropFiles(*m_dlg, IDC_LIMITED, {"/music/a.mp3"}));
    EXPECT_EQ(TextOf(m_dlg->m_limited), "");
}

TEST_F(EditTest, ReadOnlyFieldTakesNoTypingButShowsExchangedText) {
    EXPECT_EQ(TextOf(m_dlg->m_readOnly), "set by the exchange");
    UiDriver::TypeText(*m_dlg, IDC_READONLY, "typed");
    EXPECT_EQ(TextOf(m_dlg->m_readOnly), "set by the exchange");
    m_dlg->m_readOnly.SetWindowText("/a/path");
    // UpdateData(true) copies the fields into the dialog's members, so a read-only field still
    // hands over a text the program has set.
    EXPECT_TRUE(m_dlg->UpdateData(true));
    EXPECT_EQ(m_dlg->m_readOnlyText, "/a/path");
}

} // namespace
