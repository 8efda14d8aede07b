#pragma once
// Requests from the window objects (CWnd) to the widget of a dialog, delivered as Qt events that
// the widget answers in event(): a message posted to run after the events queued now, and the
// switch for dropped files. Private to platform/.

#include "platform/DropFiles.h"
#include "platform/Types.h"

#include <QEvent>

class PostedMessage : public QEvent {
public:
    PostedMessage(UINT message, WPARAM wParam, LPARAM lParam)
        : QEvent(Type()), message(message), wParam(wParam), lParam(lParam) {}
    // Files posted to a window that went before they arrived are released with the event.
    ~PostedMessage() override {
        if (!delivered && message == WM_DROPFILES)
            DragFinish(reinterpret_cast<HDROP>(wParam));
    }
    PostedMessage(const PostedMessage&) = delete;
    PostedMessage& operator=(const PostedMessage&) = delete;

    static QEvent::Type Type() {
        static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
        return type;
    }

    const UINT message;
    const WPARAM wParam;
    const LPARAM lParam;
    bool delivered = false;
};

class AcceptFilesRequest : public QEvent {
public:
    explicit AcceptFilesRequest(bool accept) : QEvent(Type()), accept(accept) {}

    static QEvent::Type Type() {
        static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
        return type;
    }

    const bool accept;
};
