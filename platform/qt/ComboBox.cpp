/*
 * Carries out the drop-down's list operations on the QComboBox behind the window handle, which is
 * looked up anew in each call. Without such a widget the methods answer with CB_ERR, a count of 0
 * or an empty text. Strings are converted to and from Qt's form here.
 */
#include "platform/ComboBox.h"

#include "platform/DropDownOrder.h"
#include "platform/qt/DialogControls.h"
#include "platform/qt/QtConvert.h"

#include <QComboBox>

int CComboBox::AddString(const char* text) {
    QComboBox* combo = WidgetOf<QComboBox>(m_hWnd);
    // In a sorted list the index returned need not be the last one, and the items behind it move
    // up by one.
    return combo ? AddComboItem(combo, ToQt(text)) : CB_ERR;
}

int CComboBox::GetCount() const {
    const QComboBox* combo = WidgetOf<QComboBox>(m_hWnd);
    return combo ? combo->count() : 0;
}

int CComboBox::GetCurSel() const {
    const QComboBox* combo = WidgetOf<QComboBox>(m_hWnd);
    return combo ? combo->currentIndex() : CB_ERR;
}

int CComboBox::SetCurSel(int nSelect) {
    QComboBox* combo = WidgetOf<QComboBox>(m_hWnd);
    if (combo == nullptr)
        return CB_ERR;
    const bool valid = nSelect >= 0 && nSelect < combo->count();
    // An index out of range clears the selection: with three items, 3 and -1 both do so and return
    // CB_ERR.
    combo->setCurrentIndex(valid ? nSelect : -1);
    return valid ? nSelect : CB_ERR;
}

void CComboBox::GetLBText(int nIndex, CString& text) const {
    const QComboBox* combo = WidgetOf<QComboBox>(m_hWnd);
    text = combo && nIndex >= 0 && nIndex < combo->count() ? FromQt(combo->itemText(nIndex))
                                                           : CString();
}

int CComboBox::SelectString(int nStartAfter, const char* text) {
    QComboBox* combo = WidgetOf<QComboBox>(m_hWnd);
    if (combo == nullptr || combo->count() == 0)
        return CB_ERR;
    const QString prefix = ToQt(text);
    const int index = SearchFromAfter(combo->count(), nStartAfter, [&](int item) {
        // Matches beginnings regardless of case: "ro" finds "Rock".
        return combo->itemText(item).startsWith(prefix, Qt::CaseInsensitive);
    });
    // A failed search leaves the selection as it was, unlike SetCurSel.
    if (index < 0)
        return CB_ERR;
    combo->setCurrentIndex(index);
    return index;
}
