#pragma once
// What a dialog template says a control is and how it looks: the kinds and the layer's own style
// flags. Free of the layer's other types, so that a backend source that includes the system's
// headers can read them too.

#include <cstdint>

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
enum ControlStyle : std::uint32_t {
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

// Dialog styles.
enum DialogStyle : std::uint32_t {
    DLG_SYSMENU = 1u << 0,     // caption with a close box
    DLG_MINIMIZEBOX = 1u << 1, // a minimise button in the caption
    DLG_MODALFRAME = 1u << 2,  // a dialog frame; every dialog widget has one already
    DLG_CENTER = 1u << 3,      // opens centred on the screen, or over its owner
    DLG_APPWINDOW = 1u << 4,   // a button of its own on the task bar
};
