/*
 * Looks resources up by number in the one table registered through AfxSetResourceHandle. Only the
 * table's address is kept, and the dialogs and icons found are pointers to its data, so both must
 * outlive their use. Until a table is registered, each lookup answers as for a missing resource.
 * The accessible-name functions at the end work on text alone.
 */
#include "platform/Resource.h"

#include <cstdlib>

namespace {

const ResourceTable* g_resources = nullptr;

} // namespace

void AfxSetResourceHandle(const ResourceTable* resources) {
    g_resources = resources;
}

const DialogTemplate* AfxFindDialogTemplate(UINT id) {
    if (g_resources == nullptr)
        return nullptr;
    for (const DialogTemplate* dialog : g_resources->dialogs)
        if (dialog != nullptr && dialog->id == id)
            return dialog;
    return nullptr;
}

HICON AfxFindIcon(UINT id) {
    if (g_resources == nullptr)
        return nullptr;
    for (const IconResource& icon : g_resources->icons)
        if (icon.id == id)
            return &icon;
    return nullptr;
}

HICON AfxTemplateIcon(const ControlTemplate& control) {
    const char* text = control.text ? control.text : "";
    // "#12" looks up icon 12; atoi stops at the first character that is not a digit.
    return text[0] == '#' ? AfxFindIcon(static_cast<UINT>(std::atoi(text + 1))) : nullptr;
}

bool AfxLoadString(UINT id, CString& text) {
    if (g_resources == nullptr)
        return false;
    for (const StringResource& entry : g_resources->strings) {
        if (entry.id == id) {
            text = entry.text;
            return true;
        }
    }
    return false;
}

CString AccessibleNameFromLabel(const CString& labelText) {
    std::string name;
    for (char c : labelText.Bytes())
        if (c != '&')
            name += c;
    // Tested before the blanks are trimmed, so only a colon in last place goes: "Title :" gives
    // "Title", but "Title: " keeps its colon.
    if (!name.empty() && name.back() == ':')
        name.pop_back();
    const std::size_t first = name.find_first_not_of(" \t\n\v\f\r");
    if (first == std::string::npos)
        return CString();
    const std::size_t last = name.find_last_not_of(" \t\n\v\f\r");
    return CString(name.substr(first, last - first + 1));
}

CString AccessibleNameOf(const AccessibleNameTemplate& name, const CString& labelText) {
    const CString text(name.text != nullptr ? name.text : "");
    return name.labelIndex < 0 ? text : text + AccessibleNameFromLabel(labelText);
}
