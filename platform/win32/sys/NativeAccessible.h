#pragma once
// What assistive tools read for a native control beyond what the control itself tells them, set
// through the system's annotation service (oleacc). Plain C++: texts are UTF-8. For the windows of
// the program's one window thread, which these calls join to COM (apartment-threaded) on first use.
// Where the system has no annotation service, the controls keep what they tell by themselves.

#include "platform/win32/sys/NativeDialog.h"

#include <string>

// Assistive tools read the control's name as `name` (PROPID_ACC_NAME).
void SetNativeAccessibleName(NativeWindow control, const std::string& name);
// Assistive tools read a drop-down list's description as its chosen item, whichever it is when they
// ask (nothing while none is chosen), and are told that it changed whenever the user chooses
// another item (CBN_SELCHANGE).
void DescribeByChosenItem(NativeWindow combo);
// Tells assistive tools that the drop-down list's description changed
// (EVENT_OBJECT_DESCRIPTIONCHANGE of its client object): for the program's own choices, of which
// the list sends no notification.
void AnnounceChosenItemChange(NativeWindow combo);
