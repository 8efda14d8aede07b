#include "platform/win32/sys/NativeDialog.h"

#include "platform/win32/sys/NativeMessages.h"
#include "platform/win32/sys/Utf16.h"

#include <windows.h>

// After <windows.h>, whose types they use.
#include <commctrl.h>
#include <shellapi.h>

#include <algorithm>
#include <map>
#include <vector>

namespace {

// The message that gives a message the layer posted its turn.
constexpr UINT POSTED_TURN = WM_APP;

// The window property that holds a control's traits.
constexpr const wchar_t* TRAITS_PROPERTY = L"Brisktune.Traits";

struct KindClass {
    ControlKind kind;
    const wchar_t* windowClass;
    DWORD style;
};

// The native control of each kind, with the styles every control of that kind has. A label shows
// only the lines it has room for whole, and breaks a word too long for a line (as an edit field
// does); a list box keeps the height of its template instead of shrinking to whole rows; a list
// view is virtual, its rows are the layer's.
const KindClass KIND_CLASSES[] = {
    {ControlKind::PushButton, L"Button", BS_PUSHBUTTON},
    {ControlKind::Edit, L"Edit", ES_AUTOHSCROLL | WS_BORDER},
    {ControlKind::Label, L"Static", SS_LEFT | SS_EDITCONTROL},
    {ControlKind::GroupBox, L"Button", BS_GROUPBOX},
    {ControlKind::ListBox, L"ListBox", LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_BORDER | WS_VSCROLL},
    {ControlKind::ListView, WC_LISTVIEWW, LVS_OWNERDATA},
    {ControlKind::DropDownList, L"ComboBox", CBS_DROPDOWNLIST},
    {ControlKind::Progress, PROGRESS_CLASSW, 0},
    {ControlKind::Icon, L"Static", SS_ICON},
};

struct TraitStyle {
    std::uint32_t trait;
    DWORD add;
    DWORD remove;
};

// What each trait changes in the style. CTL_HIDDEN takes away the WS_VISIBLE every control
// starts with; traits a kind does not know are ignored by that kind's table entry.
const TraitStyle TRAIT_STYLES[] = {
    {CTL_HIDDEN, 0, WS_VISIBLE},       {CTL_DISABLED, WS_DISABLED, 0},
    {CTL_TABSTOP, WS_TABSTOP, 0},      {CTL_DEFAULT, BS_DEFPUSHBUTTON, 0},
    {CTL_READONLY, ES_READONLY, 0},    {CTL_NOBORDER, 0, WS_BORDER},
    {CTL_BORDER, WS_BORDER, 0},        {CTL_VSCROLL, WS_VSCROLL, 0},
    {CTL_SINGLESEL, LVS_SINGLESEL, 0}, {CTL_SHOWSELALWAYS, LVS_SHOWSELALWAYS, 0},
    {CTL_REPORT, LVS_REPORT, 0},       {CTL_NOWORDWRAP, SS_LEFTNOWORDWRAP, SS_LEFT},
};

const TraitStyle DIALOG_TRAIT_STYLES[] = {
    {DLG_SYSMENU, WS_SYSMENU, 0},
    {DLG_MINIMIZEBOX, WS_MINIMIZEBOX, 0},
    {DLG_MODALFRAME, DS_MODALFRAME, 0},
    {DLG_CENTER, DS_CENTER, 0},
};

template <std::size_t N>
DWORD StyleOf(DWORD style, std::uint32_t traits, const TraitStyle (&table)[N]) {
    for (const TraitStyle& entry : table) {
        if ((traits & entry.trait) != 0)
            style = (style & ~entry.remove) | entry.add;
    }
    return style;
}

const KindClass& ClassOf(ControlKind kind) {
    for (const KindClass& entry : KIND_CLASSES) {
        if (entry.kind == kind)
            return entry;
    }
    return KIND_CLASSES[0];
}

// Appends to a template being built: words, double words and zero-terminated UTF-16 texts.
class TemplateWriter {
public:
    void Word(std::uint32_t value) { m_words.push_back(static_cast<std::uint16_t>(value)); }
    void DoubleWord(std::uint32_t value) {
        Word(value & 0xFFFF);
        Word(value >> 16);
    }
    void Text(const wchar_t* text) {
        for (; *text != L'\0'; ++text)
            Word(static_cast<std::uint16_t>(*text));
        Word(0);
    }
    void Text(const std::string& utf8) {
        std::wstring wide;
        WidenUtf8(utf8.c_str(), wide);
        Text(wide.c_str());
    }
    // Each control's entry starts on a double-word boundary.
    void AlignToDoubleWord() {
        if (m_words.size() % 2 != 0)
            Word(0);
    }
    std::vector<std::uint16_t> Take() { return std::move(m_words); }

private:
    std::vector<std::uint16_t> m_words;
};

void WriteControl(TemplateWriter& out, const NativeControl& control) {
    const KindClass& kind = ClassOf(control.kind);
    out.AlignToDoubleWord();
    out.DoubleWord(0); // help id
    out.DoubleWord(0); // extended style
    out.DoubleWord(StyleOf(WS_CHILD | WS_VISIBLE | kind.style, control.traits, TRAIT_STYLES));
    for (const int value : {control.x, control.y, control.cx, control.cy})
        out.Word(static_cast<std::uint16_t>(value));
    out.DoubleWord(static_cast<std::uint32_t>(control.id));
    out.Text(kind.windowClass);
    out.Text(control.text);
    out.Word(0); // no creation data
}

// The windows watched for their end, each with the procedure it had before and what to call.
// Kept in this process rather than with the subclass calls, which keep their data in a window
// property: under Wine every message to the window would then cost a round trip to its server.
struct GoneWatch {
    WNDPROC previous = nullptr;
    std::vector<NativeWindowGone> gone;
    std::vector<std::function<void()>> after;
};

std::map<HWND, GoneWatch>& GoneWatches() {
    static std::map<HWND, GoneWatch> watches;
    return watches;
}

LRESULT CALLBACK TellWhenGoneProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    const auto found = GoneWatches().find(window);
    if (found == GoneWatches().end())
        return DefWindowProcW(window, message, wParam, lParam);
    const WNDPROC previous = found->second.previous;
    if (message != WM_NCDESTROY)
        return CallWindowProcW(previous, window, message, wParam, lParam);
    // Its last message: the procedure stays (a subclass put on after this one would be cut off).
    const GoneWatch watch = std::move(found->second);
    GoneWatches().erase(found);
    const LRESULT result = CallWindowProcW(previous, window, message, wParam, lParam);
    for (const NativeWindowGone tell : watch.gone)
        tell(window);
    for (const std::function<void()>& after : watch.after)
        after();
    return result;
}

