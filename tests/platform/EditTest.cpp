#include "platform/testing/UiDriver.h"
#include "tests/platform/TestDialog.h"

namespace {

class EditTest : public DialogTest {
protected:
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
    UiDriver::TypeText(*m_dlg, IDC_DIGITS, "1a2-3 b45");
    EXPECT_EQ(TextOf(m_dlg->m_digits), "1234");
    m_dlg->m_digits.SetWindowText("12ab");
    EXPECT_EQ(TextOf(m_dlg->m_digits), "12ab");
}

TEST_F(EditTest, CharacterFilterRefusesWhileTypingOnly) {
    m_dlg->m_limited.SetCharacterFilter(NoLetterX);
    UiDriver::TypeText(*m_dlg, IDC_LIMITED, "axbXc");
    EXPECT_EQ(TextOf(m_dlg->m_limited), "abc");
    m_dlg->m_limited.SetWindowText("xx");
    EXPECT_EQ(TextOf(m_dlg->m_limited), "xx");

    m_dlg->m_limited.SetWindowText("");
    m_dlg->m_limited.SetCharacterFilter(Latin1Only);
    UiDriver::TypeText(*m_dlg, IDC_LIMITED, "caf\xc3\xa9 \xe2\x82\xac\xf0\x9f\x8e\xb5!");
    EXPECT_EQ(TextOf(m_dlg->m_limited), "caf\xc3\xa9 !");

    m_dlg->m_limited.SetCharacterFilter(nullptr);
    UiDriver::TypeText(*m_dlg, IDC_LIMITED, "\xe2\x82\xac");
    EXPECT_EQ(TextOf(m_dlg->m_limited), "caf\xc3\xa9 !\xe2\x82\xac");
}

TEST_F(EditTest, ReadOnlyFieldTakesNoTypingButShowsExchangedText) {
    EXPECT_EQ(TextOf(m_dlg->m_readOnly), "set by the exchange");
    UiDriver::TypeText(*m_dlg, IDC_READONLY, "typed");
    EXPECT_EQ(TextOf(m_dlg->m_readOnly), "set by the exchange");
    m_dlg->m_readOnly.SetWindowText("/a/path");
    EXPECT_TRUE(m_dlg->UpdateData(true));
    EXPECT_EQ(m_dlg->m_readOnlyText, "/a/path");
}

} // namespace
