/*
 * Converts texts, window handles, rectangles, icons and fonts between the program's types and
 * Qt's. A handle is only reinterpreted, so it owns nothing and dangles once its widget is deleted.
 * A dialog's font is made from its template first, and its base units are then measured from that
 * font.
 */
#include "platform/qt/QtConvert.h"

#include <QFontInfo>
#include <QFontMetrics>

QString ToQt(const char* text) {
    return QString::fromUtf8(text ? text : "");
}

QString ToQt(const CString& text) {
    // The length is passed along, so a zero byte inside the text does not end it.
    return QString::fromUtf8(text.Bytes().data(), static_cast<qsizetype>(text.Bytes().size()));
}

QString ToQt(std::u32string_view codePoints) {
    return QString::fromUcs4(codePoints.data(), static_cast<qsizetype>(codePoints.size()));
}

std::u32string CodePointsOf(const QString& text) {
    const QList<uint> codePoints = text.toUcs4();
    return std::u32string(codePoints.begin(), codePoints.end());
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
    // QRect::right() is left + width - 1, so the edges are computed from the size: left 10 and
    // width 5 give right 15, not 14, and Width() stays 5.
    return CRect{rect.left(), rect.top(), rect.left() + rect.width(), rect.top() + rect.height()};
}

QPixmap ToQt(HICON icon) {
    if (icon == nullptr || icon->xpm == nullptr)
        return QPixmap();
    return QPixmap(icon->xpm);
}

QFont ToQt(const DialogTemplate& dialog) {
    QFont font(ToQt(dialog.fontFace), dialog.pointSize);
    // QFontInfo describes the font Qt actually matched, so another family name here means the
    // requested face was not found.
    if (QFontInfo(font).family().compare(font.family(), Qt::CaseInsensitive) == 0)
        return font;
    // The face is not installed: the system's sans-serif face at the template's size stands in.
    QFont standIn(QStringLiteral("Sans Serif"), dialog.pointSize);
    standIn.setStyleHint(QFont::SansSerif);
    return standIn;
}

DialogBaseUnits FromQt(const QFont& dialogFont) {
    const QFontMetrics metrics(dialogFont);
    // This is the width of all 52 letters together; AverageCharWidth turns the sum into one
    // character's width.
    const int letters = metrics.horizontalAdvance(
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    return DialogBaseUnits{AverageCharWidth(letters), metrics.height()};
}
