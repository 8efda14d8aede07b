// What a middle click pasting the primary selection and typing can put into the edit fields, and
// the bell a refusal rings: X11 has both, other window systems neither.
#include "tests/app/InputLimitTexts.h"
#include "tests/app/MainWindowFixture.h"

#include "platform/testing/UiDriver.h"
#include "tests/app/XvfbSession.h"
#include "tests/common/ChildProcess.h"

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using InputLimitTest = MainWindowFixture;

constexpr const char* kOnX11 = "BRISKTUNE_INPUT_TEST_ON_X11";

// The environment of this program with the X11 backend on the display.
std::vector<std::string> X11Environment(const std::string& display) {
    std::vector<std::string> variables;
    for (char** variable = environ; *variable != nullptr; ++variable)
        variables.emplace_back(*variable);
    for (const std::string name : {"DISPLAY=", "QT_QPA_PLATFORM=", "WAYLAND_DISPLAY="})
        std::erase_if(variables, [&name](const std::string& v) { return v.starts_with(name); });
    variables.push_back("DISPLAY=" + display);
    variables.push_back("QT_QPA_PLATFORM=xcb");
    variables.push_back(std::string(kOnX11) + "=1");
    return variables;
}

// The primary selection and the bell exist on X11 only, not offscreen. In the test program this
// runs the current test once more in a child process, with the X11 backend on a private X server,
// reports how it ended, and gives false; in that child it gives true, and the test body runs.
bool RunsOnX11() {
    if (std::getenv(kOnX11) != nullptr)
        return true;
    if (!XvfbSession::Available()) {
        [] { GTEST_SKIP() << "needs Xvfb for an X server with a primary selection and a bell"; }();
        return false;
    }
    XvfbSession server;
    if (!server.Start()) {
        ADD_FAILURE() << "the X server did not start";
        return false;
    }
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::string filter =
        std::string("--gtest_filter=") + test->test_suite_name() + "." + test->name();
    std::vector<std::string> variables = X11Environment(server.DisplayName());
    std::vector<char*> environment;
    for (std::string& variable : variables)
        environment.push_back(variable.data());
    environment.push_back(nullptr);
    char self[] = "/proc/self/exe";
    char* arguments[] = {self, const_cast<char*>(filter.c_str()), nullptr};
    const int status = RunInChild(
        [&] {
            execve(self, arguments, environment.data());
            return 127;
        },
        60);
    EXPECT_EQ(status, 0) << "the test failed on X11; its output is above";
    return false;
}

// Counts the bells the X server rings, as the desktop hears them (XKB bell notifications).
class BellCounter {
public:
    BellCounter() : m_display(XOpenDisplay(nullptr)) {
        int opcode = 0, error = 0, major = XkbMajorVersion, minor = XkbMinorVersion;
        if (m_display == nullptr ||
            !XkbQueryExtension(m_display, &opcode, &m_eventBase, &error, &major, &minor)) {
            ADD_FAILURE() << "no XKB on the X server: bells cannot be heard";
            return;
        }
        XkbSelectEvents(m_display, XkbUseCoreKbd, XkbBellNotifyMask, XkbBellNotifyMask);
        XSync(m_display, False);
    }
    ~BellCounter() {
        if (m_display != nullptr)
            XCloseDisplay(m_display);
    }
    BellCounter(const BellCounter&) = delete;
    BellCounter& operator=(const BellCounter&) = delete;

    // The bells rung since the last call; waits a little for late ones.
    int Heard() {
        int bells = 0;
        for (int wait = 0; m_display != nullptr && wait < 10; ++wait) {
            XSync(m_display, False);
            while (XPending(m_display) > 0) {
                XEvent event;
                XNextEvent(m_display, &event);
                const auto* xkb = reinterpret_cast<const XkbAnyEvent*>(&event);
                bells += event.type == m_eventBase && xkb->xkb_type == XkbBellNotify;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(bells > 0 ? 0 : 20));
        }
        return bells;
    }

private:
    Display* m_display;
    int m_eventBase = 0;
};

// A middle click pasting the primary selection once skipped every check of the field.
TEST_F(InputLimitTest, MiddleClickAndTypingObeyTheLimitsAndBeep) {
    if (!RunsOnX11())
        return;
    BellCounter bells;
    const struct {
        const char* name;
        bool typed; // else pasted from the primary selection with a middle click
        int id;
        std::string text;
        std::string kept;
        std::string tip;
    } cases[] = {
        {"TenThousandIntoTitle", false, IDC_TITLE, Repeat("x", 10000), Repeat("x", 30),
         "This field holds at most 30 characters."},
        {"LettersIntoYear", false, IDC_YEAR, "abcd", "", kOnlyDigits},
        {"OmegaIntoComment", false, IDC_COMMENT, "\xCE\xA9", "", kNotStorable},
        {"DigitsIntoYear", false, IDC_YEAR, "2001", "2001", ""},
        {"TypedLetterIntoTrack", true, IDC_TRACK, "a", "", kOnlyDigits},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        EditOf(row.id).SetWindowText("");
        if (row.typed) {
            UiDriver::TypeText(Dlg(), row.id, row.text.c_str());
        } else {
            ASSERT_TRUE(UiDriver::SetPrimarySelection(row.text.c_str()));
            UiDriver::MiddleClickControl(Dlg(), row.id);
        }
        EXPECT_EQ(FieldText(row.id).Bytes(), row.kept);
        EXPECT_EQ(UiDriver::FieldTip(Dlg(), row.id).Bytes(), row.tip);
        EXPECT_EQ(bells.Heard(), row.tip.empty() ? 0 : 1);
    }
}

// 10,000 letters pasted into the title once emptied the title in the file, and "All ->" then
// emptied every file's title.
TEST_F(InputLimitTest, MiddleClickOfTenThousandLettersWritesThirty) {
    if (!RunsOnX11())
        return;
    const std::string trailer = "TAG" + Repeat("t", 30) + std::string(94, ' ') + '\xFF';
    AddFiles({WriteMp3("a.mp3", "audio", trailer), WriteMp3("b.mp3", "audio", trailer)});
    ClickRow(0);
    ASSERT_TRUE(UiDriver::SetPrimarySelection(Repeat("x", 10000).c_str()));
    EditOf(IDC_TITLE).SetWindowText("");
    UiDriver::MiddleClickControl(Dlg(), IDC_TITLE);
    UiDriver::ClickControl(Dlg(), IDC_ALL_TITLE);
    PressAnswering(IDC_WRITE_ALL, {});
    for (const char* name : {"a.mp3", "b.mp3"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(ReadBytes(PathOf(name)),
                  "audio" + ("TAG" + Repeat("x", 30)) + trailer.substr(33));
    }
}

} // namespace
