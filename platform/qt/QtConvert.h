#pragma once
// Every conversion between the program's types and Qt's, as overloaded pairs: ToQt(program value)
// gives the Qt value, FromQt(Qt value) gives the program's value back. Texts are UTF-8 on the
// program's side. Private to platform/.

#include "platform/DialogUnits.h"
#include "platform/Resource.h"
#include "platform/String.h"
#include "platform/Types.h"

#include <QFont>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <string>
#include <string_view>

class QWidget;

QString ToQt(const char* text);
QString ToQt(const CString& text);
CString FromQt(const QString& text);
// Texts as code points, for the edit fields' rule: a character beyond the first plane is one
// code point but two UTF-16 units.
QString ToQt(std::u32string_view codePoints);
std::u32string CodePointsOf(const QString& text);

// A window handle is the address of its widget.
QWidget* ToQt(HWND window);
HWND FromQt(QWidget* widget);
// The one lookup from a window or control to its widget, as the widget class of its kind: nullptr
// when the handle is nullptr or the widget is of another class.
template <class Widget> Widget* WidgetOf(HWND window) {
    return dynamic_cast<Widget*>(ToQt(window));
}

QRect ToQt(const CRect& rect);
CRect FromQt(const QRect& rect);

// An icon resource as a picture; a null pixmap for nullptr.
QPixmap ToQt(HICON icon);

// The font of a dialog template; a missing face gives the system's sans-serif face.
QFont ToQt(const DialogTemplate& dialog);
// The dialog units of a dialog font.
DialogBaseUnits FromQt(const QFont& dialogFont);
