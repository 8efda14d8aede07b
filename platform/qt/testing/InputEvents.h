#pragma once
// Real input for tests: mouse clicks and key presses sent to widgets as the window system would
// deliver them. Private to platform/testing/.

#include <QPoint>
#include <QString>

class QWidget;

namespace InputEvents {

// Makes the widget's window the active one, so that mnemonics and the focus behave as on screen.
void ActivateWindow(QWidget* widget);
// A left click at pos (widget coordinates), delivered to the child that lies there.
void Click(QWidget* widget, QPoint pos);
void ClickCentre(QWidget* widget);
// Blank-separated key sequences ("Tab", "Alt+Q", "Return") to the focused widget of the window;
// "Alt+F4" asks the window to close, as the window manager does.
void PressKeys(QWidget* window, const char* keySequence);
// Each character of text as one key press and release to the focused widget of the window.
void TypeCharacters(QWidget* window, const QString& text);
QString WithoutMnemonics(QString text);

} // namespace InputEvents
