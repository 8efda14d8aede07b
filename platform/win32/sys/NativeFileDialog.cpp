#include "platform/win32/sys/NativeFileDialog.h"

#include "platform/win32/sys/NativeWindow.h"
#include "platform/win32/sys/Utf16.h"

#include <algorithm>
#include <windows.h>

// After <windows.h>, whose types it uses.
#include <cderr.h>
#include <commdlg.h>

namespace {

constexpr const char* CHOOSE_AGAIN_TEXT =
    "More files were chosen than the dialog can report at once, so none of them was taken.\n\n"
    "Open it again with room for many more, and choose them again?";
constexpr const char* TOO_MANY_TEXT =
    "Still more files were chosen than the dialog can report at once, so none of them was taken. "
    "Please choose fewer files at a time.";

// "label|pattern||" becomes "label\0pattern\0\0", the form the dialog takes.
std::wstring NativeFilter(const std::string& filter) {
    std::wstring wide = Widened(filter);
    std::replace(wide.begin(), wide.end(), L'|', L'\0');
    return wide + L'\0';
}

// One file: its full path. Several: the folder, then each name, each text ended by a zero.
// The dialog reports every name it holds.
NativeChosenFiles ChosenFrom(const std::wstring& names, std::size_t firstName) {
    NativeChosenFiles chosen{true, {}, {}};
    if (firstName == 0 || names[firstName - 1] != L'\0') {
        chosen.folder = NarrowUtf16(names.substr(0, firstName > 0 ? firstName - 1 : 0).c_str());
        chosen.paths.push_back(NarrowUtf16(names.c_str()));
        return chosen;
    }
    chosen.folder = NarrowUtf16(names.c_str());
    for (std::size_t at = firstName; at < names.size() && names[at] != L'\0';) {
        const std::wstring name(names.c_str() + at);
        chosen.paths.push_back(chosen.folder + "\\" + NarrowUtf16(name.c_str()));
        at += name.size() + 1;
    }
    return chosen;
}

// One run of the dialog with this room for the names; false, with `chosen` not confirmed, when
// the choice did not fit.
bool ChooseWithRoom(NativeWindow owner, const NativeOpenFiles& request, std::size_t room,
                    NativeChosenFiles& chosen) {
    const std::wstring title = Widened(request.title);
    const std::wstring filter = NativeFilter(request.filter);
    const std::wstring initialDir = Widened(request.initialDir);
    std::wstring names = Widened(request.fileName);
    names.resize(std::max(room, names.size() + 1), L'\0');
    OPENFILENAMEW dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = static_cast<HWND>(owner);
    dialog.lpstrFilter = filter.c_str();
    dialog.nFilterIndex = 1;
    dialog.lpstrFile = names.data();
    dialog.nMaxFile = static_cast<DWORD>(names.size());
    dialog.lpstrInitialDir = initialDir.empty() ? nullptr : initialDir.c_str();
    dialog.lpstrTitle = title.c_str();
    dialog.Flags = OFN_EXPLORER | OFN_HIDEREADONLY | OFN_NOCHANGEDIR |
                   (request.multiple ? OFN_ALLOWMULTISELECT : 0);
    chosen = {false, {}, {}};
    if (GetOpenFileNameW(&dialog))
        chosen = ChosenFrom(names, dialog.nFileOffset);
    // The room the dialog asks for comes in 16 bits only, too few for a large choice.
    return chosen.confirmed || CommDlgExtendedError() != FNERR_BUFFERTOOSMALL;
}

} // namespace

NativeChosenFiles ChooseFilesToOpen(NativeWindow owner, const NativeOpenFiles& request) {
    NativeChosenFiles chosen{false, {}, {}};
    if (ChooseWithRoom(owner, request, request.namesRoom, chosen) ||
        ShowNativeMessageBox(owner, CHOOSE_AGAIN_TEXT, request.title, NativeBox::Question) !=
            NativeAnswer::Yes ||
        ChooseWithRoom(owner, request, request.namesRoom * OPEN_FILES_ROOM_GROWTH, chosen))
        return chosen;
    ShowNativeMessageBox(owner, TOO_MANY_TEXT, request.title, NativeBox::Notice);
    return chosen;
}
