#pragma once
// The widget of a dialog: the controls of its template, the dialog keyboard (Tab in creation
// order, Enter, Escape), the close request, painting and the modal run, all handed to the
// window object that owns it (a CDialog) through its message map. Private to platform/.

#include "platform/DialogKeys.h"
#include "platform/Resource.h"

#include <QDialog>
#include <vector>

class CWnd;
class QEventLoop;

class DialogWidget : public QDialog {
public:
    DialogWidget(CWnd& owner, const DialogTemplate& dialogTemplate, QWidget* parent);
    ~DialogWidget() override;

    QWidget* Control(int id) const; // nullptr when the template has none
    // The control that is widget or holds it (a list's viewport), or nullptr.
    QWidget* ControlHolding(QWidget* widget) const;

    // The window is being destroyed: no event reaches the owner or a member bound to a control
    // (in the handle table) any more, and their handles are cleared.
    void Release();

    void Open(bool modal);
    void FocusFirstTabStop();
    // The modal run's loop and where its result goes; End and Release end the run.
    void SetModalRun(QEventLoop* loop, int* result);
    bool Ended() const { return m_ended; }
    void End(int result); // hides the window

    void DefaultClose(); // a close request that no message map handles
    bool InPaint() const { return m_inPaint; }

protected:
    // Messages posted to the owner, and the switch for drops of files (WindowEvents.h).
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    // The controls that take drops of their own (edit fields take text) pass files up.
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void reject() override;

private:
    // Drops of files (text/uri-list) anywhere on the window become WM_DROPFILES.
    void AcceptFiles(bool accept);
    void CreateControls();
    void AddComboItems();
    void NameControls();
    void Centre();
    void SendCommand(int id);
    void SendListNotification(QWidget* list, UINT code);
    void PressEnter();
    void PressEscape();
    // What the dialog keyboard decides over: the controls as they are now, and the one that holds
    // the focus (-1 for none).
    std::vector<DialogControlState> ControlStates() const;
    int FocusedControl() const;

    CWnd* m_owner;
    const DialogTemplate& m_template;
    std::vector<QWidget*> m_controls; // in creation order
    QEventLoop* m_loop = nullptr;
    int* m_result = nullptr;
    bool m_ended = false;
    bool m_inPaint = false;
    bool m_acceptsFiles = false;
};
