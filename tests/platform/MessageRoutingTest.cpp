// Message routing along the class chain without a window: the window object carries a handle of
// the test's own, whose default procedure in the handle table records what reaches it.
#include "platform/WindowTable.h"
#include "platform/Wnd.h"
#include "platform/WndDispatch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr UINT IDC_BASE = 100;
constexpr UINT IDC_SHARED = 101;
constexpr UINT IDC_LIST = 102;

// Shared by the handlers and the tests, so it has to be emptied before each scenario; entries stay
// in call order, so one comparison checks both who was called and in what sequence.
std::vector<std::string> g_calls;

void Record(const std::string& call) {
    g_calls.push_back(call);
}

// Logs the message number and wParam in decimal and returns 0, so the 7 that OnListClick gives
// cannot be mistaken for a default result.
LRESULT RecordDefault(CWnd&, UINT message, WPARAM wParam, LPARAM) {
    Record("default " + std::to_string(message) + " " + std::to_string(wParam));
    return 0;
}

class CBaseWnd : public CWnd {
public:
    void OnBaseCommand() { Record("base command"); }
    void OnShared() { Record("base shared"); }
    const AFX_MSGMAP* GetMessageMap() const override {
        // Static, like the map below, because the caller receives a pointer that must stay valid
        // after the return.
        static const AFX_MSGMAP_ENTRY entries[] = {
            OnBnClicked(IDC_BASE, &CBaseWnd::OnBaseCommand),
            OnBnClicked(IDC_SHARED, &CBaseWnd::OnShared),
        };
        static const AFX_MSGMAP map{CWnd::GetMessageMap(), entries};
        return &map;
    }
};

class CDerivedWnd : public CBaseWnd {
public:
    // Hides the base's function of the same name rather than overriding it, as neither is virtual;
    // which one runs depends on whose table is matched first.
    void OnShared() { Record("derived shared"); }
    void OnListClick(NMHDR* header, LRESULT* result) {
        Record("click " + std::to_string(header->idFrom));
        *result = 7;
    }
    // Handles the close request, then passes it on to the default handling.
    void OnClose() {
        Record("close");
        Default();
    }
    const AFX_MSGMAP* GetMessageMap() const override {
        static const AFX_MSGMAP_ENTRY entries[] = {
            OnBnClicked(IDC_SHARED, &CDerivedWnd::OnShared),
            OnNotify(NM_CLICK, IDC_LIST, &CDerivedWnd::OnListClick),
            OnWmClose(&CDerivedWnd::OnClose),
        };
        static const AFX_MSGMAP map{CBaseWnd::GetMessageMap(), entries};
        return &map;
    }
};

class MessageRoutingTest : public testing::Test {
protected:
    MessageRoutingTest() {
        g_calls.clear();
        // The member's address is a handle no other live object shares; registering it sends
        // unhandled messages to RecordDefault.
        m_window.m_hWnd = reinterpret_cast<HWND>(&m_handleTarget);
        AfxRegisterWindow(m_window.m_hWnd, &RecordDefault);
    }
    ~MessageRoutingTest() override {
        // The handle is released while m_hWnd still holds it, then cleared, because m_window's own
        // destructor runs only after this body.
        AfxReleaseWindow(m_window.m_hWnd);
        m_window.m_hWnd = nullptr;
    }

    int m_handleTarget = 0; // only its address is used, as the handle
    CDerivedWnd m_window;
};

struct CommandCase {
    const char* name;
    UINT id;
    UINT code;
    std::vector<std::string> calls;
};

TEST_F(MessageRoutingTest, CommandReachesTheFirstTableOfTheChainThatNamesIt) {
    // IDC_SHARED stands in both tables, and only the derived handler may run. IDC_BASE is absent
    // from the derived table, so the search goes on to the base's. Code 1 is not BN_CLICKED, which
    // is 0, so the last row ends in the default as 273, the number of WM_COMMAND.
    const CommandCase cases[] = {
        {"own table before the base's", IDC_SHARED, BN_CLICKED, {"derived shared"}},
        {"base table", IDC_BASE, BN_CLICKED, {"base command"}},
        {"other code: default handling",
         IDC_BASE,
         1,
         {"default 273 " + std::to_string(MakeCommandParam(IDC_BASE, 1))}},
    };
    for (const CommandCase& row : cases) {
        SCOPED_TRACE(row.name);
        // The fixture clears the log once per test, so without this a row would also see the calls
        // of earlier rows.
        g_calls.clear();
        m_window.SendMessage(WM_COMMAND, MakeCommandParam(static_cast<int>(row.id), row.code));
        EXPECT_EQ(g_calls, row.calls);
    }
}

TEST_F(MessageRoutingTest, NotificationIsMatchedByItsCodeAndControlAndGivesItsResult) {
    NMHDR click{nullptr, IDC_LIST, NM_CLICK};
    EXPECT_EQ(m_window.SendMessage(WM_NOTIFY, IDC_LIST, reinterpret_cast<LPARAM>(&click)), 7);
    // The code matches but the control does not: IDC_BASE is listed for button clicks only, so the
    // default gets WM_NOTIFY, number 78, and its 0 comes back.
    NMHDR otherList{nullptr, IDC_BASE, NM_CLICK};
    EXPECT_EQ(m_window.SendMessage(WM_NOTIFY, IDC_BASE, reinterpret_cast<LPARAM>(&otherList)), 0);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"click 102", "default 78 100"}));
}

// The system's close command becomes a close request, whatever its low four bits; the handler's
// Default() passes that request, not the system command, to the default procedure.
TEST_F(MessageRoutingTest, CloseCommandBecomesCloseRequestAndDefaultPassesItOn) {
    m_window.SendMessage(WM_SYSCOMMAND, SC_CLOSE | 0x3);
    m_window.SendMessage(WM_SYSCOMMAND, SC_MINIMIZE);
    // WM_CLOSE is 16 and arrives with wParam 0; the minimise command has no handler and stays
    // WM_SYSCOMMAND, 274, with its parameter unchanged.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"close", "default 16 0",
                                                 "default 274 " + std::to_string(SC_MINIMIZE)}));
}

// No handle is set or registered here, so Default() inside OnClose adds no line, and the unhandled
// minimise command gives 0.
TEST(MessageRouting, WindowWithoutHandleStillRoutesToItsTableAndSkipsDefaults) {
    g_calls.clear();
    CDerivedWnd window;
    window.SendMessage(WM_CLOSE);
    window.SendMessage(WM_COMMAND, MakeCommandParam(IDC_BASE, BN_CLICKED));
    EXPECT_EQ(window.SendMessage(WM_SYSCOMMAND, SC_MINIMIZE), 0);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"close", "base command"}));
}

} // namespace
