#include "platform/win32/sys/NativeFileDialog.h"

#include "platform/win32/sys/Utf16.h"

#include <algorithm>
#include <windows.h>

// After <windows.h>, whose types it uses.
#include <commdlg.h>

namespace {

// Room for the chosen names: about 40,000 names of 25 characters. The dialog reports every name
// it holds; the folder and each name are separated by zero characters.
constexpr std::size_t NAMES_ROOM = 1u << 20;

// "label|pattern||" becomes "label\0pattern\0\0", the form the dialog takes.
std::wstring NativeFilter(const std::string& filter) {
    std::wstring wide = Widened(filter);
    std::replace(wide.begin(), wide.end(), L'|', L'\0');
    return wide + L'\0';
}

// One file: its full path. Several: the folder, then each name, each text ended by a zero.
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

} // namespace

NativeChosenFiles ChooseFilesToOpen(NativeWindow owner, const NativeOpenFiles& request) {
    const std::wstring title = Widened(request.title);
    const std::wstring filter = NativeFilter(request.filter);
    const std::wstring initialDir = Widened(request.initialDir);
    std::wstring names = Widened(request.fileName);
    names.resize(NAMES_ROOM, L'\0');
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
    if (!GetOpenFileNameW(&dialog))
        return {false, {}, {}};
    return ChosenFrom(names, dialog.nFileOffset);
}
