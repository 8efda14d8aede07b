// CEdit on Windows: the layer's own limit and filter judge every change the user makes.
#include "platform/Edit.h"

#include "platform/EditInput.h"
#include "platform/win32/PerWindow.h"
#include "platform/win32/TemplateControls.h"
#include "platform/win32/sys/NativeEdit.h"

namespace {

// The rule of each field that has one.
PerWindow<EditLimits>& FieldLimits() {
    static PerWindow<EditLimits> limits;
    return limits;
}

NativeEditVerdict Judge(NativeWindow edit, std::u32string_view before, std::u32string_view after,
                        std::size_t cursorAfter) {
    const EditLimits& limits = FieldLimits()[static_cast<HWND>(edit)];
    const EditChange change = ChangeBetween(before, after, cursorAfter);
    const EditOutcome outcome =
        InsertIntoEdit(before, change.start, change.end, change.inserted, limits);
    return {outcome.text, outcome.cursor, EditRefusalText(outcome.refused, limits)};
}

// The field's rule, judging its changes from the first time it is asked for; digits only when
// its template says so.
EditLimits& LimitsOf(HWND edit) {
    if (EditLimits* limits = FieldLimits().Find(edit))
        return *limits;
    EditLimits& limits = FieldLimits()[edit];
    limits.digitsOnly = (NativeTraitsOf(edit) & CTL_DIGITS) != 0;
    JudgeUserEdits(edit, Judge);
    return limits;
}

} // namespace

void JudgeEditInput(HWND edit) {
    LimitsOf(edit);
}

void CEdit::LimitText(int nChars) {
    if (m_hWnd != nullptr)
        LimitsOf(m_hWnd).chars = nChars > 0 ? static_cast<std::size_t>(nChars) : 0;
}

void CEdit::SetCharacterFilter(bool (*accepts)(char32_t), const char* refusedText) {
    if (m_hWnd == nullptr)
        return;
    EditLimits& limits = LimitsOf(m_hWnd);
    limits.accepts = accepts;
    limits.refusedText = refusedText ? refusedText : "";
}
