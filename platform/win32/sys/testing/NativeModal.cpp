/*
 * Reads a modal dialog through its child windows and drives it with clicks and keys. DescribeModal
 * picks the kind: a file dialog is known by its control numbers, any other dialog that is not the
 * layer's own is read as a message box, and the rest stay Dialog. Describing and clicking share
 * one test for buttons, so a text from the view can be handed back to ClickButtonWithText.
 * ShowFolderInFileDialog fills the name field, clicks OK and handles input until the folder read
 * back matches.
 */
#include "platform/win32/sys/testing/NativeModal.h"

#include "platform/win32/sys/NativeHandle.h"
#include "platform/win32/sys/Utf16.h"
#include "platform/win32/sys/testing/ModalWatch.h"
#include "platform/win32/sys/testing/NativeInput.h"
#include "platform/win32/sys/testing/NativeInspect.h"

#include <algorithm>
#include <windows.h>

// After <windows.h>, whose types they use.
#include <commctrl.h>
#include <commdlg.h>
#include <dlgs.h>

namespace {

std::string ClassOf(HWND window) {
    // A name over 63 characters is cut; if the call fails, the zeroed buffer gives "", which
    // matches none of the classes asked for.
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    return NarrowUtf16(name);
}

bool IsShownButton(HWND child) {
    const LONG style = GetWindowLongW(child, GWL_STYLE);
    // The kind is a number in the low bits, not a set of flags, so it is compared whole:
    // BS_AUTOCHECKBOX (3) contains the bit of BS_DEFPUSHBUTTON (1) but is no push button.
    const LONG kind = style & BS_TYPEMASK;
    return ClassOf(child) == "Button" && IsWindowVisible(child) &&
           (kind == BS_PUSHBUTTON || kind == BS_DEFPUSHBUTTON || kind == BS_COMMANDLINK ||
            kind == BS_DEFCOMMANDLINK);
}

std::string WithoutMnemonics(std::string text) {
    // Every & goes, doubled ones too, so a text to compare with the result must hold none.
    std::erase(text, '&');
    return text;
}

// The shown push buttons in the order the user reads them.
std::vector<HWND> ShownButtons(HWND dialog) {
    std::vector<HWND> buttons;
    for (const NativeChild& child : ChildrenOf(dialog))
        if (IsShownButton(Handle(child.window)))
            buttons.push_back(Handle(child.window));
    std::sort(buttons.begin(), buttons.end(), [](HWND a, HWND b) {
        RECT ra{}, rb{};
        GetWindowRect(a, &ra);
        GetWindowRect(b, &rb);
        // Buttons of one row share their top edge and go by the left one: (top 200, left 90) comes
        // before (200, 180), and both come after (150, 300).
        return ra.top != rb.top ? ra.top < rb.top : ra.left < rb.left;
    });
    return buttons;
}

bool IsIcon(HWND child) {
    return ClassOf(child) == "Static" &&
           (GetWindowLongW(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON;
}

// A visible static text of the box (not an icon, not empty).
bool IsShownText(HWND child) {
    return ClassOf(child) == "Static" && !IsIcon(child) && IsWindowVisible(child) &&
           GetWindowTextLengthW(child) > 0;
}

// A title bar's icon and buttons take about four lines' height of its font beside the caption.
bool CaptionFits(HWND box) {
    const NativeSize caption = NativeCaptionExtent(box);
    RECT window{};
    GetWindowRect(box, &window);
    // A caption 200 wide and 16 high needs a window of at least 200 + 4 * 16 = 264.
    return window.right - window.left >= caption.cx + 4 * caption.cy;
}

std::string FolderShownIn(HWND dialog) {
    wchar_t folder[MAX_PATH * 4] = {};
    // The system does not carry this message's buffer between processes, so the dialog must belong
    // to this one. With no answer the result is "".
    SendMessageW(dialog, CDM_GETFOLDERPATH, MAX_PATH * 4, reinterpret_cast<LPARAM>(folder));
    return NarrowUtf16(folder);
}

bool IsFileDialog(HWND dialog) {
    // cmb2 alone does not decide it: one of the two controls where NameField starts must be there
    // as well.
    return GetDlgItem(dialog, cmb2) != nullptr &&
           (GetDlgItem(dialog, cmb13) != nullptr || GetDlgItem(dialog, edt1) != nullptr);
}

void DescribeBox(HWND dialog, NativeModalView& view) {
    view.kind = NativeModalKind::Box;
    std::vector<std::string> texts;
    bool fits = true;
    for (const NativeChild& child : ChildrenOf(dialog)) {
        HWND window = Handle(child.window);
        if (IsShownText(window)) {
            texts.push_back(child.text);
            fits = fits && LabelShowsWholeText(window);
        }
        const auto icon = IsIcon(window) && IsWindowVisible(window)
                              ? reinterpret_cast<HICON>(SendMessageW(window, STM_GETICON, 0, 0))
                              : nullptr;
        view.anyIcon = view.anyIcon || icon != nullptr;
        // LoadIconW without a module returns the system's shared icon, so equal handles mean the
        // same picture.
        view.questionIcon = view.questionIcon || (icon && icon == LoadIconW(nullptr, IDI_QUESTION));
    }
    for (const std::string& text : texts)
        view.text += (view.text.empty() ? "" : "\n") + text;
    // A box in which no text was found reports false, although nothing in it was cut off.
    view.wholeTextFits = fits && !texts.empty();
    view.wholeCaptionFits = CaptionFits(dialog);
}

// The file dialog's name field: the edit of an extended combo box, of a combo box, or an edit.
HWND NameField(HWND dialog) {
    HWND field = GetDlgItem(dialog, cmb13);
    if (field == nullptr)
        return GetDlgItem(dialog, edt1);
    // The extended combo box hands out its edit by message, a plain one through GetComboBoxInfo,
    // which needs cbSize set beforehand. If cmb13 is an edit itself, or that call fails, cmb13 is
    // returned as it is.
    if (ClassOf(field) == WC_COMBOBOXEXA)
        return reinterpret_cast<HWND>(SendMessageW(field, CBEM_GETEDITCONTROL, 0, 0));
    COMBOBOXINFO combo{};
    combo.cbSize = sizeof combo;
    return ClassOf(field) != "Edit" && GetComboBoxInfo(field, &combo) ? combo.hwndItem : field;
}

HWND FileList(HWND dialog) {
    // FindWindowExW looks only at direct children, so the list is reached in two steps.
    HWND view = FindWindowExW(dialog, nullptr, L"SHELLDLL_DefView", nullptr);
    return view ? FindWindowExW(view, nullptr, L"SysListView32", nullptr) : nullptr;
}

// Paths as Windows compares them: either separator, any letter case, no final separator.
std::wstring Comparable(const std::string& path) {
    std::wstring wide = Widened(path);
    std::replace(wide.begin(), wide.end(), L'/', L'\\');
    // Stopping at three characters keeps the separator of a drive's root: "C:/Music/" becomes
    // "c:\music", but "C:/" becomes "c:\".
    while (wide.size() > 3 && wide.back() == L'\\')
        wide.pop_back();
    CharLowerBuffW(wide.data(), static_cast<DWORD>(wide.size()));
    return wide;
}

} // namespace

NativeModalView DescribeModal(NativeWindow dialog) {
    HWND window = Handle(dialog);
    NativeModalView view{};
    view.kind = NativeModalKind::Dialog;
    view.caption = NativeText(window);
    for (HWND button : ShownButtons(window))
        view.buttons.push_back(WithoutMnemonics(NativeText(button)));
    if (IsFileDialog(window)) {
        view.kind = NativeModalKind::FileDialog;
        view.folder = FolderShownIn(window);
    } else if (!IsOwnNativeDialog(window)) {
        DescribeBox(window, view);
    }
    return view;
}

bool ClickButtonWithId(NativeWindow dialog, int id) {
    HWND button = GetDlgItem(Handle(dialog), id);
    if (button == nullptr || !IsShownButton(button) || !IsWindowEnabled(button))
        return false;
    ClickCentre(button);
    return true;
}

bool ClickButtonWithText(NativeWindow dialog, const std::string& text) {
    for (HWND button : ShownButtons(Handle(dialog))) {
        // Of several buttons with this text, the first enabled one in reading order is clicked.
        if (WithoutMnemonics(NativeText(button)) == text && IsWindowEnabled(button)) {
            ClickCentre(button);
            return true;
        }
    }
    return false;
}

bool ShowFolderInFileDialog(NativeWindow dialog, const std::string& folder) {
    HWND window = Handle(dialog);
    if (!PutInFileNameField(dialog, folder) || !ClickButtonWithId(dialog, IDOK))
        return false;
    // The lambda below captures nothing and reads this static instead, so it must be set anew
    // before each wait.
    static std::wstring wanted;
    wanted = Comparable(folder);
    return HandleInputUntil(
        [](NativeWindow shown) { return Comparable(FolderShownIn(Handle(shown))) == wanted; },
        window, 5000);
}

bool PutInFileNameField(NativeWindow dialog, const std::string& text) {
    HWND field = NameField(Handle(dialog));
    if (field == nullptr)
        return false;
    ClickCentre(field);
    // SendMessageW returns only after the field has taken the text, so the temporary string lives
    // long enough.
    SendMessageW(field, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(Widened(text).c_str()));
    return true;
}

bool TypeInFileNameField(NativeWindow dialog, const std::string& text) {
    HWND field = NameField(Handle(dialog));
    if (field == nullptr)
        return false;
    ClickCentre(field);
    // Keys go to the control with the focus, hence the click first; without emptying the field,
    // the new text would join the old.
    PressNamedKeys("Ctrl+A Delete");
    PostTyping(text);
    return true;
}

bool SelectAllInFileList(NativeWindow dialog) {
    HWND list = FileList(Handle(dialog));
    if (list == nullptr)
        return false;
    SetFocus(list);
    // Lets the list deal with the change of focus before the keys arrive.
    HandleWaitingInput();
    if (!PressNamedKeys("Ctrl+A"))
        return false;
    // Wine's file list takes no Ctrl+A: the keyboard's other way to select every entry.
    return SendMessageW(list, LVM_GETSELECTEDCOUNT, 0, 0) > 0 || PressNamedKeys("Home Shift+End");
}

bool DoubleClickInFileList(NativeWindow dialog, const std::string& name) {
    HWND list = FileList(Handle(dialog));
    const std::wstring wide = Widened(name);
    LVFINDINFOW find{};
    // This flag alone matches an entry's whole text, not just its beginning; the -1 below starts
    // the search at the first row.
    find.flags = LVFI_STRING;
    find.psz = wide.c_str();
    const auto row =
        list ? static_cast<int>(SendMessageW(list, LVM_FINDITEMW, static_cast<WPARAM>(-1),
                                             reinterpret_cast<LPARAM>(&find)))
             : -1;
    if (row < 0)
        return false;
    // Scrolling has to come before the rectangle is read: it moves the row, and a click outside
    // the visible part would miss.
    SendMessageW(list, LVM_ENSUREVISIBLE, static_cast<WPARAM>(row), FALSE);
    RECT item{};
    // The message reads from `left` which part is wanted, then overwrites the structure with
    // client coordinates, as mouse messages use them. A label from (40, 20) to (140, 36) is
    // clicked at (90, 28).
    item.left = LVIR_LABEL;
    SendMessageW(list, LVM_GETITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
    const LPARAM at = MAKELPARAM((item.left + item.right) / 2, (item.top + item.bottom) / 2);
    // A double-click arrives as down, up, double-click, up. The messages are posted because a list
    // view waits inside its button-down handling for the release, which must already be in the
    // queue.
    PostMessageW(list, WM_LBUTTONDOWN, MK_LBUTTON, at);
    PostMessageW(list, WM_LBUTTONUP, 0, at);
    PostMessageW(list, WM_LBUTTONDBLCLK, MK_LBUTTON, at);
    PostMessageW(list, WM_LBUTTONUP, 0, at);
    HandleWaitingInput();
    return true;
}
