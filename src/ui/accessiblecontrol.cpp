// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/accessiblecontrol.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QDial>
#include <QHash>

QString AccessibleText::decibels(int value)
{
    // 3 gives "+3", 0 gives "0", and -4 gives "-4", since the number carries its own minus sign.
    const QString number = value > 0 ? QStringLiteral("+%1").arg(value) : QString::number(value);
    return tr("%1 dB").arg(number);
}

QString AccessibleText::percent(int value)
{
    // 50 gives "50 %", with a space before the sign.
    return tr("%1 %").arg(value);
}

namespace AccessibleControl {

namespace {

// One record is kept per described widget. `what` picks which interface the factory builds and
// which of the three functions is used.
struct Description
{
    enum { Button, Value, Text } what = Button;
    Kind kind = Kind::Press;
    std::function<bool()> state;
    std::function<QString(int)> value;
    std::function<QString()> text;
};

// The map is keyed by object address. The factory and every interface read it on each query, so a
// new description for a widget takes effect on the next look.
QHash<const QObject *, Description> &descriptions()
{
    static QHash<const QObject *, Description> all;
    return all;
}

// Marks the interfaces made here.
class OwnInterface
{
public:
    // The virtual destructor makes the class polymorphic, which the dynamic_cast in remember()
    // needs to tell interfaces made here from Qt's.
    virtual ~OwnInterface() = default;
};

void remember(QWidget *widget, const Description &description)
{
    // The destroyed handler is connected only once per widget, so describing a widget again does
    // not stack handlers. Removing the entry on destruction stops a later object at the same
    // address from inheriting the description.
    if (!descriptions().contains(widget)) {
        QObject::connect(widget, &QObject::destroyed, [widget] { descriptions().remove(widget); });
    }
    // A second description of the same widget replaces the first.
    descriptions().insert(widget, description);
    // Qt keeps the first interface made for an object, and a widget's own change events make
    // one early; drop it so that the next look comes here.
    if (QAccessibleInterface *made = QAccessible::queryAccessibleInterface(widget)) {
        if (!dynamic_cast<OwnInterface *>(made)) {
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
        }
    }
}

QString stripAmpersands(QString text)
{
    // Removing at i and then stepping on skips the character after each '&'. So "&Save" becomes
    // "Save", and a doubled "A && B" keeps one ampersand: "A & B".
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('&')) {
            text.remove(i, 1);
        }
    }
    return text;
}

// QAccessibleWidget is the action interface already; the button adds its press.
class ButtonInterface : public QAccessibleWidget, public OwnInterface
{
public:
    ButtonInterface(QAbstractButton *button, const Description &d)
        : QAccessibleWidget(button, role(d.kind))
        , m_kind(d.kind)
    {
    }

    // Toggle and Press share the Button role; a toggle is told apart by the checkable state set in
    // state().
    static QAccessible::Role role(Kind kind)
    {
        switch (kind) {
        case Kind::PageTab:
            return QAccessible::PageTab;
        case Kind::Radio:
            return QAccessible::RadioButton;
        case Kind::Toggle:
        case Kind::Press:
            break;
        }
        return QAccessible::Button;
    }

    QAbstractButton *button() const { return static_cast<QAbstractButton *>(widget()); }

    bool on() const
    {
        // The description is looked up on every call, so `state` is asked afresh each time a
        // screen reader looks.
        const Description d = descriptions().value(button());
        return d.state ? d.state() : button()->isChecked();
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.pressed = button()->isDown();
        // Checkable and checked are cleared first, so a Press or PageTab button never reports
        // checked, even when the QAbstractButton itself is checkable.
        s.checkable = false;
        s.checked = false;
        switch (m_kind) {
        case Kind::PageTab:
            s.selectable = true;
            s.selected = on();
            break;
        case Kind::Toggle:
        case Kind::Radio:
            s.checkable = true;
            s.checked = on();
            break;
        case Kind::Press:
            break;
        }
        return s;
    }

    QString text(QAccessible::Text t) const override
    {
        QString str = QAccessibleWidget::text(t);
        if (t == QAccessible::Name && str.isEmpty()) {
            // The name falls back to the button's caption, without mnemonic ampersands, only when
            // no accessible name was set.
            str = stripAmpersands(button()->text());
        } else if (t == QAccessible::Accelerator && str.isEmpty()) {
            str = shortcut();
        }
        return str;
    }

