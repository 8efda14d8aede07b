#include "tests/hardening/HardeningWindowFixture.h"

#include <csignal>
#include <unistd.h>

namespace {

void ReportHang(int) {
    constexpr char MESSAGE[] = "a button press blocked for longer than its time limit\n";
    (void)!write(STDERR_FILENO, MESSAGE, sizeof MESSAGE - 1);
    _exit(124);
}

// Ends the process with a message when its life lasts longer than the limit.
class Watchdog {
public:
    explicit Watchdog(unsigned seconds) {
        std::signal(SIGALRM, ReportHang);
        alarm(seconds);
    }
    ~Watchdog() { alarm(0); }
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;
};

} // namespace

void HardeningWindowTest::AddFiles(const std::vector<CString>& paths) {
    UiDriver::ModalScript script;
    script.PickFiles(paths);
    UiDriver::ClickControl(Dlg(), IDC_ADD_FILES);
    EXPECT_EQ(script.Unexpected(), 0);
    EXPECT_EQ(script.Pending(), 0);
}

std::vector<UiDriver::SeenModal> HardeningWindowTest::Press(int buttonId,
                                                            const std::vector<int>& answers) {
    UiDriver::ModalScript script;
    for (int answer : answers)
        script.AnswerMessageBox(answer);
    {
        const Watchdog bound(PRESS_SECONDS);
        UiDriver::ClickControl(Dlg(), buttonId);
    }
    EXPECT_EQ(script.Unexpected(), 0);
    EXPECT_EQ(script.Pending(), 0);
    return script.Seen();
}

std::vector<std::string> HardeningWindowTest::Paths() {
    std::vector<std::string> paths;
    for (int row = 0; row < Dlg().m_fileList.GetItemCount(); ++row)
        paths.push_back(Dlg().m_fileList.GetItemText(row, COL_PATH).Bytes());
    return paths;
}
