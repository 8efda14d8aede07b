// Edit fields on Windows: the layer's limit (in characters) and filter hold for typing and both
// ways of pasting; the program's own text goes in whole.
#include "platform/Edit.h"
#include "platform/win32/sys/testing/NativeInput.h"
#include "platform/win32/sys/testing/NativeInspect.h"
#include "res/ResourceIds.h"
#include "tests/platform/win32/NativeMainWindow.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Letters and digits of ASCII only.
bool IsAsciiAlphanumeric(char32_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

using Enter = void (*)(NativeWindow field, const std::string& text);

struct EditCase {
    const char* name;
    Enter enter;
    std::string entered;
    std::string kept;
    bool filtered = false; // letters and digits of ASCII only
};

const std::string NOTE = "\xE2\x99\xAB";     // a character of three UTF-8 bytes, one UTF-16 unit
const std::string CLEF = "\xF0\x9D\x84\x9E"; // one character, two UTF-16 units
const EditCase EDIT_CASES[] = {
    {"TypedUpToTheLimit", TypeText, std::string(12, 'x'), std::string(8, 'x')},
    {"PastedUpToTheLimit", PasteWithCtrlV, std::string(10000, 'p'), std::string(8, 'p')},
    {"MenuPasteUpToTheLimit", PasteFromMenu, std::string(40, 'm'), std::string(8, 'm')},
    {"FilterLeavesOutWhatItRefuses", TypeText, "ab-c" + NOTE + "d", "abcd", true},
    // Eight characters in nine UTF-16 units: the native limit would cut the clef in half.
    {"LimitCountsCharactersNotUnits", TypeText, "1234567" + CLEF + CLEF, "1234567" + CLEF},
};

class Win32EditTest : public NativeMainWindowTest {
protected:
    void SetUp() override {
        NativeMainWindowTest::SetUp();
        ASSERT_TRUE(Bind(m_field, IDC_TITLE));
    }

    CEdit m_field;
};

TEST_F(Win32EditTest, LimitAndFilterHoldForEveryWayIn) {
    m_field.LimitText(8);
    for (const EditCase& c : EDIT_CASES) {
        SCOPED_TRACE(c.name);
        m_field.SetCharacterFilter(
            c.name == std::string("FilterLeavesOutWhatItRefuses") ? IsAsciiAlphanumeric : nullptr,
            "Letters and digits only");
        m_field.SetWindowText("");
        c.enter(m_field.m_hWnd, c.entered);
        EXPECT_EQ(NativeText(m_field.m_hWnd), c.kept);
    }
}

TEST_F(Win32EditTest, ProgramsOwnTextGoesInWholeAndTypingThenKeepsIt) {
    m_field.LimitText(8);
    const std::string longer(40, 'w');
    m_field.SetWindowText(longer.c_str());
    EXPECT_EQ(NativeText(m_field.m_hWnd), longer);
    TypeText(m_field.m_hWnd, "z");
    EXPECT_EQ(NativeText(m_field.m_hWnd), longer);
}

TEST_F(Win32EditTest, DigitFieldOfTheTemplateTakesDigitsOnly) {
    CEdit year;
    year.m_hWnd = static_cast<HWND>(ControlOf(m_dialog, IDC_YEAR));
    year.LimitText(4);
    TypeText(year.m_hWnd, "1a9-9x91");
    EXPECT_EQ(NativeText(year.m_hWnd), "1999");
    PasteWithCtrlV(year.m_hWnd, "20");
    EXPECT_EQ(NativeText(year.m_hWnd), "1999");
    year.m_hWnd = nullptr;
}

} // namespace
