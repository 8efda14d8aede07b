// The Win32 backend's test driver: input posted to the real native controls, as the mouse and the
// keyboard give it, and what the system shows read back through the system.
#include "platform/testing/UiDriver.h"

#include "platform/Wnd.h"
#include "platform/win32/sys/NativeWindow.h"
#include "platform/win32/sys/testing/AccessibleRead.h"
#include "platform/win32/sys/testing/ModalWatch.h"
#include "platform/win32/sys/testing/NativeInput.h"
#include "platform/win32/sys/testing/NativeInspect.h"
#include "platform/win32/sys/testing/NativeLater.h"

#include <gtest/gtest.h>
#include <string>

namespace UiDriver {

namespace {

// A driver call on a missing window or control is a fault of the test.
NativeWindow WindowOf(CWnd& dialog) {
    NativeWindow window = dialog.GetSafeHwnd();
    // ADD_FAILURE records the failure and goes on, so callers still have to handle the null they
    // get back.
    if (window == nullptr)
        ADD_FAILURE() << "UiDriver: the dialog has no window";
    return window;
}

NativeWindow ControlOf(CWnd& dialog, int id) {
    NativeWindow window = WindowOf(dialog);
    NativeWindow control = window ? NativeControlOf(window, id) : nullptr;
    // Reported only when the window exists, so a dialog without a window gives one failure and not
    // two.
    if (window != nullptr && control == nullptr)
        ADD_FAILURE() << "UiDriver: no control " << id;
    return control;
}

// The point of the list's client area in the first column of the row, or beside its rows;
// false when there is none.
bool RowPoint(NativeWindow list, int row, int& x, int& y) {
    if (row < 0 || row >= ListViewRowCount(list))
        return false;
    // Scrolling moves the rows, so it has to come before the rectangle is read; a row out of view
    // would otherwise give a point outside the visible list.
    ScrollListViewTo(list, row);
    const NativeRect rect = ListViewRowRect(list, row);
    x = rect.left + 4;
    y = (rect.top + rect.bottom) / 2;
    return true;
}

} // namespace

void ClickControl(CWnd& dialog, int id) {
    if (NativeWindow control = ControlOf(dialog, id))
        ClickCentre(control);
}

void ClickListRow(CWnd& dialog, int listId, int row) {
    NativeWindow list = ControlOf(dialog, listId);
    int x = 0;
    int y = 0;
    // A null list was already reported by ControlOf; testing it here keeps it from being reported
    // again as a missing row.
    if (list != nullptr && !RowPoint(list, row, x, y))
        ADD_FAILURE() << "UiDriver: list " << listId << " has no row " << row;
    else if (list != nullptr)
        ClickAt(list, x, y);
}

void ClickListBesideRows(CWnd& dialog, int listId) {
    NativeWindow list = ControlOf(dialog, listId);
    if (list == nullptr)
        return;
    const int rows = ListViewRowCount(list);
    const NativeRect client = RectInParent(list);
    // Two pixels under the last row, or under the line where rows would start when the list is
    // empty.
    const int below =
        (rows > 0 ? ListViewRowRect(list, rows - 1).bottom : ListViewRowsTop(list)) + 2;
    // With the last row ending at 100, below is 102: a list 106 high is refused, as 102 >= 102,
    // and one 107 high is clicked.
    if (below >= client.bottom - client.top - 4) {
        ADD_FAILURE() << "UiDriver: the rows of list " << listId << " leave no room beside them";
        return;
    }
    ClickAt(list, 4, below);
}

CString ListCellToolTip(CWnd& dialog, int listId, int row, int column) {
    NativeWindow list = ControlOf(dialog, listId);
    // A row outside the list gives an empty text without a failure, unlike ClickListRow.
    if (list == nullptr || row < 0 || row >= ListViewRowCount(list))
        return CString();
    const CString text(HoverListCell(list, row, column));
    // The tip is taken down once its text is read, so it does not stay in the way of the next
    // step.
    HideTip(list);
    return text;
}

void TypeText(CWnd& dialog, int id, const char* text) {
    if (NativeWindow control = ControlOf(dialog, id)) {
        // The click comes first because PostTyping takes no window: the text goes where the focus
        // is.
        ClickCentre(control);
        PostTyping(text);
    }
}

void SetClipboardText(const char* text) {
    PutTextOnClipboard(text);
}

// Windows has no primary selection.
bool SetPrimarySelection(const char*) {
    return false;
}

void MiddleClickControl(CWnd& dialog, int id) {
    if (NativeWindow control = ControlOf(dialog, id))
        ClickCentre(control, NativeButton::Middle);
}

bool PickContextMenuItem(CWnd& dialog, int id, const char* menuItem) {
    NativeWindow control = ControlOf(dialog, id);
    // False stands for a missing control, which is also recorded as a failure, and for a pick that
    // did not work, which is left for the test to judge.
    return control != nullptr && PickFromContextMenu(control, menuItem);
}

// Text is dropped on Windows only on a window that registered for drops of data (OLE); the
// native edit fields do not, and the program registers no window.
bool DropText(CWnd& dialog, int id, const char*) {
    // Looked up only so that a wrong id still fails the test.
    ControlOf(dialog, id);
    return false;
}

// The shell drops files on the window under the mouse, or the nearest one it lies in that
// accepts them.
bool DropFiles(CWnd& dialog, int id, const std::vector<CString>& paths) {
    // Id 0 means the dialog itself.
    NativeWindow target = id == 0 ? WindowOf(dialog) : ControlOf(dialog, id);
    // Climbs from the control to the first window that accepts files: an edit field that does not
    // leads to its dialog if that does. Past the top there is no parent, and the drop is refused.
    while (target != nullptr && !AcceptsDroppedFiles(target))
        target = ParentOf(target);
    if (target == nullptr)
        return false;
    std::vector<std::string> names;
    for (const CString& path : paths)
        names.push_back(path.Bytes());
    DropFilesOn(target, names);
    // Tells that the files were dropped on a window, not what the program did with them.
    return true;
}

void CommitInputMethodText(CWnd& dialog, int id, const char* text) {
    if (NativeWindow control = ControlOf(dialog, id)) {
        // As with typed text, the composition is given no window, so the field must have the focus
        // first.
        ClickCentre(control);
        CommitComposition(text);
    }
}

CString FieldTip(CWnd& dialog, int id) {
    NativeWindow control = ControlOf(dialog, id);
    return control ? CString(ShownTipText(control)) : CString();
}

CString FieldTipAsRead(CWnd& dialog, int id) {
    NativeWindow control = ControlOf(dialog, id);
    NativeWindow tip = control ? ShownTipOf(control) : nullptr;
    if (tip == nullptr)
        return CString();
    const long role = ReadAccessibleRole(tip);
    // A tip with the expected role reads "tool tip: text". Any other role shows its number, as in
    // "role 42: text", so a comparison in the test reveals it.
    const std::string roleName =
        role == ACCESSIBLE_ROLE_TOOL_TIP ? std::string("tool tip") : "role " + std::to_string(role);
    return CString(roleName + ": " + ReadAccessibleName(tip));
}

void PressKeys(CWnd& dialog, const char* keySequence) {
    // The window is only checked, not passed on: PressNamedKeys is given the keys alone. Without a
    // window no key is pressed.
    if (WindowOf(dialog) != nullptr && !PressNamedKeys(keySequence))
        ADD_FAILURE() << "UiDriver: unknown key in \"" << keySequence << "\"";
}

int FocusedControlId(CWnd& dialog) {
    NativeWindow window = WindowOf(dialog);
    NativeWindow focus = FocusedWindow();
    // The focus may lie deeper than the dialog's own controls, as in the edit field inside a combo
    // box; climbing to the direct child gives the id the dialog knows. A focus outside the dialog
    // climbs to null and gives 0.
    while (focus != nullptr && window != nullptr && ParentOf(focus) != window)
        focus = ParentOf(focus);
    return focus ? NativeControlId(focus) : 0;
}

void PickComboItem(CWnd& dialog, int id, int index) {
    NativeWindow combo = ControlOf(dialog, id);
    if (combo != nullptr && !PickFromDropDown(combo, index))
        ADD_FAILURE() << "UiDriver: drop-down " << id << " did not take the click on item "
                      << index;
}

bool IsControlShown(CWnd& dialog, int id) {
    NativeWindow control = ControlOf(dialog, id);
    // A hidden control gives a plain false; a missing one gives false and a recorded failure.
    return control != nullptr && IsNativeVisible(control);
}

CRect ControlRect(CWnd& dialog, int id) {
    NativeWindow control = ControlOf(dialog, id);
    if (control == nullptr)
        return CRect{};
    const NativeRect rect = RectInParent(control);
    return CRect{rect.left, rect.top, rect.right, rect.bottom};
}

CString DialogCaption(CWnd& dialog) {
    NativeWindow window = WindowOf(dialog);
    return window ? CString(NativeText(window)) : CString();
}

std::vector<int> InkedRows(CWnd& dialog, int id) {
    NativeWindow control = ControlOf(dialog, id);
    return control ? InkedRowsOf(control) : std::vector<int>();
}

std::vector<CString> CutLabels(CWnd& dialog) {
    std::vector<CString> cut;
    if (NativeWindow window = WindowOf(dialog))
        for (const std::string& text : CutLabelsOf(window))
            cut.emplace_back(text);
    return cut;
}

bool ShowsWholeText(CWnd& dialog, int id) {
    NativeWindow control = ControlOf(dialog, id);
    return control != nullptr && EditShowsWholeText(control);
}

CString AccessibleName(CWnd& dialog, int id) {
    NativeWindow control = ControlOf(dialog, id);
    return control ? CString(ReadAccessibleName(control)) : CString();
}

void ProcessEvents() {
    HandleWaitingInput();
}

// Windows drops files as a list of paths, never as a text/uri-list.
bool DropUriList(CWnd& dialog, int id, const std::string&) {
    // Either lookup serves only to record a missing window or control.
    if (id == 0)
        WindowOf(dialog);
    else
        ControlOf(dialog, id);
    return false;
}

// Kept on the heap because the callbacks hold its address until the request is destroyed.
struct RepaintRequest::Impl {
    NativeWindow window = nullptr;
    unsigned timer = 0;
    bool painted = false;
};

RepaintRequest::RepaintRequest(CWnd& dialog, int milliseconds, std::function<void()> whenPainted)
    : m_impl(std::make_unique<Impl>()) {
    m_impl->window = WindowOf(dialog);
    // The timer stays 0 and Painted() stays false; the destructor then passes that 0 to StopLater.
    if (m_impl->window == nullptr)
        return;
    // Works in two stages: the timer runs out first, and only then is a repaint asked for, whose
    // callback marks it as painted. Both lambdas hold a raw pointer to Impl, which the destructor
    // keeps valid by ending both stages.
    m_impl->timer = StartLater(milliseconds, [impl = m_impl.get(), whenPainted] {
        RepaintCalling(impl->window, [impl, whenPainted] {
            // Set before the callback, so that whenPainted already sees Painted() as true.
            impl->painted = true;
            whenPainted();
        });
    });
}

RepaintRequest::~RepaintRequest() {
    // The timer goes first, so it cannot ask for another repaint after the pending one is
    // forgotten. Both end before m_impl is freed, which happens after this body.
    StopLater(m_impl->timer);
    if (m_impl->window != nullptr)
        ForgetRepaintCall(m_impl->window);
}

bool RepaintRequest::Painted() const {
    return m_impl->painted;
}

// The two flags tell three outcomes apart: not asked, asked and closed, asked and refused.
struct CloseRequest::Impl {
    unsigned timer = 0;
    bool asked = false;
    bool refused = false;
};

CloseRequest::CloseRequest(CWnd& dialog, int milliseconds) : m_impl(std::make_unique<Impl>()) {
    NativeWindow window = WindowOf(dialog);
    if (window == nullptr)
        return;
    m_impl->timer = StartLater(milliseconds, [impl = m_impl.get(), window] {
        // A window that went away before the time was up is not asked, so Asked() stays false.
        if (!IsNativeVisible(window))
            return;
        // Set before the request, so code that runs while the dialog handles it can already see
        // it.
        impl->asked = true;
        AskToClose(window);
        // Judged by what is left on screen: a window still visible after being asked has refused.
        impl->refused = IsNativeVisible(window);
    });
}

CloseRequest::~CloseRequest() {
    // The timer's lambda holds a raw pointer to Impl and must not run after this.
    StopLater(m_impl->timer);
}

bool CloseRequest::Asked() const {
    return m_impl->asked;
}

bool CloseRequest::Refused() const {
    return m_impl->refused;
}

} // namespace UiDriver
