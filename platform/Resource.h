#pragma once
// Resources as data: dialog templates, strings and icons, looked up by number like compiled
// resources. The program registers its table once (AfxSetResourceHandle) before any window exists.
//
// Positions and sizes in a dialog template are dialog units of the template's font.

#include "platform/ControlTraits.h"
#include "platform/String.h"
#include "platform/Types.h"

#include <span>

struct ControlTemplate {
    ControlKind kind;
    int id; // IDC_STATIC for controls without a number
    const char* text;
    int x, y, cx, cy;
    DWORD style;
};

// Initial items of a drop-down list, added when the dialog is created.
struct ComboItemsTemplate {
    int id;
    std::span<const char* const> items;
};

// The name of a control for assistive tools: `text`, followed by the name the label at the
// creation index labelIndex gives (-1: no label). {IDC_TITLE, 24} is "Title" when label 24 reads
// "Title:", {IDC_ALL_TITLE, 24, "All -> "} is "All -> Title", {IDC_STATUS, -1, "Status"} is
// "Status".
struct AccessibleNameTemplate {
    int controlId;
    int labelIndex;
    const char* text = "";
};
// The name the entry gives, with labelText the text of its label ("" when it has none).
CString AccessibleNameOf(const AccessibleNameTemplate& name, const CString& labelText);
// The name a label's text gives: without the mnemonic marks "&", then without one trailing ":",
// then without blanks at either end ("&Title:" -> "Title").
CString AccessibleNameFromLabel(const CString& labelText);

struct DialogTemplate {
    UINT id;
    const char* caption;
    const char* fontFace;
    int pointSize;
    int cx, cy;
    DWORD style;
    std::span<const ControlTemplate> controls; // in creation order
    std::span<const ComboItemsTemplate> comboItems;
    std::span<const AccessibleNameTemplate> accessibleNames;
};

struct StringResource {
    UINT id;
    const char* text;
};

// An icon as an XPM image (a header line, one line per colour, one line per pixel row).
struct IconResource {
    UINT id;
    const char* const* xpm;
};

struct ResourceTable {
    std::span<const DialogTemplate* const> dialogs;
    std::span<const StringResource> strings;
    std::span<const IconResource> icons;
};

void AfxSetResourceHandle(const ResourceTable* resources);
const DialogTemplate* AfxFindDialogTemplate(UINT id); // nullptr when missing
HICON AfxFindIcon(UINT id);                           // nullptr when missing
// The icon an icon control of a template shows: its text names it as "#" and the icon's number;
// nullptr when it names none or the icon is missing.
HICON AfxTemplateIcon(const ControlTemplate& control);
bool AfxLoadString(UINT id, CString& text); // false, text unchanged, when missing
