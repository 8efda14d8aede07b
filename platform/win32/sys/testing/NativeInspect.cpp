/*
 * Answers questions about live windows by asking Windows anew on each call; nothing is kept
 * between calls. Searches run a system enumeration with a callback that gets a small struct
 * through LPARAM and returns FALSE to stop at its match. Checks on text build on each other:
 * CutLabelsOf walks ChildrenOf, picks labels with IsTextLabel and hands them to
 * LabelShowsWholeText, which measures with TextExtent in a FontContext. The tip and dialog lists,
 * FocusedWindow and KeyPressWaits look only at the calling thread, so they must run on the thread
 * that owns the windows.
 */
#include "platform/win32/sys/testing/NativeInspect.h"

#include "platform/win32/sys/NativeDialog.h"
#include "platform/win32/sys/NativeHandle.h"
#include "platform/win32/sys/Utf16.h"

#include <windows.h>

#include <commctrl.h>
#include <dlgs.h>
#include <iterator>
#include <sstream>
#include <utility>

namespace {

// A name longer than 63 characters is cut; when the call fails the zeroed buffer gives "".
std::string ClassNameOf(HWND window) {
    wchar_t name[64] = {};
    GetClassNameW(window, name, static_cast<int>(std::size(name)));
    return NarrowUtf16(name);
}

// Measures the text as one line, without wrapping, in the font selected into dc, so the caller
// selects the control's font first.
SIZE TextExtent(HDC dc, const std::wstring& text) {
    SIZE size{};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
    return size;
}

// A device context of the window with its own font selected, released with the object.
class FontContext {
public:
    // A control that uses the system font answers WM_GETFONT with null; selecting that changes
    // nothing, and the context keeps its default, the system font.
    explicit FontContext(HWND window) : m_window(window), m_dc(GetDC(window)) {
        m_old =
            SelectObject(m_dc, reinterpret_cast<HGDIOBJ>(SendMessageW(window, WM_GETFONT, 0, 0)));
    }
    // The control's font has to be out of the context before the release; it belongs to the
    // control and is not deleted here.
    ~FontContext() {
        SelectObject(m_dc, m_old);
        ReleaseDC(m_window, m_dc);
    }
    // A copy would release the same device context a second time.
    FontContext(const FontContext&) = delete;
    FontContext& operator=(const FontContext&) = delete;
    HDC Dc() const { return m_dc; }

private:
    HWND m_window;
    HDC m_dc;
    HGDIOBJ m_old;
};

bool IsTextLabel(HWND child) {
    // The low bits of a static's style hold a number, not flags: SS_ICON is 3, SS_CENTER 1 and
    // SS_RIGHT 2. Testing single bits would take a centred label for an icon, hence the mask and
    // the comparison.
    return ClassNameOf(child) == "Static" &&
           (GetWindowLongW(child, GWL_STYLE) & SS_TYPEMASK) != SS_ICON &&
           GetWindowTextLengthW(child) > 0;
}

// The flags come from the child's own style bits, so a child counts as visible even while its
// dialog is hidden, where IsWindowVisible would say no.
NativeChild ChildOf(HWND child) {
    const LONG style = GetWindowLongW(child, GWL_STYLE);
    return {child,
            ClassNameOf(child),
            GetDlgCtrlID(child),
            SentText(child),
            (style & WS_VISIBLE) != 0,
            (style & WS_DISABLED) == 0,
            (style & WS_TABSTOP) != 0,
            RectInParent(child)};
}

} // namespace

NativeWindow ControlOf(NativeWindow dialog, int id) {
    return GetDlgItem(Handle(dialog), id);
}

std::string SentText(NativeWindow window) {
    constexpr UINT TIMEOUT_MS = 5000;
    DWORD_PTR length = 0;
    if (!SendMessageTimeoutW(Handle(window), WM_GETTEXTLENGTH, 0, 0, SMTO_NORMAL, TIMEOUT_MS,
                             &length))
        return "";
    // The length leaves out the closing zero, while WM_GETTEXT's size counts it: "Open" reports 4
    // and needs a buffer of 5. Each of the two messages has its own time limit.
    std::wstring text(length + 1, L'\0');
    DWORD_PTR copied = 0;
    if (!SendMessageTimeoutW(Handle(window), WM_GETTEXT, text.size(),
                             reinterpret_cast<LPARAM>(text.data()), SMTO_NORMAL, TIMEOUT_MS,
                             &copied))
        return "";
    // Read up to the first zero, since the reported length may be larger than the text that was
    // copied.
    return NarrowUtf16(text.c_str());
}

