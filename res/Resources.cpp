// The resource table: every template, string and icon of the program, found by number.
#include "res/Resources.h"

#include "res/DialogTemplates.h"
#include "res/ResourceIds.h"

namespace {

// The icon picture is an XPM image, which is C source itself; the same file is installed as the
// desktop icon.
#include "res/brisktune.xpm"

const DialogTemplate* const kDialogs[] = {&g_aboutBoxTemplate, &g_mainWindowTemplate};

const StringResource kStrings[] = {{IDS_ABOUTBOX, "&About Brisktune..."}};

const IconResource kIcons[] = {{IDR_MAINFRAME, brisktune_xpm}};

} // namespace

const ResourceTable g_resources{kDialogs, kStrings, kIcons};