// The window's watch, its procedure put in place the first time.
GoneWatch& WatchOf(HWND window) {
    const auto [watch, added] = GoneWatches().try_emplace(window);
    if (added)
        watch->second.previous = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(TellWhenGoneProc)));
    return watch->second;
}

void ForgetTraits(NativeWindow control) {
    RemovePropW(static_cast<HWND>(control), TRAITS_PROPERTY);
}

// Each control remembers the traits of its template while it lives, and an icon control shows its
// picture; the children stand in creation order.
void FinishControls(HWND window, const NativeDialog& dialog) {
    HWND child = GetWindow(window, GW_CHILD);
    for (const NativeControl& control : dialog.controls) {
        if (child == nullptr)
            break;
        SetPropW(child, TRAITS_PROPERTY, reinterpret_cast<HANDLE>(std::uintptr_t{control.traits}));
        CallWhenDestroyed(child, ForgetTraits);
        if (control.icon != nullptr)
            SendMessageW(child, STM_SETICON, reinterpret_cast<WPARAM>(control.icon), 0);
        child = GetWindow(child, GW_HWNDNEXT);
    }
}

struct EventReceiver {
    NativeEventHandler handler;
    void* context;
};

bool Deliver(HWND dialog, const NativeEvent& event) {
    const auto* receiver = reinterpret_cast<EventReceiver*>(GetWindowLongPtrW(dialog, DWLP_USER));
    return receiver && receiver->handler && receiver->handler(receiver->context, event);
}

