#include "platform/win32/NativeTemplate.h"

namespace {

// The native description carries the layer's values unchanged.
constexpr bool SameKind(NativeKind native, ControlKind kind) {
    return static_cast<int>(native) == static_cast<int>(kind);
}
static_assert(SameKind(NativeKind::PushButton, ControlKind::PushButton) &&
              SameKind(NativeKind::Edit, ControlKind::Edit) &&
              SameKind(NativeKind::Label, ControlKind::Label) &&
              SameKind(NativeKind::GroupBox, ControlKind::GroupBox) &&
              SameKind(NativeKind::ListBox, ControlKind::ListBox) &&
              SameKind(NativeKind::ListView, ControlKind::ListView) &&
              SameKind(NativeKind::DropDownList, ControlKind::DropDownList) &&
              SameKind(NativeKind::Progress, ControlKind::Progress) &&
              SameKind(NativeKind::Icon, ControlKind::Icon));
constexpr bool SameBit(std::uint32_t native, std::uint32_t layer) {
    return native == layer;
}
static_assert(SameBit(NATIVE_HIDDEN, CTL_HIDDEN) && SameBit(NATIVE_DISABLED, CTL_DISABLED) &&
              SameBit(NATIVE_TABSTOP, CTL_TABSTOP) && SameBit(NATIVE_DEFAULT, CTL_DEFAULT) &&
              SameBit(NATIVE_READONLY, CTL_READONLY) && SameBit(NATIVE_DIGITS, CTL_DIGITS) &&
              SameBit(NATIVE_NOBORDER, CTL_NOBORDER) && SameBit(NATIVE_BORDER, CTL_BORDER) &&
              SameBit(NATIVE_SORTED, CTL_SORTED) && SameBit(NATIVE_VSCROLL, CTL_VSCROLL) &&
              SameBit(NATIVE_SINGLESEL, CTL_SINGLESEL) &&
              SameBit(NATIVE_SHOWSELALWAYS, CTL_SHOWSELALWAYS) &&
              SameBit(NATIVE_REPORT, CTL_REPORT) && SameBit(NATIVE_NOWORDWRAP, CTL_NOWORDWRAP) &&
              SameBit(NATIVE_DLG_SYSMENU, DLG_SYSMENU) &&
              SameBit(NATIVE_DLG_MINIMIZEBOX, DLG_MINIMIZEBOX) &&
              SameBit(NATIVE_DLG_MODALFRAME, DLG_MODALFRAME) &&
              SameBit(NATIVE_DLG_CENTER, DLG_CENTER) &&
              SameBit(NATIVE_DLG_APPWINDOW, DLG_APPWINDOW));

NativeControl NativeControlOf(const ControlTemplate& control) {
    return {static_cast<NativeKind>(control.kind),
            control.id,
            control.text,
            control.x,
            control.y,
            control.cx,
            control.cy,
            control.style};
}

} // namespace

NativeDialog NativeDialogOf(const DialogTemplate& dialog) {
    NativeDialog native{
        dialog.caption, dialog.fontFace, dialog.pointSize, dialog.cx, dialog.cy, dialog.style, {}};
    for (const ControlTemplate& control : dialog.controls)
        native.controls.push_back(NativeControlOf(control));
    return native;
}
