// Every way of closing the main window destroys it at once, without a question or a write.
#include "tests/app/MainWindowFixture.h"

#include "platform/testing/UiDriver.h"

#include <ostream>

namespace {

using QuitTest = MainWindowFixture;

struct QuitCase {
    const char* name;
    void (*close)(CBrisktuneDlg&);
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const QuitCase& c, std::ostream* out) {
    *out << c.name;
}

const QuitCase kQuitCases[] = {
    {"QuitButton", [](CBrisktuneDlg& dlg) { UiDriver::ClickControl(dlg, IDC_QUIT); }},
    {"QuitMnemonic", [](CBrisktuneDlg& dlg) { UiDriver::PressKeys(dlg, "Alt+Q"); }},
    {"CloseRequest", [](CBrisktuneDlg& dlg) { dlg.SendMessage(WM_CLOSE); }},
    {"AltF4", [](CBrisktuneDlg& dlg) { UiDriver::PressKeys(dlg, "Alt+F4"); }},
};

class QuitWayTest : public MainWindowFixture, public ::testing::WithParamInterface<QuitCase> {};

// A file with an edited but unwritten title is left byte for byte as it was.
TEST_P(QuitWayTest, ClosesAtOnceAndWritesNothing) {
    const std::string audio = "\xFF\xFB audio";
    const std::string trailer = "TAG" + std::string(125, '\0');
    const CString path = WriteMp3("song.mp3", audio, trailer);
    AddFiles({path});
    ASSERT_EQ(Dlg().m_fileList.GetItemCount(), 1);
    UiDriver::ModalScript script;
    ClickRow(0);
    UiDriver::TypeText(Dlg(), IDC_TITLE, "Changed");

    GetParam().close(Dlg());
    UiDriver::ProcessEvents();

    EXPECT_EQ(Dlg().GetSafeHwnd(), nullptr);
    EXPECT_TRUE(script.Seen().empty());
    EXPECT_EQ(script.Unexpected(), 0);
    EXPECT_EQ(ReadBytes(path), audio + trailer);
}

INSTANTIATE_TEST_SUITE_P(AllWays, QuitWayTest, ::testing::ValuesIn(kQuitCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(QuitTest, DefaultNamesPutsTheStartPatternBack) {
    Dlg().m_namePatternEdit.SetWindowText("%a");
    UiDriver::ClickControl(Dlg(), IDC_DEFAULT_NAMES);
    EXPECT_EQ(FieldText(IDC_NAME_PATTERN), "[%n] - %a - %t .mp3");
}

} // namespace
