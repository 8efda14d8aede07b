// The program's start-up on Windows: AfxWinMain hands the arguments main gives it (UTF-8) to the
// application object, and the process ends with the code of the quit request, also when the
// start-up ended without a window.
#include "platform/WinApp.h"
#include "platform/win32/WinMain.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class StartingApp : public CWinApp {
public:
    explicit StartingApp(int quitCode) : m_quitCode(quitCode) {}
    bool InitInstance() override {
        if (m_quitCode >= 0)
            AfxPostQuitMessage(m_quitCode);
        return false; // no window: the program ends at once
    }

private:
    int m_quitCode; // -1: no quit request
};

TEST(Win32StartUp, ArgumentsReachTheApplicationAsGiven) {
    StartingApp app(0);
    const std::vector<std::string> given = {"Z:\\music\\caf\xC3\xA9 \xE2\x98\x83", "--", "-x"};
    std::vector<std::string> line = {"Z:\\app\\brisktune.exe"};
    line.insert(line.end(), given.begin(), given.end());
    EXPECT_EQ(AfxWinMainWithArguments(line), 0);
    ASSERT_EQ(app.m_arguments.size(), given.size());
    for (std::size_t i = 0; i < given.size(); ++i)
        EXPECT_EQ(app.m_arguments[i].Bytes(), given[i]);
}

// A refused command line asks for 2; a start-up that asked for nothing ends with 0. The quit
// request is taken: the run after it does not see it.
TEST(Win32StartUp, EndsWithTheQuitRequestsCode) {
    for (const int code : {2, 0, -1}) {
        SCOPED_TRACE(code);
        StartingApp app(code);
        EXPECT_EQ(AfxWinMainWithArguments({"brisktune.exe"}), code < 0 ? 0 : code);
    }
}

} // namespace
