// Template of the about box, in dialog units of its font.
#include "res/DialogTemplates.h"

#include "res/ResourceIds.h"
#include "res/Version.h"

namespace {

using K = ControlKind;

// The icon control names its picture as "#" and the icon's number.
constexpr ControlTemplate kControls[] = {
    {K::Icon, IDC_STATIC, "#128", 11, 17, 20, 20, 0},
    {K::Label, IDC_STATIC, "Brisktune Version " BRISKTUNE_VERSION, 48, 10, 119, 8, 0},
    {K::Label, IDC_STATIC, BRISKTUNE_NOTICE, 48, 22, 127, 8, 0},
    {K::PushButton, IDOK, "OK", 178, 7, 50, 14, CTL_DEFAULT | CTL_TABSTOP},
    {K::Label, IDC_STATIC, BRISKTUNE_MAKER, 48, 34, 119, 8, 0},
    {K::Label, IDC_STATIC, BRISKTUNE_WEB, 48, 58, 119, 8, 0},
    {K::Label, IDC_STATIC, BRISKTUNE_CONTACT, 48, 46, 119, 8, 0},
};

} // namespace

const DialogTemplate g_aboutBoxTemplate{
    IDD_ABOUTBOX,
    "About Brisktune",
    "MS Sans Serif",
    8,
    235,
    76,
    DLG_SYSMENU | DLG_MODALFRAME | DLG_CENTER,
    kControls,
    {},
    {},
};
