// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/keyboardnavigation.h"

#include <QAbstractButton>
#include <QDialog>
#include <QEvent>
#include <QKeyEvent>
#include <QPointer>

#include <algorithm>

namespace KeyboardNavigation {

namespace {

// Dynamic property holding the focus policy a button had when installOnButtons first saw it. Its
// presence also marks the button as filtered already, so a second call on the same root skips it.
const char *const OwnFocusPolicy = "hcOwnFocusPolicy";

// Counts as a Tab stop only while shown, enabled and with the Tab bit in its policy:
// Qt::StrongFocus and Qt::TabFocus pass, Qt::ClickFocus and Qt::NoFocus do not.
bool takesTabFocus(const QWidget *widget)
{
    return widget->isVisible() && widget->isEnabled() && (widget->focusPolicy() & Qt::TabFocus);
}

// The buttons Qt counts as one exclusive group with `button`, in Tab order.
QList<QAbstractButton *> exclusiveGroup(QAbstractButton *button)
{
    // Empty means a free button: not auto-exclusive, or without a parent to hold siblings. Callers
    // read empty that way.
    QList<QAbstractButton *> group;
    if (!button->autoExclusive() || !button->parentWidget()) {
        return group;
    }
    // Only direct children of the same parent count, so a button inside a nested frame belongs to
    // that frame's group instead.
    const auto siblings = button->parentWidget()->findChildren<QAbstractButton *>(
        QString(), Qt::FindDirectChildrenOnly);
    // One lap of the circular focus chain, starting at `button` itself, so `button` always comes
    // first and the rest follow in Tab order. With a chain A, B, C and `button` B, the group reads
    // B, C, A.
    for (QWidget *w = button;;) {
        auto *b = qobject_cast<QAbstractButton *>(w);
        // Siblings that are not auto-exclusive stay out; the contains check keeps each button
        // once.
        if (b && siblings.contains(b) && b->autoExclusive() && !group.contains(b)) {
            group << b;
        }
        w = w->nextInFocusChain();
        if (w == button) {
            break;
        }
    }
    return group;
}

// One filter object serves every button below a root and is owned by that root.
class ButtonKeys : public QObject
{
public:
    using QObject::QObject;

protected:
    // Anything but a button passes untouched; returning false lets the event go on to the watched
    // object as usual.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *button = qobject_cast<QAbstractButton *>(watched);
        if (!button) {
            return false;
        }
        switch (event->type()) {
        case QEvent::KeyPress:
            return keyPress(button, static_cast<QKeyEvent *>(event));
        // The press of Return or Enter was consumed in keyPress, so its release is consumed too.
        // The button never sees half of a key press-release pair.
        case QEvent::KeyRelease: {
            const int key = static_cast<QKeyEvent *>(event)->key();
            return key == Qt::Key_Return || key == Qt::Key_Enter;
        }
        case QEvent::FocusIn: {
            // A focused button of an exclusive group takes Tab from its siblings (Qt leaves
            // one Tab stop per group); give it back once the button has had its event.
            QObject *target = watched;
            // The button's own handling runs here, inside the filter, and its result is returned,
            // so Qt does not deliver the same FocusIn a second time.
            const bool handled = target->event(event);
            for (QAbstractButton *b : exclusiveGroup(button)) {
                // Siblings without the property (never seen by installOnButtons) keep whatever
                // policy they have now.
                const QVariant own = b->property(OwnFocusPolicy);
                if (own.isValid()) {
                    b->setFocusPolicy(static_cast<Qt::FocusPolicy>(own.toInt()));
                }
            }
            return handled;
        }
        default:
            return false;
        }
    }

private:
    // Returns true when the key is consumed, false to leave it to Qt.
    static bool keyPress(QAbstractButton *button, QKeyEvent *key)
    {
        // Ctrl, Alt or Meta leave the key to shortcuts. Shift and the keypad flag alone pass, so
        // keypad Enter and Shift+Return still press.
        if (key->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier)) {
            return false;
        }
        switch (key->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // A repeat, or a disabled button, still consumes the key, so holding Enter clicks
            // exactly once.
            if (!key->isAutoRepeat() && button->isEnabled()) {
                button->click();
            }
            return true;
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Left:
        case Qt::Key_Right:
            break;
        default:
            return false;
        }
        const QList<QAbstractButton *> group = exclusiveGroup(button);
        if (group.isEmpty()) {
            // Qt's own handling of a free button only moves the focus.
            return false;
        }
        // Down and Right go forward, Up and Left back. Under right-to-left layout Left and Right
        // swap, so Left moves forward.
        bool forward = key->key() == Qt::Key_Down || key->key() == Qt::Key_Right;
        if ((key->key() == Qt::Key_Left || key->key() == Qt::Key_Right)
            && button->layoutDirection() == Qt::RightToLeft) {
            forward = !forward;
        }
        const int count = int(group.size());
        const int at = int(group.indexOf(button));
        for (int step = 1; step < count; ++step) {
            // With 4 buttons and `button` at index 0, a backward first step picks (0 + 3) % 4 = 3,
            // the last one, so the walk wraps at both ends.
            QAbstractButton *candidate = group.at((at + (forward ? step : count - step)) % count);
            // Hidden or disabled buttons are skipped. If none qualifies, the focus stays put.
            if (candidate->isVisible() && candidate->isEnabled()) {
                // A Tab or Backtab reason makes FocusMark treat the arrow move as keyboard use.
                candidate->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
                break;
            }
        }
        // The key is consumed even when the focus did not move, so the arrow never reaches the
        // button's own handling.
        return true;
    }
};

// Installed on the page itself, so it sees only keys that reached the page, which none of its
// controls took.
class PageKeys : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress) {
            return false;
        }
        auto *key = static_cast<QKeyEvent *>(event);
        // Stopping these keys here keeps QDialog's own key handling from running; that handling
        // rejects the dialog on Escape and presses a default button on Enter.
        if (key->matches(QKeySequence::Cancel) || key->key() == Qt::Key_Escape
            || key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            key->accept();
            return true;
        }
        return false;
    }
};

} // namespace

void installOnButtons(QWidget *root)
{
    // Owned by `root` and deleted with it. Buttons created after this call are not covered until
    // it is called again.
    auto *filter = new ButtonKeys(root);
    for (QAbstractButton *button : root->findChildren<QAbstractButton *>()) {
        if (!button->property(OwnFocusPolicy).isValid()) {
            button->setProperty(OwnFocusPolicy, int(button->focusPolicy()));
            button->installEventFilter(filter);
        }
    }
}

void keepPageOpen(QDialog *page)
{
    // The filter is parented to the page and lives as long as it.
    page->installEventFilter(new PageKeys(page));
}

QWidget *nextTabStop(QWidget *from, bool forward)
{
    QWidget *window = from->window();
    // Walks the circular focus chain in the chosen direction and stops after one full lap, when it
    // comes back round to `from`.
    for (QWidget *w = forward ? from->nextInFocusChain() : from->previousInFocusChain(); w != from;
         w = forward ? w->nextInFocusChain() : w->previousInFocusChain()) {
        // Widgets of other windows in the same chain, and the window itself, are passed over.
        if (w->window() == window && w != window && takesTabFocus(w)) {
            return w;
        }
    }
    return from;
}

} // namespace KeyboardNavigation
