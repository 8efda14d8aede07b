#include "platform/win32/sys/NativeListView.h"

#include "platform/ListNavigation.h"
#include "platform/win32/sys/NativeHandle.h"
#include "platform/win32/sys/Utf16.h"

#include <windows.h>

#include <algorithm>
#include <commctrl.h>
#include <optional>
#include <string>

namespace {

constexpr UINT_PTR SUBCLASS_ID = 1;
constexpr int DEFAULT_COLUMN_WIDTH = 100;

// The list whose own LVN_ITEMCHANGED is on its way to the dialog; every other one stays inside.
HWND g_reportingList = nullptr;

LRESULT CALLBACK VirtualListProc(HWND list, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                 DWORD_PTR rows);

// The tip a list shows over a cell whose text it cuts: made when first needed, destroyed with the
// list.
struct CellTip {
    HWND tip = nullptr;
    int row = -1, column = -1; // the cell under the mouse, -1 for none
    std::wstring text;
};

// What a virtual list keeps beside the layer's rows.
struct VirtualList {
    NativeListRows* rows;
    CellTip cellTip;
    bool stale = false; // the rows wait to be shown
};

// The list last asked for its rows: under Wine each look-up of a window's subclass is a call to
// the server, which would cost a batch of 100,000 inserts seconds.
struct LastList {
    HWND list = nullptr;
    VirtualList* virtualList = nullptr;
} g_lastList;

// Posted to a list whose rows wait to be shown, once while they wait.
UINT ShowRowsMessage() {
    static const UINT message = RegisterWindowMessageW(L"Brisktune.ShowRows");
    return message;
}

void ShowStaleRows(HWND list, VirtualList& virtualList) {
    if (!virtualList.stale)
        return;
    virtualList.stale = false;
    virtualList.rows->ShowStaleRows(list);
}

std::optional<ListMoveKey> MoveKeyOf(WPARAM key) {
    for (const int modifier : {VK_SHIFT, VK_CONTROL, VK_MENU})
        if (GetKeyState(modifier) < 0)
            return std::nullopt;
    switch (key) {
    case VK_UP:
        return ListMoveKey::Up;
    case VK_DOWN:
        return ListMoveKey::Down;
    case VK_PRIOR:
        return ListMoveKey::PageUp;
    case VK_NEXT:
        return ListMoveKey::PageDown;
    case VK_HOME:
        return ListMoveKey::Home;
    case VK_END:
        return ListMoveKey::End;
    default:
        return std::nullopt;
    }
}

void SetRowState(HWND list, int row, UINT state) {
    LVITEMW item{};
    item.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
    item.state = state;
    SendMessageW(list, LVM_SETITEMSTATE, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
}

int FocusedRow(HWND list) {
    return static_cast<int>(
        SendMessageW(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_FOCUSED));
}

// The one selected row, found without a walk over the rows where it can be: the list's own
// search walks every row of a long list (under Wine, on each insert into a shown list). The
// selected row is the focused one, as SelectRow and the list's own clicks and keys leave it.
int SelectedRow(HWND list) {
    if (SendMessageW(list, LVM_GETSELECTEDCOUNT, 0, 0) == 0)
        return -1;
    const int focused = FocusedRow(list);
    if (focused >= 0 &&
        (SendMessageW(list, LVM_GETITEMSTATE, static_cast<WPARAM>(focused), LVIS_SELECTED) &
         LVIS_SELECTED) != 0)
        return focused;
    return static_cast<int>(
        SendMessageW(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
}

// Only the rows that hold the selection or the focus lose them: clearing every row passes over
// all of them.
void SelectRow(HWND list, int row, bool scroll) {
    for (const int holding : {SelectedRow(list), FocusedRow(list)})
        if (holding >= 0 && holding != row)
            SetRowState(list, holding, 0);
    if (row < 0)
        return;
    SetRowState(list, row, LVIS_SELECTED | LVIS_FOCUSED);
    if (scroll)
        SendMessageW(list, LVM_ENSUREVISIBLE, static_cast<WPARAM>(row), FALSE);
}

void ReportKeySelection(HWND list, int row) {
    NMLISTVIEW change{};
    change.hdr = {list, static_cast<UINT_PTR>(GetDlgCtrlID(list)), LVN_ITEMCHANGED};
    change.iItem = row;
    change.uNewState = LVIS_SELECTED | LVIS_FOCUSED;
    change.uChanged = LVIF_STATE;
    g_reportingList = list;
    SendMessageW(GetParent(list), WM_NOTIFY, change.hdr.idFrom, reinterpret_cast<LPARAM>(&change));
    g_reportingList = nullptr;
}

// The move keys follow the layer's rule (with no row selected, Down shows the first row).
LRESULT MoveByKey(HWND list, ListMoveKey key, const NativeListRows& rows) {
    const int before = NativeSelectedRow(list);
    const int page = static_cast<int>(SendMessageW(list, LVM_GETCOUNTPERPAGE, 0, 0));
    const int row = RowAfterMoveKey(key, before, rows.RowTotal(), page);
    if (row >= 0 && row != before) {
        SelectRow(list, row, true);
        ReportKeySelection(list, row);
    }
    return 0;
}

// Any other key (typing the start of a text, Space) is the list's own; one that took the
// selection away gives it back.
LRESULT KeyOfTheList(HWND list, UINT message, WPARAM wParam, LPARAM lParam) {
    const int before = NativeSelectedRow(list);
    const LRESULT result = DefSubclassProc(list, message, wParam, lParam);
    const int after = NativeSelectedRow(list);
    if (after < 0 && before >= 0)
        SelectRow(list, before, false);
    else if (after != before)
        ReportKeySelection(list, after);
    return result;
}

// A click beside the rows leaves no row selected, before the list reports the click.
LRESULT LeftButtonDown(HWND list, WPARAM wParam, LPARAM lParam) {
    LVHITTESTINFO hit{};
    hit.pt = {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
    SendMessageW(list, LVM_SUBITEMHITTEST, 0, reinterpret_cast<LPARAM>(&hit));
    if (hit.iItem < 0)
        SelectRow(list, -1, false);
    return DefSubclassProc(list, WM_LBUTTONDOWN, wParam, lParam);
}

// The list leaves this much room either side of a cell's text.
constexpr int CELL_TEXT_MARGIN = 6;
constexpr UINT_PTR CELL_TIP_TIMER = 0x7469;

TTTOOLINFOW CellTool(HWND list) {
    TTTOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    tool.hwnd = list;
    return tool;
}

HWND CellTipWindow(HWND list, CellTip& cellTip) {
    if (cellTip.tip != nullptr)
        return cellTip.tip;
    cellTip.tip = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                                  WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP, 0, 0, 0, 0, list,
                                  nullptr, GetModuleHandleW(nullptr), nullptr);
    TTTOOLINFOW tool = CellTool(list);
    tool.uFlags = TTF_TRACK | TTF_ABSOLUTE;
    tool.lpszText = const_cast<wchar_t*>(L"");
    SendMessageW(cellTip.tip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    return cellTip.tip;
}

RECT CellLabel(HWND list, int row, int column) {
    RECT cell{};
    cell.top = column;
    cell.left = LVIR_LABEL;
    SendMessageW(list, LVM_GETSUBITEMRECT, static_cast<WPARAM>(row),
                 reinterpret_cast<LPARAM>(&cell));
    return cell;
}

// Measured with the list's own font.
bool IsCut(HWND list, const RECT& label, const std::wstring& text) {
    const auto width = static_cast<int>(
        SendMessageW(list, LVM_GETSTRINGWIDTHW, 0, reinterpret_cast<LPARAM>(text.c_str())));
    return width + 2 * CELL_TEXT_MARGIN > label.right - label.left;
}

void HideCellTip(HWND list, CellTip& cellTip) {
    KillTimer(list, CELL_TIP_TIMER);
    cellTip.row = cellTip.column = -1;
    if (cellTip.tip == nullptr)
        return;
    TTTOOLINFOW tool = CellTool(list);
    SendMessageW(cellTip.tip, TTM_TRACKACTIVATE, FALSE, reinterpret_cast<LPARAM>(&tool));
}

// Once the mouse has rested on a cut cell, its whole text shows just below the cell.
void ShowCellTip(HWND list, CellTip& cellTip, const NativeListRows& rows) {
    KillTimer(list, CELL_TIP_TIMER);
    if (cellTip.row < 0 || cellTip.row >= rows.RowTotal())
        return;
    WidenUtf8(rows.CellText(cellTip.row, cellTip.column).c_str(), cellTip.text);
    const RECT label = CellLabel(list, cellTip.row, cellTip.column);
    if (!IsCut(list, label, cellTip.text))
        return;
    HWND tip = CellTipWindow(list, cellTip);
    TTTOOLINFOW tool = CellTool(list);
    tool.lpszText = cellTip.text.data();
    SendMessageW(tip, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tool));
    POINT below{label.left, label.bottom + 2};
    ClientToScreen(list, &below);
    SendMessageW(tip, TTM_TRACKPOSITION, 0, MAKELPARAM(below.x, below.y));
    SendMessageW(tip, TTM_TRACKACTIVATE, TRUE, reinterpret_cast<LPARAM>(&tool));
}

// A move onto another cell hides the tip and waits for the mouse to rest there; leaving the
// list is reported, to hide the tip then.
void FollowMouse(HWND list, CellTip& cellTip, LPARAM lParam) {
    LVHITTESTINFO hit{};
    hit.pt = {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
    SendMessageW(list, LVM_SUBITEMHITTEST, 0, reinterpret_cast<LPARAM>(&hit));
    if (hit.iItem == cellTip.row && hit.iSubItem == cellTip.column)
        return;
    HideCellTip(list, cellTip);
    if (hit.iItem < 0)
        return;
    cellTip.row = hit.iItem;
    cellTip.column = hit.iSubItem;
    TRACKMOUSEEVENT leave{sizeof leave, TME_LEAVE, list, 0};
    TrackMouseEvent(&leave);
    const auto rest = static_cast<UINT>(
        SendMessageW(CellTipWindow(list, cellTip), TTM_GETDELAYTIME, TTDT_INITIAL, 0));
    SetTimer(list, CELL_TIP_TIMER, rest, nullptr);
}

// The messages that move the tip's cell or take the mouse or keyboard elsewhere.
bool FollowForCellTip(HWND list, VirtualList& virtualList, UINT message, WPARAM wParam,
                      LPARAM lParam) {
    CellTip& cellTip = virtualList.cellTip;
    switch (message) {
    case WM_MOUSEMOVE:
        FollowMouse(list, cellTip, lParam);
        return false;
    case WM_TIMER:
        if (wParam != CELL_TIP_TIMER)
            return false;
        ShowCellTip(list, cellTip, *virtualList.rows);
        return true;
    case WM_MOUSELEAVE:
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MOUSEWHEEL:
    case WM_VSCROLL:
    case WM_HSCROLL:
    case WM_KEYDOWN:
    case WM_KILLFOCUS:
        HideCellTip(list, cellTip);
        return false;
    default:
        return false;
    }
}

LRESULT CALLBACK VirtualListProc(HWND list, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                 DWORD_PTR data) {
    auto* virtualList = reinterpret_cast<VirtualList*>(data);
    NativeListRows* rows = virtualList->rows;
    if (message != WM_NCDESTROY)
        ShowStaleRows(list, *virtualList);
    if (message == ShowRowsMessage())
        return 0;
    if (FollowForCellTip(list, *virtualList, message, wParam, lParam))
        return 0;
    switch (message) {
    case WM_KEYDOWN:
        if (const std::optional<ListMoveKey> key = MoveKeyOf(wParam))
            return MoveByKey(list, *key, *rows);
        return KeyOfTheList(list, message, wParam, lParam);
    case WM_CHAR:
        return KeyOfTheList(list, message, wParam, lParam);
    case WM_LBUTTONDOWN:
        return LeftButtonDown(list, wParam, lParam);
    case WM_NCDESTROY:
        if (g_lastList.list == list)
            g_lastList = {};
        RemoveWindowSubclass(list, VirtualListProc, SUBCLASS_ID);
        if (virtualList->cellTip.tip != nullptr)
            DestroyWindow(virtualList->cellTip.tip);
        delete rows;
        delete virtualList;
        return DefSubclassProc(list, message, wParam, lParam);
    default:
        return DefSubclassProc(list, message, wParam, lParam);
    }
}

void AnswerCellText(const NativeListRows& rows, NMLVDISPINFOW& info) {
    LVITEMW& item = info.item;
    if ((item.mask & LVIF_TEXT) == 0 || item.pszText == nullptr || item.cchTextMax <= 0)
        return;
    std::wstring wide;
    WidenUtf8(rows.CellText(item.iItem, item.iSubItem).c_str(), wide);
    const std::size_t length = std::min(wide.size(), static_cast<std::size_t>(item.cchTextMax - 1));
    wide.copy(item.pszText, length);
    item.pszText[length] = L'\0';
}

int AnswerTyping(const NativeListRows& rows, const NMLVFINDITEMW& find) {
    if ((find.lvfi.flags & (LVFI_STRING | LVFI_PARTIAL)) == 0 || find.lvfi.psz == nullptr)
        return -1;
    return rows.RowStartingWith(NarrowUtf16(find.lvfi.psz), find.iStart);
}

// What a virtual list asks its dialog is answered here, and the native selection changes stay
// inside; every other notification goes on to the dialog.
LRESULT CALLBACK ListOwnerProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                               DWORD_PTR) {
    if (message == WM_NCDESTROY)
        RemoveWindowSubclass(dialog, ListOwnerProc, SUBCLASS_ID);
    if (message != WM_NOTIFY)
        return DefSubclassProc(dialog, message, wParam, lParam);
    auto* header = reinterpret_cast<NMHDR*>(lParam);
    const NativeListRows* rows = NativeListRowsOf(header->hwndFrom);
    if (rows == nullptr)
        return DefSubclassProc(dialog, message, wParam, lParam);
    switch (header->code) {
    case LVN_GETDISPINFOW:
        AnswerCellText(*rows, *reinterpret_cast<NMLVDISPINFOW*>(lParam));
        return 0;
    case LVN_ODFINDITEMW:
        return AnswerTyping(*rows, *reinterpret_cast<const NMLVFINDITEMW*>(lParam));
    case LVN_ITEMCHANGED:
        if (header->hwndFrom != g_reportingList)
            return 0;
        return DefSubclassProc(dialog, message, wParam, lParam);
    case LVN_ODSTATECHANGED:
        return 0;
    default:
        return DefSubclassProc(dialog, message, wParam, lParam);
    }
}

} // namespace

void AttachNativeListRows(NativeWindow list, NativeListRows* rows) {
    SetWindowSubclass(Handle(list), VirtualListProc, SUBCLASS_ID,
                      reinterpret_cast<DWORD_PTR>(new VirtualList{rows, {}}));
    SetWindowSubclass(GetParent(Handle(list)), ListOwnerProc, SUBCLASS_ID, 0);
    SendMessageW(Handle(list), LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_FULLROWSELECT,
                 LVS_EX_FULLROWSELECT);
}

namespace {

VirtualList* VirtualListOf(HWND list) {
    if (list == nullptr)
        return nullptr;
    if (g_lastList.list == list)
        return g_lastList.virtualList;
    DWORD_PTR data = 0;
    if (!GetWindowSubclass(list, VirtualListProc, SUBCLASS_ID, &data))
        return nullptr;
    g_lastList = {list, reinterpret_cast<VirtualList*>(data)};
    return g_lastList.virtualList;
}

} // namespace

NativeListRows* NativeListRowsOf(NativeWindow list) {
    VirtualList* virtualList = VirtualListOf(Handle(list));
    return virtualList ? virtualList->rows : nullptr;
}

void MarkNativeRowCountStale(NativeWindow list) {
    VirtualList* virtualList = VirtualListOf(Handle(list));
    if (virtualList == nullptr || virtualList->stale)
        return;
    virtualList->stale = true;
    PostMessageW(Handle(list), ShowRowsMessage(), 0, 0);
}

int InsertNativeColumn(NativeWindow list, int column, const std::string& heading, int width) {
    std::wstring wide;
    WidenUtf8(heading.c_str(), wide);
    LVCOLUMNW native{};
    native.mask = LVCF_FMT | LVCF_TEXT | LVCF_WIDTH;
    native.fmt = LVCFMT_LEFT;
    native.cx = width >= 0 ? width : DEFAULT_COLUMN_WIDTH;
    native.pszText = wide.data();
    return static_cast<int>(SendMessageW(Handle(list), LVM_INSERTCOLUMNW,
                                         static_cast<WPARAM>(column),
                                         reinterpret_cast<LPARAM>(&native)));
}

bool SetNativeColumnWidth(NativeWindow list, int column, int width) {
    return SendMessageW(Handle(list), LVM_SETCOLUMNWIDTH, static_cast<WPARAM>(column),
                        MAKELPARAM(width, 0)) != 0;
}

int NativeColumnWidth(NativeWindow list, int column) {
    return static_cast<int>(
        SendMessageW(Handle(list), LVM_GETCOLUMNWIDTH, static_cast<WPARAM>(column), 0));
}

void SetNativeRowCount(NativeWindow list, int count) {
    SendMessageW(Handle(list), LVM_SETITEMCOUNT, static_cast<WPARAM>(count), LVSICF_NOSCROLL);
}

void RedrawNativeRow(NativeWindow list, int row) {
    SendMessageW(Handle(list), LVM_REDRAWITEMS, static_cast<WPARAM>(row), row);
}

int NativeSelectedRow(NativeWindow list) {
    return SelectedRow(Handle(list));
}

void SelectNativeRow(NativeWindow list, int row) {
    SelectRow(Handle(list), row, false);
}

void SetNativeRedraw(NativeWindow list, bool redraw) {
    SendMessageW(Handle(list), WM_SETREDRAW, redraw ? TRUE : FALSE, 0);
    if (redraw)
        InvalidateRect(Handle(list), nullptr, TRUE);
}

std::string FoldNativeCase(const std::string& text) {
    std::wstring wide;
    WidenUtf8(text.c_str(), wide);
    CharLowerBuffW(wide.data(), static_cast<DWORD>(wide.size()));
    return NarrowUtf16(wide.c_str());
}
