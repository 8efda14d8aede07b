#pragma once
// The system's icon of each icon of the resources, made from its picture once and kept for the
// whole run. Private to platform/win32/.

#include "platform/Types.h"
#include "platform/win32/sys/NativeIcon.h"

NativeIcon NativeIconOf(HICON icon); // nullptr for nullptr
