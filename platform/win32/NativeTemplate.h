#pragma once
// The native description of one of the layer's dialog templates: the same controls, texts,
// positions and styles, for CreateNativeDialog.

#include "platform/Resource.h"
#include "platform/win32/sys/NativeDialog.h"

NativeDialog NativeDialogOf(const DialogTemplate& dialog);