// The dropped files' paths, with the system's drop released.
std::vector<std::string> TakeDroppedPaths(HDROP drop) {
    std::vector<std::string> paths;
    const UINT count = DragQueryFileW(drop, 0xFFFFFFFFu, nullptr, 0);
    for (UINT file = 0; file < count; ++file) {
        std::wstring path(DragQueryFileW(drop, file, nullptr, 0), L'\0');
        DragQueryFileW(drop, file, path.data(), static_cast<UINT>(path.size() + 1));
        paths.push_back(NarrowUtf16(path.c_str()));
    }
    DragFinish(drop);
    return paths;
}

bool DeliverDrop(HWND dialog, HDROP drop) {
    const std::vector<std::string> paths = TakeDroppedPaths(drop);
    return Deliver(dialog, {NativeEventKind::Drop, 0, 0, nullptr, &paths});
}

bool PaintMinimised(HWND dialog) {
    const bool handled = Deliver(dialog, {NativeEventKind::PaintMinimised, 0, 0, nullptr});
    ValidateRect(dialog, nullptr);
    return handled;
}

// The events the layer routes; everything else is the system's.
INT_PTR CALLBACK ReceivingDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG:
        SetWindowLongPtrW(dialog, DWLP_USER, lParam);
        return FALSE; // the layer chooses the focus
    case WM_NCDESTROY:
        Deliver(dialog, {NativeEventKind::Destroyed, 0, 0, nullptr});
        delete reinterpret_cast<EventReceiver*>(GetWindowLongPtrW(dialog, DWLP_USER));
        SetWindowLongPtrW(dialog, DWLP_USER, 0);
        return FALSE;
    case WM_COMMAND:
        return Deliver(dialog, {NativeEventKind::Command, LOWORD(wParam), HIWORD(wParam),
                                reinterpret_cast<HWND>(lParam)});
    case WM_NOTIFY: {
        const auto* header = reinterpret_cast<const NMHDR*>(lParam);
        return Deliver(dialog, {NativeEventKind::Notify, static_cast<int>(header->idFrom),
                                header->code, header->hwndFrom});
    }
    case WM_SYSCOMMAND:
        return Deliver(dialog,
                       {NativeEventKind::SystemCommand, static_cast<int>(wParam), 0, nullptr});
    case WM_CLOSE:
        return Deliver(dialog, {NativeEventKind::Close, 0, 0, nullptr});
    case WM_PAINT:
        return IsIconic(dialog) && PaintMinimised(dialog);
    case POSTED_TURN:
        return Deliver(dialog, {NativeEventKind::Posted, 0, 0, nullptr});
    case WM_DROPFILES:
        return DeliverDrop(dialog, reinterpret_cast<HDROP>(wParam));
    default:
        return FALSE;
    }
}

bool IsDialogWindow(HWND window) {
    wchar_t name[8] = {};
    GetClassNameW(window, name, 8);
    return lstrcmpW(name, L"#32770") == 0;
}

} // namespace

std::vector<std::uint16_t> BuildDialogTemplateEx(const NativeDialog& dialog) {
    TemplateWriter out;
    out.Word(1);      // version
    out.Word(0xFFFF); // the extended template's signature
    out.DoubleWord(0);
    out.DoubleWord((dialog.traits & DLG_APPWINDOW) != 0 ? WS_EX_APPWINDOW : 0);
    out.DoubleWord(StyleOf(WS_POPUP | WS_CAPTION | DS_SETFONT, dialog.traits, DIALOG_TRAIT_STYLES));
    out.Word(static_cast<std::uint32_t>(dialog.controls.size()));
    for (const int value : {0, 0, dialog.cx, dialog.cy})
        out.Word(static_cast<std::uint16_t>(value));
    out.Word(0); // no menu
    out.Word(0); // the standard dialog class
    out.Text(dialog.caption);
    out.Word(static_cast<std::uint32_t>(dialog.pointSize));
    out.Word(FW_NORMAL);
    out.Word(DEFAULT_CHARSET << 8); // not italic; the character set in the high byte
    out.Text(dialog.fontFace);
    for (const NativeControl& control : dialog.controls)
        WriteControl(out, control);
    return out.Take();
}

