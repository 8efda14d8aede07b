#include "platform/win32/NativeTemplate.h"

namespace {

NativeControl NativeControlOf(const ControlTemplate& control) {
    return {control.kind, control.id, control.text, control.x,
            control.y,    control.cx, control.cy,   control.style};
}

} // namespace

NativeDialog NativeDialogOf(const DialogTemplate& dialog) {
    NativeDialog native{
        dialog.caption, dialog.fontFace, dialog.pointSize, dialog.cx, dialog.cy, dialog.style, {}};
    for (const ControlTemplate& control : dialog.controls)
        native.controls.push_back(NativeControlOf(control));
    return native;
}
