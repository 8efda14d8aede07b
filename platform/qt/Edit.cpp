/*
 * Passes an edit control's length limit and character filter on to its EditWidget; without such a
 * widget, the calls do nothing and the settings are not remembered.
 */
#include "platform/Edit.h"

#include "platform/qt/EditWidget.h"
#include "platform/qt/QtConvert.h"

namespace {

EditWidget* WidgetOf(const CWnd& edit) {
    return ::WidgetOf<EditWidget>(edit.GetSafeHwnd());
}

} // namespace

void CEdit::LimitText(int nChars) {
    if (EditWidget* widget = WidgetOf(*this))
        widget->SetLimit(nChars);
}

void CEdit::SetCharacterFilter(bool (*accepts)(char32_t), const char* refusedText) {
    if (EditWidget* widget = WidgetOf(*this))
        widget->SetFilter(accepts, refusedText);
}
