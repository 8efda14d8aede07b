#pragma once
// The widgets behind the control kinds of a dialog template, and what every control carries: its
// number, its template styles, its text. Private to platform/.

#include "platform/Resource.h"

#include <QString>

class QComboBox;
class QWidget;

// Creates the widget of one template control as a child of parent, with the template's styles,
// number and text applied; geometry and visibility are the dialog's business.
QWidget* CreateControl(const ControlTemplate& control, QWidget* parent);

int ControlIdOf(const QWidget* control);      // 0 when the widget is no control
DWORD ControlStyleOf(const QWidget* control); // the template's CTL_ flags
// A hidden control that the template did not disable is enabled when the program shows it.
bool EnablesWhenShown(const QWidget* control);
void SetEnablesWhenShown(QWidget* control, bool enable);

// The text a control shows (edit text, caption, label); a window's caption.
QString ControlText(const QWidget* control);
void SetControlText(QWidget* control, const QString& text);

// Adds an item to a drop-down list: at its place, letter case ignored, when the list is sorted.
int AddComboItem(QComboBox* combo, const QString& text);
