// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/windowaccessibility.h"

#include "app/devicepresence.h"
#include "ui/accessiblecontrol.h"
#include "ui/focusmark.h"
#include "ui/keyboardnavigation.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QStackedWidget>
#include <QVariant>

using AccessibleControl::Kind;

namespace WindowAccessibility {

namespace {

QPushButton *button(QWidget *window, const char *name)
{
    auto *b = window->findChild<QPushButton *>(QLatin1String(name));
    Q_ASSERT_X(b, "WindowAccessibility", name);
    return b;
}

// The page buttons left to right, as they stand on screen; Ctrl+1 is the first.
const char *const PageButtons[] = {"surroundSoundButton", "effectPageButton",
                                   "microphonePageButton", "equlizerPageButton", "led_Button"};

// The buttons whose tip is their name, and those whose tip is their text; a shortcut's keys
// follow either.
const char *const NamedButtons[] = {"languageButton", "minimumButton", "closeButton"};
const char *const LabelledButtons[] = {"saveConfigButton", "selectConfigButton"};

QWidget *shownPage(QWidget *window)
{
    return window->findChild<QStackedWidget *>(QStringLiteral("stackedWidget"))->currentWidget();
}

QString keys(const QKeySequence &sequence)
{
    return sequence.toString(QKeySequence::NativeText);
}

// A shortcut of the window that does what a click on `target` does, named in its tip.
void shortcut(QWidget *window, QPushButton *target, const QKeySequence &sequence,
              std::function<void()> action)
{
    auto *s = new QShortcut(sequence, window);
    s->setContext(Qt::WindowShortcut);
    QObject::connect(s, &QShortcut::activated, target, std::move(action));
    target->setProperty("hcShortcut", keys(sequence));
}

QString withKeys(const QString &text, QWidget *target)
{
    const QString sequence = target->property("hcShortcut").toString();
    return sequence.isEmpty() ? text : QStringLiteral("%1 (%2)").arg(text, sequence);
}

// The buttons' tips: what the button says (its name where it shows a picture) and its
// shortcut's keys, again after every language switch, once the forms have their new texts.
class ShortcutTips : public QObject
{
public:
    explicit ShortcutTips(QWidget *window)
        : QObject(window)
        , m_window(window)
    {
        apply();
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::LanguageChange) {
            apply();
        }
        return false;
    }

private:
    void apply()
    {
        for (const char *name : NamedButtons) {
            QPushButton *b = button(m_window, name);
            b->setToolTip(withKeys(b->accessibleName(), b));
        }
        for (const char *name : LabelledButtons) {
            QPushButton *b = button(m_window, name);
            b->setToolTip(withKeys(b->text(), b));
        }
        for (const char *name : PageButtons) {
            QPushButton *b = button(m_window, name);
            b->setToolTip(withKeys(b->text(), b));
        }
    }

    QWidget *m_window;
};

} // namespace

QList<QWidget *> tabOrder(QWidget *window)
{
    QList<QWidget *> order;
    // The top row from the left, then the page buttons.
    for (const char *name : {"saveConfigButton", "selectConfigButton", "aboutButton",
                             "languageButton", "minimumButton", "closeButton"}) {
        order << button(window, name);
    }
    for (const char *name : PageButtons) {
        order << button(window, name);
    }
    return order;
}

void install(QWidget *window, const QList<PageTab> &pages, DevicePresence *presence)
{
    Q_ASSERT(pages.size() == int(std::size(PageButtons)));
    AccessibleControl::install();
    KeyboardNavigation::installOnButtons(window);

    for (const char *name : NamedButtons) {
        button(window, name)->setFocusPolicy(Qt::StrongFocus);
    }

    // One Tab cycle: the window's controls, then each page's (only the shown page's take
    // the focus, the others are hidden).
    QList<QWidget *> order = tabOrder(window);
    for (const PageTab &entry : pages) {
        order << entry.controls;
    }
    // The window itself holds the focus at start: its first Tab goes to the first control.
    order.prepend(window);
    for (int i = 1; i < order.size(); ++i) {
        QWidget::setTabOrder(order.at(i - 1), order.at(i));
    }

    auto *stack = window->findChild<QStackedWidget *>(QStringLiteral("stackedWidget"));
    for (int i = 0; i < pages.size(); ++i) {
        const PageTab &entry = pages.at(i);
        QPushButton *tab = button(window, PageButtons[i]);
        AccessibleControl::describeButton(
            tab, Kind::PageTab, [window, entry] { return shownPage(window) == entry.page; });
        QObject::connect(stack, &QStackedWidget::currentChanged, tab,
                         [tab] { AccessibleControl::notifyStateChanged(tab); });
        shortcut(window, tab, QKeySequence(Qt::CTRL + Qt::Key_1 + i), [window, entry, tab] {
            // What a click does, without the click's second-time unchecking.
            if (shownPage(window) != entry.page || !tab->isChecked()) {
                entry.show();
            }
            tab->setFocus(Qt::ShortcutFocusReason);
        });
    }
    for (const char *name : {"saveConfigButton", "selectConfigButton", "aboutButton",
                             "minimumButton", "closeButton"}) {
        AccessibleControl::describeButton(button(window, name), Kind::Press);
    }
    QPushButton *language = button(window, "languageButton");
    AccessibleControl::describeButton(language, Kind::Press);
    shortcut(window, button(window, "saveConfigButton"), QKeySequence::Save,
             [window] { button(window, "saveConfigButton")->click(); });
    shortcut(window, button(window, "selectConfigButton"), QKeySequence::Open,
             [window] { button(window, "selectConfigButton")->click(); });
    shortcut(window, language, QKeySequence(Qt::CTRL + Qt::Key_L), [language] {
        language->setFocus(Qt::ShortcutFocusReason);
        language->showMenu();
    });
    shortcut(window, button(window, "minimumButton"), QKeySequence(Qt::CTRL + Qt::Key_M),
             [window] { button(window, "minimumButton")->click(); });
    shortcut(window, button(window, "closeButton"), QKeySequence(Qt::CTRL + Qt::Key_W),
             [window] { button(window, "closeButton")->click(); });

    auto *status = window->findChild<QLabel *>(QStringLiteral("deviceStatusPicture"));
    status->setProperty("hcConnected", false);
    AccessibleControl::describeText(status, [status] {
        return status->property("hcConnected").toBool()
            ? AccessibleText::tr("Headset connected")
            : AccessibleText::tr("Headset not connected");
    });
    QObject::connect(presence, &DevicePresence::statusPictureChanged, status,
                     [status](bool connected) {
                         status->setProperty("hcConnected", connected);
                         AccessibleControl::notifyTextChanged(status);
                     });

    new ShortcutTips(window);

    FocusMark::install(window);
}

} // namespace WindowAccessibility
