#pragma once
// The program's resources: dialog templates 100 (about box) and 102 (main window), string 101
// and icon 128. Registered once with AfxSetResourceHandle before any window is made.

#include "platform/Resource.h"

extern const ResourceTable g_resources;
