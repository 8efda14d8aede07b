// Template of the main window: every control in creation order, in dialog units of its font.
#include "res/DialogTemplates.h"

#include "res/ResourceIds.h"
#include "res/Version.h"

#include <string_view>

namespace {

using K = ControlKind;

constexpr DWORD TAB = CTL_TABSTOP;
// Hidden and disabled go together, so that such a control is neither seen nor usable. No entry
// with OFF also carries TAB.
constexpr DWORD OFF = CTL_HIDDEN | CTL_DISABLED; // kept in the template, never used
// Used by IDC_FILE_LIST alone. CTL_TABSTOP is already part of it, so that entry adds no TAB.
constexpr DWORD LIST_STYLE =
    CTL_REPORT | CTL_SINGLESEL | CTL_SHOWSELALWAYS | CTL_SORTED | CTL_BORDER | CTL_TABSTOP;

// After kind, number and text come x, y, width, height and style. A row's position is its creation
// index, which LabelIndex hands to kAccessibleNames at compile time, so moved rows need no change
// there. Many labels share IDC_STATIC and cannot be told apart by number, only by text or
// position. The group boxes stack without overlap: "MP3 Files:" ends at 30 + 119 = 149, "MP3
// Properties:" runs from 150 to 260, and "File names:" from there to 315, which leaves the last 20
// of the 335 units for status and progress.
constexpr ControlTemplate kControls[] = {
    {K::Edit, IDC_TRACK, "", 75, 160, 30, 13, CTL_DIGITS | TAB},
    {K::Edit, IDC_TITLE, "", 50, 190, 114, 12, TAB},
    {K::Edit, IDC_ARTIST, "", 50, 215, 114, 12, TAB},
    {K::Edit, IDC_ALBUM, "", 50, 240, 114, 13, TAB},
    {K::Edit, IDC_YEAR, "", 220, 190, 35, 12, CTL_DIGITS | TAB},
    {K::DropDownList, IDC_GENRE, "", 219, 215, 77, 64, CTL_SORTED | CTL_VSCROLL | TAB},
    {K::Edit, IDC_COMMENT, "", 220, 240, 114, 12, TAB},
    {K::PushButton, IDC_WRITE_ALL, "Write all tags to all files", 347, 183, 104, 19, TAB},
    {K::PushButton, IDC_APPLY_CHECKED, "Apply checked tags to all files", 345, 215, 105, 14, OFF},
    {K::PushButton, IDC_RENAME_ALL, "&Rename all files", 155, 270, 75, 17, TAB},
    {K::PushButton, IDC_CLOSE, "Close", 281, 13, 50, 14, CTL_DEFAULT | OFF},
    {K::PushButton, IDCANCEL, "Cancel", 195, 18, 50, 14, OFF},
    {K::ListBox, IDC_HIDDEN_LIST, "", 225, 18, 134, 18, OFF},
    {K::Edit, IDC_PATH, "", 195, 160, 220, 16, CTL_READONLY | TAB},
    {K::Label, 1007, "Artist:", 50, 205, 90, 10, 0},
    {K::Label, 1008, "Album:", 50, 230, 87, 10, 0},
    {K::Label, 1010, "Year:", 220, 180, 36, 10, 0},
    {K::Label, 1011, "Comment:", 220, 230, 87, 10, 0},
    {K::Label, 1012, "Genre:", 220, 205, 26, 10, 0},
    {K::GroupBox, 1013, "MP3 Properties:", 5, 150, 460, 110, 0},
    {K::GroupBox, 1014, "MP3 Files:", 5, 30, 460, 119, 0},
    {K::Label, 1015, "File's Path:", 150, 160, 36, 14, 0},
    {K::PushButton, IDC_ADD_FILES, "&AddFiles...", 10, 5, 60, 19, TAB},
    {K::PushButton, IDC_CLEAR_LIST, "&ClearList", 90, 5, 60, 19, TAB},
    {K::Label, 1019, "Title:", 50, 180, 87, 10, 0},
    {K::PushButton, IDC_READ_TAGS, "Read Tags", 196, 7, 54, 15, OFF},
    {K::ListView, IDC_FILE_LIST, "", 14, 45, 441, 94, LIST_STYLE},
    {K::PushButton, IDC_WRITE_CURRENT, "Write tags to current file", 349, 235, 103, 12, OFF},
    {K::Label, 1031, "CD Track Number:", 10, 160, 62, 13, 0},
    {K::PushButton, IDC_ALL_TITLE, "All ->", 10, 190, 32, 12, TAB},
    {K::PushButton, IDC_ALL_ARTIST, "All ->", 10, 215, 32, 12, TAB},
    {K::PushButton, IDC_ALL_ALBUM, "All ->", 10, 240, 32, 12, TAB},
    {K::PushButton, IDC_ALL_YEAR, "All ->", 180, 190, 32, 12, TAB},
    {K::PushButton, IDC_ALL_GENRE, "All ->", 180, 215, 32, 12, TAB},
    {K::PushButton, IDC_ALL_COMMENT, "All ->", 180, 240, 32, 12, TAB},
    {K::Progress, IDC_PROGRESS, "", 165, 320, 216, 10, CTL_HIDDEN | CTL_BORDER},
    {K::Edit, IDC_STATUS, "", 10, 320, 130, 12, CTL_READONLY | CTL_NOBORDER | TAB},
    {K::PushButton, IDC_QUIT, "&Quit", 405, 5, 60, 19, TAB},
    {K::PushButton, IDC_ABOUT, "A&bout", 325, 5, 60, 19, TAB},
    {K::Edit, IDC_NAME_PATTERN, "", 10, 280, 135, 13, TAB},
    {K::PushButton, IDC_DEFAULT_NAMES, "Default file names", 155, 290, 75, 17, TAB},
    {K::Label, IDC_STATIC, "New name settings:", 10, 270, 125, 10, 0},
    {K::DropDownList, IDC_PARAM_COMBO, "", 300, 185, 40, 63, OFF},
    {K::Label, IDC_STATIC, "Info: name parameters:", 300, 200, 39, 9, OFF},
    {K::PushButton, IDC_TEST, "Test", 155, 15, 35, 15, OFF},
    {K::GroupBox, IDC_STATIC, "File names:", 5, 260, 460, 55, 0},
    {K::GroupBox, IDC_STATIC, "Name parameters:", 248, 270, 203, 40, 0},
    {K::Label, IDC_STATIC, "%n - Track Number", 253, 290, 65, 10, 0},
    {K::Label, IDC_STATIC, "%t - Song Title", 253, 280, 50, 10, 0},
    {K::Label, IDC_STATIC, "%a - Artist Name", 323, 280, 65, 10, 0},
    // 57 wide, not 53: the text is 96 pixels at 96 dpi, and 53 units gave 93.
    {K::Label, IDC_STATIC, "%l - Album Name", 393, 280, 57, 10, 0},
    {K::Label, IDC_STATIC, "%y - Year", 393, 290, 38, 10, 0},
    {K::Label, IDC_STATIC, "%g - Genre", 323, 290, 60, 10, 0},
    {K::Label, IDC_STATIC, "%c - Comment", 253, 300, 65, 8, 0},
    {K::Label, IDC_STATIC, "Exmpl.: \"[%n] - %a - %t.mp3\" results in:", 10, 295, 133, 8,
     CTL_NOWORDWRAP},
    {K::Label, IDC_STATIC, "\"[01] - Artist - Song.mp3\"", 10, 305, 133, 8, CTL_NOWORDWRAP},
};
// Adding or dropping a row stops the build until this count is changed too, so a lost row cannot
// go unnoticed. Two swapped rows still pass.
static_assert(std::size(kControls) == 56);

// The same seven parameters also stand in kControls as the labels of the "Name parameters:" group,
// and those are the visible ones, since IDC_PARAM_COMBO is OFF. A changed parameter has to be
// edited in both places. The combo has no CTL_SORTED, unlike IDC_GENRE.
constexpr const char* kParameterItems[] = {
    "%n - track number", "%t - song title", "%a - artist name", "%l - album",
    "%y - year",         "%g - genre",      "%c - comment",
};

// Items are tied to their control by number, not by creation index. IDC_GENRE has no entry, so the
// template gives that list no items.
constexpr ComboItemsTemplate kComboItems[] = {{IDC_PARAM_COMBO, kParameterItems}};

// Creation index of the label with this text; the static_asserts below reject a missing one.
constexpr int LabelIndex(std::string_view text) {
    // The whole text must match, colon and case included, and the first match wins, so a text
    // looked up here must occur only once in kControls. For example, "Artist:" stands after
    // fourteen other rows and gives 14, while "All ->" would give the first of six buttons.
    for (int index = 0; index < static_cast<int>(std::size(kControls)); ++index)
        if (kControls[index].text == text)
            return index;
    // No row can have this index. IDC_STATUS and IDC_PROGRESS use the same -1 on purpose, so
    // AllLabelsFound has to look at the text as well to tell the two cases apart.
    return -1;
}

constexpr const char* kAllButton = "All -> "; // the six buttons are told apart by their field

// A row takes its name from a label, from a text of its own (with -1 as index), or from both, as
// the six "All ->" buttons do. Labels are looked up by text because "New name settings:" has only
// IDC_STATIC as its number. The file list is named by its group box, as it has no label.
constexpr AccessibleNameTemplate kAccessibleNames[] = {
    {IDC_TRACK, LabelIndex("CD Track Number:")},
    {IDC_TITLE, LabelIndex("Title:")},
    {IDC_ARTIST, LabelIndex("Artist:")},
    {IDC_ALBUM, LabelIndex("Album:")},
    {IDC_YEAR, LabelIndex("Year:")},
    {IDC_GENRE, LabelIndex("Genre:")},
    {IDC_COMMENT, LabelIndex("Comment:")},
    {IDC_PATH, LabelIndex("File's Path:")},
    {IDC_NAME_PATTERN, LabelIndex("New name settings:")},
    {IDC_FILE_LIST, LabelIndex("MP3 Files:")},
    {IDC_ALL_TITLE, LabelIndex("Title:"), kAllButton},
    {IDC_ALL_ARTIST, LabelIndex("Artist:"), kAllButton},
    {IDC_ALL_ALBUM, LabelIndex("Album:"), kAllButton},
    {IDC_ALL_YEAR, LabelIndex("Year:"), kAllButton},
    {IDC_ALL_GENRE, LabelIndex("Genre:"), kAllButton},
    {IDC_ALL_COMMENT, LabelIndex("Comment:"), kAllButton},
    {IDC_STATUS, -1, "Status"},
    {IDC_PROGRESS, -1, "Progress"},
};

// A name without a text of its own needs its label in the template.
constexpr bool AllLabelsFound() {
    // The six button rows carry a text and would pass even without their label, but each shares
    // its label with a field row above that has no text, so a missing one is still caught there.
    for (const AccessibleNameTemplate& name : kAccessibleNames)
        if (name.labelIndex < 0 && std::string_view(name.text).empty())
            return false;
    return true;
}
// Changing a label's text in kControls alone stops the build here: with "Year:" reworded,
// LabelIndex gives -1 for IDC_YEAR, which has no text to fall back on.
static_assert(AllLabelsFound(), "every named control needs its label in the template");

} // namespace

// The caption carries the version and a short release note after two blanks.
const DialogTemplate g_mainWindowTemplate{
    IDD_BRISKTUNE_DIALOG,
    "Brisktune   V" BRISKTUNE_VERSION "  (release " BRISKTUNE_RELEASE_DATE
    ", the Brisktune developers)",
    "MS Sans Serif",
    8,
    476,
    335,
    DLG_SYSMENU | DLG_MINIMIZEBOX | DLG_CENTER | DLG_APPWINDOW,
    kControls,
    kComboItems,
    kAccessibleNames,
};
