/*
 * Goes through the dialog's template once for each concern and applies it to the living controls,
 * found by their ids: drop-down items, digit fields, accessible names, then drop-down
 * descriptions. An entry whose control is not found is passed over and the rest still apply.
 */
#include "platform/win32/TemplateControls.h"

#include "platform/win32/sys/NativeAccessible.h"
#include "platform/win32/sys/NativeWindow.h"

namespace {

// IDC_STATIC is the id that labels share, so a lookup by it could not tell which one is meant; it
// counts as no control.
HWND ControlOf(HWND dialog, int id) {
    return id == IDC_STATIC ? nullptr : static_cast<HWND>(NativeControlOf(dialog, id));
}

// The index AddComboItem gives is not used: an item the list refuses is left out and the next ones
// are still added.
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

// The label's text as the template gives it; the dialog was made with it a moment ago.
CString LabelText(const DialogTemplate& dialogTemplate, int labelIndex) {
    // With 5 controls, 0 to 4 name a label; -1 or 5 gives an empty text, which AccessibleNameOf
    // then receives.
    if (labelIndex < 0 || labelIndex >= static_cast<int>(dialogTemplate.controls.size()))
        return CString();
    const char* text = dialogTemplate.controls[static_cast<std::size_t>(labelIndex)].text;
    return CString(text != nullptr ? text : "");
}

void NameControls(HWND dialog, const DialogTemplate& dialogTemplate) {
    for (const AccessibleNameTemplate& name : dialogTemplate.accessibleNames)
        if (HWND control = ControlOf(dialog, name.controlId))
            SetNativeAccessibleName(
                control,
                AccessibleNameOf(name, LabelText(dialogTemplate, name.labelIndex)).Bytes());
}

// A drop-down list's description is its chosen item, as on every backend.
void DescribeDropDowns(HWND dialog, const DialogTemplate& dialogTemplate) {
    for (const ControlTemplate& control : dialogTemplate.controls)
        if (control.kind == ControlKind::DropDownList)
            if (HWND combo = ControlOf(dialog, control.id))
                DescribeByChosenItem(combo);
}

} // namespace

// The controls must exist by now, as each step looks them up in the dialog. The items go in before
// the drop-downs are described by their chosen item.
void ApplyTemplateToControls(HWND dialog, const DialogTemplate& dialogTemplate) {
    AddComboItems(dialog, dialogTemplate);
    JudgeDigitFields(dialog, dialogTemplate);
    NameControls(dialog, dialogTemplate);
    DescribeDropDowns(dialog, dialogTemplate);
}