    QStringList actionNames() const override
    {
        // Each button offers exactly one action, named after its kind.
        return {m_kind == Kind::Toggle ? toggleAction() : pressAction()};
    }
    void doAction(const QString &name) override
    {
        // Either action name is accepted whatever the kind. A disabled button ignores both.
        if ((name == pressAction() || name == toggleAction()) && button()->isEnabled()) {
            button()->click();
        }
    }
    QStringList keyBindingsForAction(const QString &) const override
    {
        const QString keys = shortcut();
        return keys.isEmpty() ? QStringList() : QStringList {keys};
    }

private:
    // The shortcut is read from a dynamic property; it is empty when the property is unset, and
    // then no key binding is reported.
    QString shortcut() const { return button()->property("hcShortcut").toString(); }
    Kind m_kind;
};

class SliderInterface : public QAccessibleWidget,
                        public QAccessibleValueInterface,
                        public OwnInterface
{
public:
    // A QDial is reported with the Dial role; any other slider with the Slider role.
    explicit SliderInterface(QAbstractSlider *slider)
        : QAccessibleWidget(slider,
                            qobject_cast<QDial *>(slider) ? QAccessible::Dial : QAccessible::Slider)
    {
    }

    QAbstractSlider *slider() const { return static_cast<QAbstractSlider *>(widget()); }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value) {
            const Description d = descriptions().value(slider());
            // With no text function, the bare number is spoken, for example "3".
            return d.value ? d.value(slider()->value()) : QString::number(slider()->value());
        }
        return QAccessibleWidget::text(t);
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        // The value methods below are reached only through this cast. Without it, a screen reader
        // could neither read nor set the value.
        if (type == QAccessible::ValueInterface) {
            return static_cast<QAccessibleValueInterface *>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }

    QVariant currentValue() const override { return slider()->value(); }
    void setCurrentValue(const QVariant &value) override { slider()->setValue(value.toInt()); }
    QVariant maximumValue() const override { return slider()->maximum(); }
    QVariant minimumValue() const override { return slider()->minimum(); }
    QVariant minimumStepSize() const override { return slider()->singleStep(); }
};

class TextInterface : public QAccessibleWidget, public OwnInterface
{
public:
    explicit TextInterface(QWidget *widget)
        : QAccessibleWidget(widget, QAccessible::StaticText)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        // Name and Value both give the current text, and it is empty when no function is set.
        if (t == QAccessible::Name || t == QAccessible::Value) {
            const Description d = descriptions().value(widget());
            return d.text ? d.text() : QString();
        }
        return QAccessibleWidget::text(t);
    }
};

// Qt calls the factory for objects that have no interface yet. Returning null for undescribed
// objects leaves them to Qt's own factories. The class-name argument is not needed.
QAccessibleInterface *factory(const QString &, QObject *object)
{
    const auto found = descriptions().constFind(object);
    if (found == descriptions().constEnd() || !object->isWidgetType()) {
        return nullptr;
    }
    switch (found->what) {
    case Description::Button:
        // A description whose kind does not fit the widget's type also yields null.
        if (auto *button = qobject_cast<QAbstractButton *>(object)) {
            return new ButtonInterface(button, *found);
        }
        break;
    case Description::Value:
        if (auto *slider = qobject_cast<QAbstractSlider *>(object)) {
            return new SliderInterface(slider);
        }
        break;
    case Description::Text:
        // isWidgetType() was checked above, which is what makes this cast sound for any described
        // widget.
        return new TextInterface(static_cast<QWidget *>(object));
    }
    return nullptr;
}

} // namespace

void describeButton(QAbstractButton *button, Kind kind, std::function<bool()> state)
{
    Description d;
    d.what = Description::Button;
    d.kind = kind;
    d.state = std::move(state);
    remember(button, d);
}

void describeValue(QAbstractSlider *slider, std::function<QString(int)> text)
{
    Description d;
    d.what = Description::Value;
    d.value = std::move(text);
    remember(slider, d);
}

void describeText(QWidget *widget, std::function<QString()> text)
{
    Description d;
    d.what = Description::Text;
    d.text = std::move(text);
    remember(widget, d);
}

void notifyStateChanged(QWidget *widget)
{
    // When no assistive client is active, nothing is sent.
    if (!QAccessible::isActive()) {
        return;
    }
    QAccessible::State changed;
    // Checked and selected are both marked as changed, so one call serves page tabs, toggles and
    // choices alike.
    changed.checked = true;
    changed.selected = true;
    QAccessibleStateChangeEvent event(widget, changed);
    QAccessible::updateAccessibility(&event);
}

void notifyTextChanged(QWidget *widget)
{
    if (!QAccessible::isActive()) {
        return;
    }
    QAccessibleEvent event(widget, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

void install()
{
    // The static flag keeps the factory from being registered twice.
    static bool installed = false;
    if (!installed) {
        installed = true;
        QAccessible::installFactory(factory);
    }
}

} // namespace AccessibleControl
