#pragma once
// A small dialog of the tests' own, with one control of each kind the layer offers, and a message
// map that records what reaches it.

#include "platform/ComboBox.h"
#include "platform/Dialog.h"
#include "platform/Edit.h"
#include "platform/ListCtrl.h"
#include "platform/ProgressCtrl.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

// Templates of the tests.
constexpr UINT IDD_TEST = 500;               // every kind of control; no OK, hidden Cancel
constexpr UINT IDD_TEST_OK = 501;            // an OK button as the default button
constexpr UINT IDD_TEST_OK_CANCEL = 502;     // OK and an enabled Cancel
constexpr UINT IDD_TEST_LOCKED_CANCEL = 503; // OK and a disabled Cancel
constexpr UINT IDD_TEST_LABELS = 504;        // one long text in labels of several heights

// Controls of IDD_TEST, in creation order.
constexpr int IDC_LIMITED = 2001;
constexpr int IDC_DIGITS = 2002;
constexpr int IDC_HIDDEN_BUTTON = 2003;
constexpr int IDC_PRESS = 2004;
constexpr int IDC_LIST = 2005;
constexpr int IDC_COMBO = 2006;
constexpr int IDC_BAR = 2007;
constexpr int IDC_READONLY = 2008;
constexpr int IDC_HIDDEN_EDIT = 2009;
constexpr int IDC_LOCKED_DEFAULT = 2010;
constexpr int IDC_UNSORTED_COMBO = 2011;

// Labels of IDD_TEST_LABELS, as high as one line, almost two lines, and two whole lines, all too
// small for their text; two more labels have no number: a short text that fits, and the long
// text without word wrap.
constexpr int IDC_ONE_LINE = 2101;
constexpr int IDC_ALMOST_TWO_LINES = 2102;
constexpr int IDC_TWO_LINES = 2103;

// Other resources of the tests.
constexpr UINT IDS_TEST = 600;
constexpr UINT IDI_TEST = 700;

void RegisterTestResources();

class CTestDlg : public CDialog {
public:
    explicit CTestDlg(UINT templateId = IDD_TEST, CWnd* parent = nullptr);

    const AFX_MSGMAP* GetMessageMap() const override;

    CEdit m_limited;
    CEdit m_digits;
    CEdit m_readOnly;
    CListCtrl m_list;
    CComboBox m_combo;
    CComboBox m_unsortedCombo;
    CProgressCtrl m_bar;
    CString m_readOnlyText = "set by the exchange";

    // What the message map saw.
    int m_presses = 0;
    int m_okPresses = 0;
    std::vector<int> m_clickSelections; // the selected row at each NM_CLICK
    std::vector<int> m_keySelections;   // the selected row at each LVN_ITEMCHANGED
    bool m_closeRequested = false;
    bool m_destroyOnClose = false;
    int m_paints = 0;
    bool m_iconDrawn = false; // by the last paint

    void OnPress();
    void OnClickList(NMHDR* header, LRESULT* result);
    void OnKeySelectList(NMHDR* header, LRESULT* result);
    void OnClose();
    void OnPaint();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
};

// A fixture that registers the test templates and destroys what a test left behind.
class DialogTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Creates a dialog modeless and shown, as the program's tests do.
    CTestDlg& Open(UINT templateId = IDD_TEST);

    std::unique_ptr<CTestDlg> m_dlg;
};
