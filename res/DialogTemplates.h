#pragma once
// The dialog templates of the program, each defined in its own source beside its controls.

#include "platform/Resource.h"

extern const DialogTemplate g_mainWindowTemplate; // IDD_BRISKTUNE_DIALOG
extern const DialogTemplate g_aboutBoxTemplate;   // IDD_ABOUTBOX
