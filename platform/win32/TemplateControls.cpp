#include "platform/win32/TemplateControls.h"

#include "platform/win32/sys/NativeWindow.h"

namespace {

HWND ControlOf(HWND dialog, int id) {
    return id == IDC_STATIC ? nullptr : static_cast<HWND>(NativeControlOf(dialog, id));
}

void AddComboItems(HWND dialog, const DialogTemplate& dialogTemplate) {
    for (const ComboItemsTemplate& items : dialogTemplate.comboItems)
        if (HWND combo = ControlOf(dialog, items.id))
            for (const char* item : items.items)
                AddComboItem(combo, item);
}

void JudgeDigitFields(HWND dialog, const DialogTemplate& dialogTemplate) {
    for (const ControlTemplate& control : dialogTemplate.controls)
        if (control.kind == ControlKind::Edit && (control.style & CTL_DIGITS) != 0)
            if (HWND edit = ControlOf(dialog, control.id))
                JudgeEditInput(edit);
}

} // namespace

void ApplyTemplateToControls(HWND dialog, const DialogTemplate& dialogTemplate) {
    AddComboItems(dialog, dialogTemplate);
    JudgeDigitFields(dialog, dialogTemplate);
}
