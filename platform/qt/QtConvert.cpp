#include "platform/qt/QtConvert.h"

#include <QFontInfo>
#include <QFontMetrics>

QString ToQt(const char* text) {
    return QString::fromUtf8(text ? text : "");
}

QString ToQt(const CString& text) {
    return QString::fromUtf8(text.Bytes().data(), static_cast<qsizetype>(text.Bytes().size()));
}

CString FromQt(const QString& text) {
    const QByteArray bytes = text.toUtf8();
    return CString(bytes.constData(), static_cast<int>(bytes.size()));
}

QWidget* ToQt(HWND window) {
    return reinterpret_cast<QWidget*>(window);
}

HWND FromQt(QWidget* widget) {
    return reinterpret_cast<HWND>(widget);
}

QRect ToQt(const CRect& rect) {
    return QRect(QPoint(rect.left, rect.top), QSize(rect.Width(), rect.Height()));
}

CRect FromQt(const QRect& rect) {
    return CRect{rect.left(), rect.top(), rect.left() + rect.width(), rect.top() + rect.height()};
}

QPixmap ToQt(HICON icon) {
    if (icon == nullptr || icon->xpm == nullptr)
        return QPixmap();
    return QPixmap(icon->xpm);
}

QFont ToQt(const DialogTemplate& dialog) {
    QFont font(ToQt(dialog.fontFace), dialog.pointSize);
    if (QFontInfo(font).family().compare(font.family(), Qt::CaseInsensitive) == 0)
        return font;
    // The face is not installed: the system's sans-serif face at the template's size stands in.
    QFont standIn(QStringLiteral("Sans Serif"), dialog.pointSize);
    standIn.setStyleHint(QFont::SansSerif);
    return standIn;
}

DialogBaseUnits FromQt(const QFont& dialogFont) {
    // The average width is taken over the 52 letters and rounded, as dialog units were defined.
    const QFontMetrics metrics(dialogFont);
    const int letters = metrics.horizontalAdvance(
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    return DialogBaseUnits{(letters / 26 + 1) / 2, metrics.height()};
}

namespace {

// du * base / divisor, rounded to the nearest pixel.
int Scale(int dialogUnits, int base, int divisor) {
    const long long scaled = static_cast<long long>(dialogUnits) * base;
    return static_cast<int>((scaled + (scaled >= 0 ? divisor / 2 : -divisor / 2)) / divisor);
}

} // namespace

QRect DialogUnitsToPixels(const DialogBaseUnits& units, int x, int y, int cx, int cy) {
    const int left = Scale(x, units.x, 4);
    const int top = Scale(y, units.y, 8);
    const int right = Scale(x + cx, units.x, 4);
    const int bottom = Scale(y + cy, units.y, 8);
    return QRect(left, top, right - left, bottom - top);
}