namespace {

struct TopLevelSearch {
    DWORD process;
    // Only a reference: the caller's function has to live until the enumeration returns, which it
    // does because EnumWindows calls back before returning.
    const std::function<bool(NativeWindow)>& wanted;
    HWND found;
};

// Stops the walk over the top-level windows at the first one the search looks for.
BOOL CALLBACK StopAtWanted(HWND window, LPARAM context) {
    auto& search = *reinterpret_cast<TopLevelSearch*>(context);
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    // The order matters: `wanted` is called last, so it only ever sees visible windows of the
    // right process.
    if (process != search.process || !IsWindowVisible(window) || !search.wanted(window))
        return TRUE;
    search.found = window;
    return FALSE;
}

} // namespace

NativeWindow VisibleTopLevelOf(unsigned long processId,
                               const std::function<bool(NativeWindow)>& wanted) {
    TopLevelSearch search{processId, wanted, nullptr};
    // The result is not checked, because EnumWindows also returns FALSE when the callback stops it
    // at a match; search.found tells the two apart.
    EnumWindows(StopAtWanted, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

NativeWindow VisibleDialogOf(unsigned long processId, NativeWindow except) {
    return VisibleTopLevelOf(processId, [except](NativeWindow window) {
        return window != except && ClassNameOf(Handle(window)) == "#32770";
    });
}

// The explorer-style dialog's name field is an edit, or an edit inside a combo box.
NativeWindow FileNameFieldOf(NativeWindow fileDialog) {
    // The combo box is tried first and returned itself, not the edit inside it.
    HWND field = GetDlgItem(Handle(fileDialog), cmb13);
    return field != nullptr ? field : GetDlgItem(Handle(fileDialog), edt1);
}

NativeWindow FocusOfThreadOf(NativeWindow window) {
    GUITHREADINFO thread{};
    // The system refuses the call unless the size is set first.
    thread.cbSize = sizeof thread;
    if (!GetGUIThreadInfo(GetWindowThreadProcessId(Handle(window), nullptr), &thread))
        return nullptr;
    return thread.hwndFocus;
}

std::vector<NativeChild> ChildrenOf(NativeWindow dialog) {
    std::vector<NativeChild> children;
    // Walks the direct children only; controls nested inside a child are not listed.
    for (HWND child = GetWindow(Handle(dialog), GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT))
        children.push_back(ChildOf(child));
    return children;
}

NativeRect DialogUnitsOf(NativeWindow dialog, int x, int y, int cx, int cy) {
    // MapDialogRect scales edges, not sizes, so the far edges are added up first. With base units
    // of 8 by 16 pixels, x 10 and cx 50 become left 20 and right 120.
    RECT rect{x, y, x + cx, y + cy};
    MapDialogRect(Handle(dialog), &rect);
    return {rect.left, rect.top, rect.right, rect.bottom};
}

bool WaitsForPaint(NativeWindow window) {
    // Without a rectangle the call only tells whether anything waits; FALSE keeps it from erasing
    // the background.
    return GetUpdateRect(Handle(window), nullptr, FALSE) != FALSE;
}

void PostKeyPress(NativeWindow window, unsigned virtualKey) {
    PostMessageW(Handle(window), WM_KEYDOWN, virtualKey, 1);
}

bool KeyPressWaits() {
    MSG message{};
    // PM_NOREMOVE leaves the key for the loop that is to handle it. Keys pressed with Alt come as
    // WM_SYSKEYDOWN and are not seen here.
    return PeekMessageW(&message, nullptr, WM_KEYDOWN, WM_KEYDOWN, PM_NOREMOVE) != FALSE;
}

NativeWindow NextTabStop(NativeWindow dialog, NativeWindow from) {
    return GetNextDlgTabItem(Handle(dialog), Handle(from), FALSE);
}

int ListViewRowCount(NativeWindow list) {
    return static_cast<int>(SendMessageW(Handle(list), LVM_GETITEMCOUNT, 0, 0));
}

std::string ListViewCell(NativeWindow list, int row, int column) {
    wchar_t text[512] = {};
    LVITEMW item{};
    item.iSubItem = column;
    item.pszText = text;
    // Counts the closing zero, so a cell's text is cut after 511 UTF-16 units.
    item.cchTextMax = static_cast<int>(std::size(text));
    SendMessageW(Handle(list), LVM_GETITEMTEXTW, static_cast<WPARAM>(row),
                 reinterpret_cast<LPARAM>(&item));
    return NarrowUtf16(text);
}

NativeRect ListViewRowRect(NativeWindow list, int row) {
    RECT rect{};
    // On the way in, left says which rectangle is wanted; the answer overwrites it.
    rect.left = LVIR_BOUNDS;
    SendMessageW(Handle(list), LVM_GETITEMRECT, static_cast<WPARAM>(row),
                 reinterpret_cast<LPARAM>(&rect));
    return {rect.left, rect.top, rect.right, rect.bottom};
}

int ListViewRowsTop(NativeWindow list) {
    HWND header = reinterpret_cast<HWND>(SendMessageW(Handle(list), LVM_GETHEADER, 0, 0));
    RECT rect{};
    // A list without headings, or with hidden ones, has its rows begin at 0.
    if (header == nullptr || !IsWindowVisible(header) || !GetWindowRect(header, &rect))
        return 0;
    return rect.bottom - rect.top;
}

void SendPaint(NativeWindow window) {
    // Without this the window's BeginPaint would find nothing to paint and clip all drawing away.
    InvalidateRect(Handle(window), nullptr, TRUE);
    SendMessageW(Handle(window), WM_PAINT, 0, 0);
}

bool AcceptsDroppedFiles(NativeWindow window) {
    return (GetWindowLongPtrW(Handle(window), GWL_EXSTYLE) & WS_EX_ACCEPTFILES) != 0;
}

void AfterDestruction(NativeWindow window, std::function<void()> after) {
    CallAfterDestruction(window, std::move(after));
}

NativeWindow FocusedWindow() {
    return GetFocus();
}

NativeWindow ParentOf(NativeWindow window) {
    // GA_PARENT gives the desktop for a top-level window and, unlike GetParent, never the owner,
    // so an owned dialog counts as top-level here.
    return GetAncestor(Handle(window), GA_PARENT) == GetDesktopWindow()
               ? nullptr
               : GetAncestor(Handle(window), GA_PARENT);
}

NativeRect RectInParent(NativeWindow window) {
    RECT rect{};
    GetWindowRect(Handle(window), &rect);
    // The rectangle is converted as two points, its corners. Without a parent or owner GetParent
    // gives null, and the result stays in screen pixels.
    MapWindowPoints(nullptr, GetParent(Handle(window)), reinterpret_cast<POINT*>(&rect), 2);
    return {rect.left, rect.top, rect.right, rect.bottom};
}

std::vector<int> InkedRowsOf(NativeWindow control) {
    HWND window = Handle(control);
    // Paints what still waits, so that the pixels read below are current.
    UpdateWindow(window);
    RECT client{};
    GetClientRect(window, &client);
    HDC screen = GetDC(window);
    const COLORREF background = GetSysColor(COLOR_3DFACE);
    std::vector<int> rows;
    for (int y = 0; y < client.bottom; ++y) {
        bool inked = false;
        // One differing pixel settles a row. GetPixel returns CLR_INVALID outside the clipping
        // region, which also counts as ink, so the control has to be on screen and uncovered.
        for (int x = 0; x < client.right && !inked; ++x)
            inked = GetPixel(screen, x, y) != background;
        if (inked)
            rows.push_back(y);
    }
    ReleaseDC(window, screen);
    return rows;
}

bool LabelShowsWholeText(NativeWindow label) {
    HWND window = Handle(label);
    const std::wstring text = Widened(NativeText(window));
    RECT client{};
    GetClientRect(window, &client);
    const FontContext context(window);
    const LONG style = GetWindowLongW(window, GWL_STYLE);
    if ((style & SS_TYPEMASK) == SS_LEFTNOWORDWRAP)
        return TextExtent(context.Dc(), text).cx <= client.right;
    // A label that breaks lines as an edit field does breaks a word too long for a line.
    const bool breaksWords = (style & SS_EDITCONTROL) != 0;
    std::wistringstream words(text);
    for (std::wstring word; words >> word && !breaksWords;)
        if (TextExtent(context.Dc(), word).cx > client.right)
            return false;
    // Starts with the label's width, at which DrawTextW wraps; DT_CALCRECT draws nothing and sets
    // the height needed. In a label 26 pixels high, three lines of 13 need 39, so the text is cut.
    // DT_NOPREFIX measures "&" as a character.
    RECT needed = client;
    DrawTextW(context.Dc(), text.c_str(), -1, &needed,
              DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX | (breaksWords ? DT_EDITCONTROL : 0));
    return needed.bottom <= client.bottom && needed.right <= client.right;
}

std::vector<std::string> CutLabelsOf(NativeWindow dialog) {
    std::vector<std::string> cut;
    for (const NativeChild& child : ChildrenOf(dialog))
        if (child.visible && IsTextLabel(Handle(child.window)) &&
            !LabelShowsWholeText(child.window))
            cut.push_back(child.text);
    return cut;
}

bool EditShowsWholeText(NativeWindow edit) {
    HWND window = Handle(edit);
    RECT format{};
    SendMessageW(window, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&format));
    const FontContext context(window);
    // Compares widths only: a formatting rectangle from 4 to 104 has room for text 100 pixels
    // wide, not 101.
    return TextExtent(context.Dc(), Widened(NativeText(window))).cx <= format.right - format.left;
}

namespace {

struct TipSearch {
    HWND control;
    HWND tip;
    // Kept from the search, because TTM_GETTEXTW finds the tool by the window and id in it.
    TTTOOLINFOW tool;
};

// A shown tool tip of this thread with a tool for the control.
BOOL CALLBACK StopAtTipOf(HWND window, LPARAM search) {
    auto& found = *reinterpret_cast<TipSearch*>(search);
    if (ClassNameOf(window) != "tooltips_class32" || !IsWindowVisible(window))
        return TRUE;
    const auto tools = static_cast<int>(SendMessageW(window, TTM_GETTOOLCOUNT, 0, 0));
    for (int index = 0; index < tools; ++index) {
        TTTOOLINFOW tool{};
        tool.cbSize = sizeof tool;
        SendMessageW(window, TTM_ENUMTOOLSW, static_cast<WPARAM>(index),
                     reinterpret_cast<LPARAM>(&tool));
        // A tool names its control in one of two ways: as the window it lies in, or, when the
        // whole control is the tool, by the control's handle as its id, with hwnd then usually the
        // dialog.
        if (tool.hwnd == found.control || reinterpret_cast<HWND>(tool.uId) == found.control) {
            found.tip = window;
            found.tool = tool;
            return FALSE;
        }
    }
    return TRUE;
}

TipSearch ShownTip(NativeWindow control) {
    TipSearch search{Handle(control), nullptr, {}};
    EnumThreadWindows(GetCurrentThreadId(), StopAtTipOf, reinterpret_cast<LPARAM>(&search));
    return search;
}

// Needs a search that found a tip. The tool's lpszText points to the local buffer, so it is valid
// only during this call; the text returned is a copy.
std::string TipText(TipSearch& shown) {
    wchar_t text[1024] = {};
    shown.tool.lpszText = text;
    SendMessageW(shown.tip, TTM_GETTEXTW, 1024, reinterpret_cast<LPARAM>(&shown.tool));
    return NarrowUtf16(text);
}

} // namespace

std::string ShownTipText(NativeWindow control) {
    TipSearch shown = ShownTip(control);
    return shown.tip ? TipText(shown) : std::string();
}

NativeWindow ShownTipOf(NativeWindow control) {
    return ShownTip(control).tip;
}

void HideTip(NativeWindow control) {
    if (HWND tip = ShownTip(control).tip)
        SendMessageW(tip, TTM_POP, 0, 0);
}

namespace {

BOOL CALLBACK AddShownDialog(HWND window, LPARAM found) {
    if (ClassNameOf(window) == "#32770" && IsWindowVisible(window))
        reinterpret_cast<std::vector<NativeWindow>*>(found)->push_back(window);
    // Goes on after a match, unlike the searches above, to collect every shown dialog.
    return TRUE;
}

} // namespace

std::vector<NativeWindow> ShownDialogs() {
    std::vector<NativeWindow> dialogs;
    EnumThreadWindows(GetCurrentThreadId(), AddShownDialog, reinterpret_cast<LPARAM>(&dialogs));
    return dialogs;
}

NativeIcon ControlIconOf(NativeWindow control) {
    // This is the handle the control itself uses, not a copy, so the caller must not destroy it.
    return reinterpret_cast<NativeIcon>(SendMessageW(Handle(control), STM_GETICON, 0, 0));
}
