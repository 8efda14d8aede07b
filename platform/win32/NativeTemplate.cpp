#include "platform/win32/NativeTemplate.h"

#include "platform/win32/IconImage.h"

namespace {

// An icon control shows the resources' picture, as the windows' own icon does: the executable's
// icon resource is the file's, under another number.
NativeControl NativeControlOf(const ControlTemplate& control) {
    void* icon =
        control.kind == ControlKind::Icon ? NativeIconOf(AfxTemplateIcon(control)) : nullptr;
    return {control.kind, control.id, control.text,  control.x, control.y,
            control.cx,   control.cy, control.style, icon};
}

} // namespace

NativeDialog NativeDialogOf(const DialogTemplate& dialog) {
    NativeDialog native{
        dialog.caption, dialog.fontFace, dialog.pointSize, dialog.cx, dialog.cy, dialog.style, {}};
    for (const ControlTemplate& control : dialog.controls)
        native.controls.push_back(NativeControlOf(control));
    return native;
}
