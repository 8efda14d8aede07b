// CComboBox on Windows: items placed and found by the layer's order and search, on the native
// drop-down list (which sorts nothing itself).
#include "platform/ComboBox.h"

#include "platform/DropDownOrder.h"
#include "platform/win32/TemplateControls.h"
#include "platform/win32/sys/NativeAccessible.h"
#include "platform/win32/sys/NativeComboBox.h"

namespace {

// The program's choice; assistive tools hear of it when another item is chosen than before (the
// user's choices the list reports itself).
void Choose(HWND combo, int index) {
    const int before = NativeSelection(combo);
    SelectNativeItem(combo, index);
    if (NativeSelection(combo) != before)
        AnnounceChosenItemChange(combo);
}

} // namespace

int AddComboItem(HWND combo, const char* text) {
    int index = NativeItemCount(combo);
    if ((NativeTraitsOf(combo) & CTL_SORTED) != 0)
        index = SortedItemPlace(index, [&](int item) {
            return CompareIgnoringCase(NativeItemText(combo, item), text) <= 0;
        });
    return InsertNativeItem(combo, index, text);
}

int CComboBox::AddString(const char* text) {
    if (m_hWnd == nullptr || text == nullptr)
        return CB_ERR;
    return AddComboItem(m_hWnd, text);
}

int CComboBox::GetCount() const {
    return m_hWnd ? NativeItemCount(m_hWnd) : 0;
}

int CComboBox::GetCurSel() const {
    return m_hWnd ? NativeSelection(m_hWnd) : CB_ERR;
}

int CComboBox::SetCurSel(int nSelect) {
    if (m_hWnd == nullptr)
        return CB_ERR;
    const bool valid = nSelect >= 0 && nSelect < NativeItemCount(m_hWnd);
    Choose(m_hWnd, valid ? nSelect : -1);
    return valid ? nSelect : CB_ERR;
}

void CComboBox::GetLBText(int nIndex, CString& text) const {
    text = m_hWnd ? CString(NativeItemText(m_hWnd, nIndex)) : CString();
}

int CComboBox::SelectString(int nStartAfter, const char* text) {
    if (m_hWnd == nullptr || text == nullptr)
        return CB_ERR;
    const int index = SearchFromAfter(NativeItemCount(m_hWnd), nStartAfter, [&](int item) {
        return StartsWithIgnoringCase(NativeItemText(m_hWnd, item), text);
    });
    if (index >= 0)
        Choose(m_hWnd, index);
    return index >= 0 ? index : CB_ERR;
}
