#pragma once
// What the controls of a native dialog take from their template beyond the native template itself:
// a drop-down's initial items, placed by the layer's order; the layer's judgement of a digit-only
// field's typing from the start; the names assistive tools read, and a drop-down's chosen item as
// its description. Private to platform/win32/.

#include "platform/Resource.h"

// Applies the template to the controls of the dialog just made from it, before the program sees it.
void ApplyTemplateToControls(HWND dialog, const DialogTemplate& dialogTemplate);

// Adds an item to a drop-down list: at its place by the layer's order (letter case ignored) when
// the list is sorted, else last. Gives its index, CB_ERR when the list refuses it.
int AddComboItem(HWND combo, const char* text);
// The layer's rule judges the field's typing from now on (digits only where its template says so),
// whether or not the program ever sets a limit or a filter on it.
void JudgeEditInput(HWND edit);
