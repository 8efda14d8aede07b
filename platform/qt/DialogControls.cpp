/*
 * Builds the Qt widget for a control of a dialog template and lets callers read and write control
 * texts without knowing the widget's class. Creation picks the widget by kind, then stores the
 * control's number and style bits on it as dynamic properties. The query functions read these
 * back, so widgets of unrelated classes need no common base. Adding to a drop-down depends on this
 * as well: the sort style is found only on a list that came through CreateControl.
 */
#include "platform/qt/DialogControls.h"

#include "platform/DropDownOrder.h"
#include "platform/qt/Accessible.h"
#include "platform/qt/EditWidget.h"
#include "platform/qt/LabelWidget.h"
#include "platform/qt/ListView.h"
#include "platform/qt/ProgressBar.h"
#include "platform/qt/QtConvert.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace {

constexpr const char* kIdProperty = "brisktune.controlId";
constexpr const char* kStyleProperty = "brisktune.style";
constexpr const char* kEnableProperty = "brisktune.enablesWhenShown";

QWidget* CreatePushButton(const ControlTemplate& control, QWidget* parent) {
    auto* button = new QPushButton(ToQt(control.text), parent);
    // Enter is the dialog's business: the focused button, else the default one.
    button->setAutoDefault(false);
    button->setDefault((control.style & CTL_DEFAULT) != 0);
    return button;
}

QWidget* CreateLabel(const ControlTemplate& control, QWidget* parent) {
    // The style bit is a negative one, so the test is turned round: the argument is true when
    // CTL_NOWORDWRAP is absent.
    return new LabelWidget(ToQt(control.text), (control.style & CTL_NOWORDWRAP) == 0, parent);
}

QWidget* CreateGroupBox(const ControlTemplate& control, QWidget* parent) {
    auto* group = new QGroupBox(ToQt(control.text), parent);
    // Lets clicks through to the widgets the frame overlaps; otherwise it could catch them itself.
    group->setAttribute(Qt::WA_TransparentForMouseEvents);
    group->setFocusPolicy(Qt::NoFocus);
    return group;
}

// The icon control names its picture as "#" followed by the icon's number.
QWidget* CreateIcon(const ControlTemplate& control, QWidget* parent) {
    auto* label = new QLabel(parent);
    // Without an icon the label stays empty but is still created, so the control keeps its widget
    // and its number.
    if (HICON icon = AfxTemplateIcon(control))
        label->setPixmap(ToQt(icon));
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

QWidget* CreateDropDownList(const ControlTemplate&, QWidget* parent) {
    auto* combo = new QComboBox(parent);
    // Connected while the list is still empty, so index changes caused by filling it are announced
    // too.
    AnnounceChosenItem(combo);
    combo->setEditable(false);
    combo->setMaxVisibleItems(16);
    return combo;
}

QWidget* CreateWidget(const ControlTemplate& control, QWidget* parent) {
    switch (control.kind) {
    case ControlKind::PushButton:
        return CreatePushButton(control, parent);
    case ControlKind::Edit:
        return new EditWidget(control.style, parent);
    case ControlKind::Label:
        return CreateLabel(control, parent);
    case ControlKind::GroupBox:
        return CreateGroupBox(control, parent);
    case ControlKind::ListBox:
        return new QListWidget(parent);
    case ControlKind::ListView:
        return new ListView(control.style, parent);
    case ControlKind::DropDownList:
        return CreateDropDownList(control, parent);
    case ControlKind::Progress:
        return new ProgressBar(parent);
    case ControlKind::Icon:
        return CreateIcon(control, parent);
    }
    // Reached only for a kind that no case names; a plain widget keeps CreateControl from working
    // on a null pointer.
    return new QWidget(parent);
}

// Windows lets only tab stops take the focus from the keyboard; a click still focuses.
Qt::FocusPolicy FocusPolicyOf(const ControlTemplate& control) {
    // The kind outranks the style here: a label with CTL_TABSTOP still gets no focus.
    if (control.kind == ControlKind::Label || control.kind == ControlKind::GroupBox ||
        control.kind == ControlKind::Icon || control.kind == ControlKind::Progress)
        return Qt::NoFocus;
    // StrongFocus takes Tab and clicks, ClickFocus clicks alone.
    return (control.style & CTL_TABSTOP) ? Qt::StrongFocus : Qt::ClickFocus;
}

} // namespace

