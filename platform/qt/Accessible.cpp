/*
 * Supplies Qt with accessible interfaces for marked dialogs and for the drop-down lists placed
 * directly on them. Marking a dialog sets a property on it and, the first time, installs a factory
 * for the whole process; when Qt needs an object's interface it asks the factory, which decides by
 * that property. Mark a dialog before its interface is first asked for, because Qt keeps the
 * interfaces it has created. Changes of a drop-down's choice are announced separately, through a
 * signal connection.
 */
#include "platform/qt/Accessible.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QComboBox>

namespace {

constexpr const char* kDialogProperty = "brisktune.accessibleDialog";

bool IsDialog(const QObject* object) {
    // An object that was not marked has no such property, and the invalid value converts to false.
    return object != nullptr && object->property(kDialogProperty).toBool();
}

class DropDownAccessible : public QAccessibleWidget {
public:
    explicit DropDownAccessible(QComboBox* combo)
        : QAccessibleWidget(combo, QAccessible::ComboBox) {}

    QString text(QAccessible::Text kind) const override {
        // The choice is given as value and description, which leaves the name free to say what the
        // list is for.
        switch (kind) {
        case QAccessible::Name:
            return widget()->accessibleName();
        case QAccessible::Value:
        case QAccessible::Description:
            return Combo()->currentText();
        default:
            return QAccessibleWidget::text(kind);
        }
    }

    QAccessible::State state() const override {
        // The base class supplies the general flags; exactly one of expanded and collapsed is then
        // set, by whether the list is showing.
        QAccessible::State state = QAccessibleWidget::state();
        state.expandable = true;
        state.expanded = Combo()->view()->isVisible();
        state.collapsed = !state.expanded;
        return state;
    }

    // The open list is the one child, as with Qt's own interface, so that its items are read.
    int childCount() const override { return 1; }
    QAccessibleInterface* child(int index) const override {
        return index == 0 ? QAccessible::queryAccessibleInterface(Combo()->view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        // Has to agree with child(): index 0 is the list view, and anything else is no child.
        return child != nullptr && child->object() == Combo()->view() ? 0 : -1;
    }

    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }
    void doAction(const QString& action) override {
        // Both offered actions do the same thing: they open a closed list and close an open one.
        if (action != showMenuAction() && action != pressAction())
            return;
        if (Combo()->view()->isVisible())
            Combo()->hidePopup();
        else
            Combo()->showPopup();
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    // The cast holds because the constructor accepts nothing but a QComboBox.
    QComboBox* Combo() const { return static_cast<QComboBox*>(widget()); }
};

// The controls a dialog shows; hidden ones are not there for a screen reader either.
class DialogAccessible : public QAccessibleWidget {
public:
    explicit DialogAccessible(QWidget* dialog) : QAccessibleWidget(dialog, QAccessible::Dialog) {}

    // The list is built anew on each call, so an index is good only until a control is shown or
    // hidden. All three functions use the same list and therefore agree on the numbering.
    int childCount() const override { return static_cast<int>(Shown().size()); }
    QAccessibleInterface* child(int index) const override {
        const QList<QWidget*> shown = Shown();
        return index >= 0 && index < shown.size()
                   ? QAccessible::queryAccessibleInterface(shown[index])
                   : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        const auto* control = child ? qobject_cast<const QWidget*>(child->object()) : nullptr;
        // The const_cast only fits the list's element type; the widget is not changed. indexOf
        // gives -1 for a control that is not in the list.
        return control ? static_cast<int>(Shown().indexOf(const_cast<QWidget*>(control))) : -1;
    }

private:
    // isHidden() asks about the control itself; isVisible() would drop every control while the
    // dialog is not on screen. Child widgets that are windows of their own are left out.
    QList<QWidget*> Shown() const {
        QList<QWidget*> shown;
        for (QObject* object : widget()->children())
            if (auto* control = qobject_cast<QWidget*>(object))
                if (!control->isWindow() && !control->isHidden())
                    shown.append(control);
        return shown;
    }
};

// Only the program's dialogs and their drop-down lists; every other widget keeps Qt's interface.
QAccessibleInterface* DialogAccessibleFactory(const QString&, QObject* object) {
    // The cast relies on MakeDialogAccessible, which sets the property on widgets only.
    if (IsDialog(object))
        return new DialogAccessible(static_cast<QWidget*>(object));
    auto* combo = qobject_cast<QComboBox*>(object);
    // Only the direct parent is looked at, so a drop-down inside a nested widget keeps Qt's
    // interface.
    if (combo != nullptr && IsDialog(combo->parentWidget()))
        return new DropDownAccessible(combo);
    // A null result makes Qt go on to its other factories.
    return nullptr;
}

} // namespace

void MakeDialogAccessible(QWidget* dialog) {
    static const bool installed = [] {
        QAccessible::installFactory(DialogAccessibleFactory);
        return true;
    }();
    (void)installed;
    dialog->setProperty(kDialogProperty, true);
}

void AnnounceChosenItem(QComboBox* combo) {
    // The combo is also the context object, so the connection ends with it and the captured
    // pointer is not used afterwards.
    QObject::connect(combo, &QComboBox::currentIndexChanged, combo, [combo] {
        // A description change, because the interface above gives the chosen item as the
        // description.
        QAccessibleEvent event(combo, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&event);
    });
}
