#include "platform/qt/testing/InputEvents.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QPointer>
#include <QTest>
#include <QWidget>

namespace InputEvents {

namespace {

constexpr int kAnimatedClickMs = 2000; // the longest wait for an animated click to end

// The buttons shown pressed; some stay so on purpose (the file dialog's view-mode buttons).
QList<QAbstractButton*> ButtonsDown(const QWidget* window) {
    QList<QAbstractButton*> buttons = window->findChildren<QAbstractButton*>();
    buttons.removeIf([](const QAbstractButton* button) { return !button->isDown(); });
    return buttons;
}

QWidget* FocusTarget(QWidget* window) {
    QWidget* focused = window->focusWidget();
    return focused != nullptr ? focused : window;
}

// Latin-1 characters have a key code of their own (the upper-case character); others have none.
int KeyOf(char32_t codePoint) {
    if (codePoint >= 0x100)
        return Qt::Key_unknown;
    return QChar(static_cast<char16_t>(codePoint)).toUpper().unicode();
}

// A mnemonic presses its button with an animated click that ends on a timer. The click may
// destroy the window (Alt+Q), and waiting deletes it then: false when it is gone.
bool WaitForAnimatedClick(QWidget* window, const QList<QAbstractButton*>& downBefore) {
    const QPointer<QWidget> alive(window);
    const auto clickEnded = [&alive, &downBefore] {
        return alive.isNull() || ButtonsDown(alive) == downBefore;
    };
    if (!QTest::qWaitFor(clickEnded, kAnimatedClickMs))
        qWarning("UiDriver: a button stayed pressed");
    return !alive.isNull();
}

} // namespace

void ActivateWindow(QWidget* widget) {
    QWidget* window = widget->window();
    if (QApplication::activeWindow() == window)
        return;
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window, 1000))
        QApplication::setActiveWindow(window);
}

void Click(QWidget* widget, QPoint pos) {
    ActivateWindow(widget);
    QWidget* target = widget->childAt(pos);
    if (target == nullptr)
        target = widget;
    QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, target->mapFrom(widget, pos));
}

void ClickCentre(QWidget* widget) {
    Click(widget, widget->rect().center());
}

void PressKeys(QWidget* window, const char* keySequence) {
    ActivateWindow(window);
    const QStringList keys = QString::fromUtf8(keySequence ? keySequence : "")
                                 .split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString& key : keys) {
        if (key.compare(QLatin1String("Alt+F4"), Qt::CaseInsensitive) == 0) {
            window->close(); // the window manager's close request
            continue;
        }
        const QKeySequence sequence = QKeySequence::fromString(key, QKeySequence::PortableText);
        if (sequence.isEmpty()) {
            qWarning("UiDriver: unknown key %s", qPrintable(key));
            continue;
        }
        const QKeyCombination combination = sequence[0];
        const QList<QAbstractButton*> downBefore = ButtonsDown(window);
        QTest::keyClick(FocusTarget(window), combination.key(), combination.keyboardModifiers());
        if (!WaitForAnimatedClick(window, downBefore))
            return; // the click destroyed the window
    }
}

void TypeCharacters(QWidget* window, const QString& text) {
    ActivateWindow(window);
    for (const char32_t codePoint : text.toUcs4()) {
        const QString character = QString::fromUcs4(&codePoint, 1);
        QKeyEvent press(QEvent::KeyPress, KeyOf(codePoint), Qt::NoModifier, character);
        QApplication::sendEvent(FocusTarget(window), &press);
        QKeyEvent release(QEvent::KeyRelease, KeyOf(codePoint), Qt::NoModifier, character);
        QApplication::sendEvent(FocusTarget(window), &release);
    }
}

QString WithoutMnemonics(QString text) {
    return text.remove(QLatin1Char('&'));
}

} // namespace InputEvents
