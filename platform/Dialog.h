#pragma once
// CDialog: a window built from a dialog template of the resources (platform/Resource.h).
//
// Provides: modal runs (DoModal) and modeless creation (Create), data exchange (DoDataExchange with
// DDX_Control and DDX_Text), OK/Cancel handling, the keyboard of a dialog: Tab walks the visible,
// enabled controls with a tab stop in creation order; Enter presses the focused push button, else
// the enabled default button; Escape sends IDCANCEL unless the dialog's IDCANCEL control is
// disabled.
// Leaves out: property sheets, dialog bars, help.

#include "platform/Wnd.h"

class CDataExchange {
public:
    CDataExchange(CWnd* dialog, bool saveAndValidate)
        : m_bSaveAndValidate(saveAndValidate), m_pDlgWnd(dialog) {}
    bool m_bSaveAndValidate; // true: controls to members; false: members to controls
    CWnd* m_pDlgWnd;
};

// Attaches a member object to the dialog's control with that number (once).
void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl);
// Moves a control's text to or from a member, by the exchange's direction.
void DDX_Text(CDataExchange* pDX, int nIDC, CString& value);

class CDialog : public CWnd {
public:
    explicit CDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
    ~CDialog() override;

    // Creates, initialises and shows the dialog, and runs it until EndDialog or DestroyWindow.
    // Returns the result given to EndDialog, or IDCANCEL when the window was destroyed.
    virtual int DoModal();
    // Creates, initialises and shows the dialog without a modal run (tests drive it this way).
    bool Create();
    void EndDialog(int nResult);
    bool DestroyWindow() override;

    bool UpdateData(bool bSaveAndValidate = true);

    const AFX_MSGMAP* GetMessageMap() const override;

protected:
    virtual bool OnInitDialog(); // runs the data exchange from members to controls; true: focus to
                                 // the first tab stop
    virtual void DoDataExchange(CDataExchange* pDX);
    virtual void OnOK();     // UpdateData(true), then EndDialog(IDOK)
    virtual void OnCancel(); // EndDialog(IDCANCEL)

    UINT m_nIDHelp; // the template number
    CWnd* m_pParentWnd;

    friend class CWndDispatch;
};
