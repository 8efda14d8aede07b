/*
 * Catches modal windows as they are shown and gives each to the handler pushed last, from inside
 * the window's own modal loop. An event filter on the application sees the show event and starts a
 * zero timer; when that fires, the handler answers, and a dialog left open or unanswered is closed
 * by force. Install() needs the application object to exist, since the filter is attached to qApp.
 */
#include "platform/qt/testing/ModalWatcher.h"

#include "platform/qt/QtConvert.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <utility>
#include <vector>

namespace ModalWatcher {

namespace {

// A stack of borrowed pointers: the last one answers, and each must be popped before it is
// destroyed.
std::vector<Handler*> g_handlers;
std::vector<CString> g_unscripted;

bool IsModalWindow(const QWidget* widget) {
    return widget->isWindow() && widget->windowModality() != Qt::NonModal;
}

// Runs inside the dialog's own modal loop, since the timer fires only once that loop runs.
void Handle(QPointer<QWidget> dialog) {
    if (dialog.isNull() || !dialog->isVisible())
        return;
    if (g_handlers.empty()) {
        g_unscripted.push_back(FromQt(dialog->windowTitle()));
        ForceClose(dialog);
        return;
    }
    Handler* handler = g_handlers.back();
    if (!handler->Answer(dialog)) {
        handler->Unexpected(dialog);
        ForceClose(dialog);
        return;
    }
    // An answer that did not end the dialog would leave the test waiting for ever.
    if (!dialog.isNull() && dialog->isVisible()) {
        handler->Unexpected(dialog);
        ForceClose(dialog);
    }
}

class ShowFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(watched);
            if (IsModalWindow(widget))
                QTimer::singleShot(0, widget,
                                   [dialog = QPointer<QWidget>(widget)] { Handle(dialog); });
        }
        return false;
    }
};

} // namespace

void Install() {
    static ShowFilter* filter = nullptr;
    if (filter != nullptr)
        return;
    filter = new ShowFilter(qApp);
    qApp->installEventFilter(filter);
}

void PushHandler(Handler* handler) {
    g_handlers.push_back(handler);
}

void PopHandler(Handler* handler) {
    std::erase(g_handlers, handler);
}

void ForceClose(QWidget* dialog) {
    // Escape may delete the dialog, so the later steps look at the guard and not at the raw
    // pointer.
    const QPointer<QWidget> guard(dialog);
    QTest::keyClick(dialog, Qt::Key_Escape);
    if (!guard.isNull() && guard->isVisible())
        if (auto* asDialog = dynamic_cast<QDialog*>(guard.data()))
            asDialog->reject();
    if (!guard.isNull() && guard->isVisible())
        guard->hide();
}

std::vector<CString> TakeUnscripted() {
    // Empties the list as it returns it, so that each caption is reported once.
    return std::exchange(g_unscripted, {});
}

} // namespace ModalWatcher
