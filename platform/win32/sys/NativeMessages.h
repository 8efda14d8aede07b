#pragma once
// How every message loop of this thread handles a message it took from the queue, for the
// sources of this folder: a key in a dialog goes to the dialog's keyboard (Tab, Enter,
// mnemonics), Escape only when the layer's dialog does not take it first
// (NativeEventKind::Escape); every other message goes to its window.

#include <windows.h>

void HandleNativeMessage(MSG& message);