// The parent given here owns the new widget and deletes it, as usual in Qt. The focus policy is
// set last and so replaces the one the widget's constructor chose.
QWidget* CreateControl(const ControlTemplate& control, QWidget* parent) {
    QWidget* widget = CreateWidget(control, parent);
    widget->setProperty(kIdProperty, control.id);
    widget->setProperty(kStyleProperty, static_cast<uint>(control.style));
    widget->setFocusPolicy(FocusPolicyOf(control));
    return widget;
}

int ControlIdOf(const QWidget* control) {
    const QVariant id = control ? control->property(kIdProperty) : QVariant();
    // A null pointer and a widget not made here both give 0, so a control numbered 0 could not be
    // told from them.
    return id.isValid() ? id.toInt() : 0;
}

DWORD ControlStyleOf(const QWidget* control) {
    // A missing property converts to 0, which reads as no style bits set.
    return control ? static_cast<DWORD>(control->property(kStyleProperty).toUInt()) : 0;
}

bool EnablesWhenShown(const QWidget* control) {
    // False until the setter has been called. Here the control must not be null, unlike in the two
    // functions above.
    return control->property(kEnableProperty).toBool();
}

void SetEnablesWhenShown(QWidget* control, bool enable) {
    control->setProperty(kEnableProperty, enable);
}

// The first class that fits decides. A widget of none of these classes gives its title if it is a
// window, else an empty text; the control must not be null.
QString ControlText(const QWidget* control) {
    if (const auto* edit = dynamic_cast<const QLineEdit*>(control))
        return edit->text();
    if (const auto* button = dynamic_cast<const QAbstractButton*>(control))
        return button->text();
    if (const auto* label = dynamic_cast<const QLabel*>(control))
        return label->text();
    if (const auto* group = dynamic_cast<const QGroupBox*>(control))
        return group->title();
    if (const auto* combo = dynamic_cast<const QComboBox*>(control))
        return combo->currentText();
    return control->isWindow() ? control->windowTitle() : QString();
}

void SetControlText(QWidget* control, const QString& text) {
    // EditWidget is tried before QLineEdit so that a text set by the program goes through
    // SetProgramText, not plain setText. A drop-down list has no branch, so a text for it is
    // dropped; its text follows from the selection.
    if (auto* field = dynamic_cast<EditWidget*>(control))
        field->SetProgramText(text);
    else if (auto* edit = dynamic_cast<QLineEdit*>(control))
        edit->setText(text);
    else if (auto* button = dynamic_cast<QAbstractButton*>(control))
        button->setText(text);
    else if (auto* label = dynamic_cast<QLabel*>(control))
        label->setText(text);
    else if (auto* group = dynamic_cast<QGroupBox*>(control))
        group->setTitle(text);
    else if (control->isWindow())
        control->setWindowTitle(text);
}

int AddComboItem(QComboBox* combo, const QString& text) {
    int index = combo->count();
    if (ControlStyleOf(combo) & CTL_SORTED)
        index = SortedItemPlace(combo->count(), [&](int item) {
            // True for items that sort before the new text or equal it. With Blues, Jazz, Rock and
            // the new text "jazz" it holds for the first two, which marks place 2, behind the
            // equal item.
            return QString::compare(combo->itemText(item), text, Qt::CaseInsensitive) <= 0;
        });
    // Must be read before the insertion, which can change the current index by itself.
    const bool hadSelection = combo->currentIndex() >= 0;
    combo->insertItem(index, text);
    // Qt selects the first item put into an empty list; a drop-down starts without a selection.
    if (!hadSelection)
        combo->setCurrentIndex(-1);
    // Valid at this moment only: a later item sorted in at or before this place moves this one up
    // by one.
    return index;
}
