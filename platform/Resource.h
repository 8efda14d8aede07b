#pragma once
// Resources as data: dialog templates, strings and icons, looked up by number like compiled
// resources. The program registers its table once (AfxSetResourceHandle) before any window exists.
//
// Positions and sizes in a dialog template are dialog units of the template's font.

#include "platform/String.h"
#include "platform/Types.h"

#include <span>

enum class ControlKind {
    PushButton,
    Edit,
    Label,
    GroupBox,
    ListBox,
    ListView,
    DropDownList,
    Progress,
    Icon
};

// Control styles: this layer's own flags, named for what they do.
enum ControlStyle : DWORD {
    CTL_HIDDEN = 1u << 0,   // created hidden; never shown, never reached with Tab
    CTL_DISABLED = 1u << 1, // created disabled
    CTL_TABSTOP = 1u << 2,  // reached with Tab, in creation order
    CTL_DEFAULT = 1u << 3,  // the dialog's default push button
    CTL_READONLY = 1u << 4, // edit: text cannot be changed by typing
    CTL_DIGITS = 1u << 5,   // edit: only the digits 0-9 can be typed
    CTL_NOBORDER = 1u << 6, // edit without a frame
    CTL_BORDER = 1u << 7,   // list view, progress bar: with a frame
    CTL_SORTED = 1u << 8, // drop-down list: items sorted ignoring case; list view: rows by column 0
    CTL_VSCROLL = 1u << 9,        // drop-down list: vertical scroll bar in the open list
    CTL_SINGLESEL = 1u << 10,     // list view: at most one selected row
    CTL_SHOWSELALWAYS = 1u << 11, // list view: selection shown also without focus
    CTL_REPORT = 1u << 12,        // list view: rows and columns
    CTL_NOWORDWRAP = 1u << 13,    // label: one line, cut at the right
};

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

enum DialogStyle : DWORD {
    DLG_SYSMENU = 1u << 0,     // caption with a close box
    DLG_MINIMIZEBOX = 1u << 1, // a minimise button in the caption
    DLG_MODALFRAME = 1u << 2,  // a dialog frame; every dialog widget has one already
    DLG_CENTER = 1u << 3,      // opens centred on the screen, or over its owner
    DLG_APPWINDOW = 1u << 4,   // a button of its own on the task bar
};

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
bool AfxLoadString(UINT id, CString& text);           // false, text unchanged, when missing
