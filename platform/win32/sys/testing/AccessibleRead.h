#pragma once
// For tests: what assistive tools read for a native control, through the system's accessibility
// interface of its client area (AccessibleObjectFromWindow, OBJID_CLIENT).

#include "platform/win32/sys/NativeDialog.h"

#include <string>

// "" when the system's annotation service takes a control's name (IAccPropServices::
// SetHwndPropStr on a window of its own); else what failed, with the system's error code.
std::string AnnotationServiceMissing();
// The name and the description the control gives for itself (CHILDID_SELF); "" for none.
std::string ReadAccessibleName(NativeWindow control);
std::string ReadAccessibleDescription(NativeWindow control);
