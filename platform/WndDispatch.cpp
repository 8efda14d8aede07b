/*
 * Delivers a message to a window: the map chain is searched for an entry, the handler is called in
 * the form its signature asks for, and without an entry the default handling runs. A stack of the
 * messages under way, shared by all windows, lets a handler ask for the default handling of its
 * own message. Calls may nest, since a handler or the default handling can send further messages.
 * The stack has no lock, so routing belongs on one thread.
 */
#include "platform/WndDispatch.h"

#include "platform/WindowTable.h"

#include <vector>

namespace {

struct RoutedMessage {
    CWnd* window;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

// Messages being routed now, innermost last: a handler that calls Default() gets its own.
std::vector<RoutedMessage> g_routing;

// Pushes and pops in pairs, even when a handler leaves by an exception; a leftover entry would
// give later Default() calls the wrong message.
struct RoutingScope {
    explicit RoutingScope(const RoutedMessage& message) { g_routing.push_back(message); }
    ~RoutingScope() { g_routing.pop_back(); }
    RoutingScope(const RoutingScope&) = delete;
    RoutingScope& operator=(const RoutingScope&) = delete;
};

bool Matches(const AFX_MSGMAP_ENTRY& entry, UINT message, UINT code, UINT id) {
    return entry.nMessage == message && entry.nCode == code && entry.nID == id;
}

} // namespace

LRESULT CWndDispatch::Send(CWnd& window, UINT message, WPARAM wParam, LPARAM lParam) {
    // Lives until the function returns, so the message is on the stack during the handler and
    // during default handling alike.
    const RoutingScope scope({&window, message, wParam, lParam});
    if (const AFX_MSGMAP_ENTRY* entry = Find(window, message, wParam, lParam))
        return Call(window, *entry, wParam, lParam);
    return DefaultHandling(window, message, wParam, lParam);
}

void CWndDispatch::DefaultOfCurrent(CWnd& window) {
    // Nothing happens outside routing, or when the innermost message belongs to another window.
    if (g_routing.empty() || g_routing.back().window != &window)
        return;
    // A copy, not a reference: default handling may send more messages, and the vector may then
    // move its elements.
    const RoutedMessage current = g_routing.back();
    DefaultHandling(window, current.message, current.wParam, current.lParam);
}

const AFX_MSGMAP_ENTRY* CWndDispatch::Find(const CWnd& window, UINT message, WPARAM wParam,
                                           LPARAM lParam) {
    // Both stay 0 for messages other than commands and notifications, so such a message matches
    // only entries whose code and id are 0.
    UINT code = 0;
    UINT id = 0;
    if (message == WM_COMMAND) {
        // Example: wParam 0x000103ED gives code 1 and id 0x03ED, which is control 1005.
        code = static_cast<UINT>(wParam >> 16) & 0xFFFFu;
        id = static_cast<UINT>(wParam) & 0xFFFFu;
    } else if (message == WM_NOTIFY && lParam != 0) {
        const auto* header = reinterpret_cast<const NMHDR*>(lParam);
        code = header->code;
        id = header->idFrom;
    }
    // Own table first, then the base classes' tables.
    for (const AFX_MSGMAP* map = window.GetMessageMap(); map != nullptr; map = map->pBaseMap)
        for (const AFX_MSGMAP_ENTRY& entry : map->entries)
            if (Matches(entry, message, code, id))
                return &entry;
    return nullptr;
}

LRESULT CWndDispatch::Call(CWnd& window, const AFX_MSGMAP_ENTRY& entry, WPARAM wParam,
                           LPARAM lParam) {
    // nSig tells which member of pfn holds the handler, so a map entry must pair the two
    // correctly. Handlers that return nothing count as 0.
    switch (entry.nSig) {
    case AfxSig::vv:
        (window.*entry.pfn.vv)();
        return 0;
    case AfxSig::vwl:
        (window.*entry.pfn.vwl)(static_cast<UINT>(wParam), lParam);
        return 0;
    case AfxSig::hv:
        return reinterpret_cast<LRESULT>((window.*entry.pfn.hv)());
    case AfxSig::vDrop:
        (window.*entry.pfn.vDrop)(reinterpret_cast<HDROP>(wParam));
        return 0;
    case AfxSig::vNotify: {
        // Starts at 0, the answer when the handler does not write to it.
        LRESULT result = 0;
        (window.*entry.pfn.vNotify)(reinterpret_cast<NMHDR*>(lParam), &result);
        return result;
    }
    }
    return 0;
}

LRESULT CWndDispatch::DefaultHandling(CWnd& window, UINT message, WPARAM wParam, LPARAM lParam) {
    const HWND handle = window.GetSafeHwnd();
    if (handle == nullptr)
        return 0;
    // The low four bits are masked off first, so 0xF063 counts as SC_CLOSE too. The close goes
    // through Send, not straight to the default, so that the window's own WM_CLOSE handler comes
    // first.
    if (message == WM_SYSCOMMAND && SystemCommandOf(wParam) == SC_CLOSE)
        return Send(window, WM_CLOSE, 0, 0);
    // A registered procedure takes over completely; the closing below is then not reached.
    if (const AfxDefaultProc defaultProc = AfxDefaultProcOf(handle))
        return defaultProc(window, message, wParam, lParam);
    // A window without a procedure of its own closes by going.
    if (message == WM_CLOSE)
        window.DestroyWindow();
    return 0;
}

// The routing members of CWnd live with the routing, so that the window's own source needs none.

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    return CWndDispatch::Send(*this, message, wParam, lParam);
}

const AFX_MSGMAP* CWnd::GetMessageMap() const {
    // No entries and no base map: this is where the search in Find ends for a class without a
    // table.
    static const AFX_MSGMAP map{nullptr, {}};
    return &map;
}

void CWnd::Default() {
    CWndDispatch::DefaultOfCurrent(*this);
}

void CWnd::OnSysCommand(UINT nID, LPARAM lParam) {
    // Uses the arguments passed in, not the message on the routing stack, so a handler can pass on
    // a different command than it received.
    CWndDispatch::DefaultHandling(*this, WM_SYSCOMMAND, nID, lParam);
}

void CWnd::OnPaint() {
    Default();
}