NativeWindow CreateNativeDialog(const NativeDialog& dialog, NativeWindow owner) {
    return CreateNativeDialog(dialog, owner, nullptr, nullptr);
}

NativeWindow CreateNativeDialog(const NativeDialog& dialog, NativeWindow owner,
                                NativeEventHandler handler, void* context) {
    const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX),
                                        ICC_LISTVIEW_CLASSES | ICC_PROGRESS_CLASS};
    InitCommonControlsEx(&controls);
    const std::vector<std::uint16_t> bytes = BuildDialogTemplateEx(dialog);
    auto* receiver = new EventReceiver{handler, context};
    HWND window = CreateDialogIndirectParamW(
        GetModuleHandleW(nullptr), reinterpret_cast<LPCDLGTEMPLATEW>(bytes.data()),
        static_cast<HWND>(owner), ReceivingDialogProc, reinterpret_cast<LPARAM>(receiver));
    if (window == nullptr) {
        delete receiver;
        return nullptr;
    }
    FinishControls(window, dialog);
    return window;
}

bool PostNativeTurn(NativeWindow dialog) {
    return PostMessageW(static_cast<HWND>(dialog), POSTED_TURN, 0, 0);
}

void AcceptNativeDrops(NativeWindow dialog, bool accept) {
    DragAcceptFiles(static_cast<HWND>(dialog), accept);
}

void RunNativeModalLoop(NativeWindow dialog, const bool* ended) {
    HWND window = static_cast<HWND>(dialog);
    MSG message{};
    // *ended is read only while the dialog lives: it may go with its window.
    while (IsWindow(window) && !*ended) {
        if (GetMessageW(&message, nullptr, 0, 0) <= 0) {
            PostQuitMessage(static_cast<int>(message.wParam));
            return;
        }
        HandleNativeMessage(message);
    }
}

void CallWhenDestroyed(NativeWindow window, NativeWindowGone gone) {
    std::vector<NativeWindowGone>& watching = WatchOf(static_cast<HWND>(window)).gone;
    if (std::find(watching.begin(), watching.end(), gone) == watching.end())
        watching.push_back(gone);
}

void CallAfterDestruction(NativeWindow window, std::function<void()> after) {
    WatchOf(static_cast<HWND>(window)).after.push_back(std::move(after));
}

void HandleNativeMessage(MSG& message) {
    HWND root = message.hwnd ? GetAncestor(message.hwnd, GA_ROOT) : nullptr;
    if (root != nullptr && IsDialogWindow(root)) {
        const bool escape = message.message == WM_KEYDOWN && message.wParam == VK_ESCAPE;
        if (escape && IsOwnNativeDialog(root) &&
            Deliver(root, {NativeEventKind::Escape, 0, 0, nullptr}))
            return;
        if (IsDialogMessageW(root, &message))
            return;
    }
    TranslateMessage(&message);
    DispatchMessageW(&message);
}

// Its user data is its receiver; the system's dialogs keep data of their own there.
bool IsOwnNativeDialog(NativeWindow window) {
    return GetWindowLongPtrW(static_cast<HWND>(window), DWLP_DLGPROC) ==
           reinterpret_cast<LONG_PTR>(ReceivingDialogProc);
}

std::uint32_t NativeTraitsOf(NativeWindow control) {
    return static_cast<std::uint32_t>(
        reinterpret_cast<std::uintptr_t>(GetPropW(static_cast<HWND>(control), TRAITS_PROPERTY)));
}
