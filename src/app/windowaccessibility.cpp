// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/windowaccessibility.h"

#include "app/devicepresence.h"
#include "app/mainwindow.h"
#include "pages/app_led.h"
#include "pages/effectpage.h"
#include "pages/equlizerpage.h"
#include "pages/microphonespeakerpage.h"
#include "pages/pageaccessibility.h"
#include "pages/soundsurround.h"
#include "ui/accessiblecontrol.h"
#include "ui/focusmark.h"
#include "ui/keyboardnavigation.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QStackedWidget>
#include <QVariant>

#include <functional>

using AccessibleControl::Kind;

namespace WindowAccessibility {

namespace {

QPushButton *button(MainWindow *window, const char *name)
{
    auto *b = window->findChild<QPushButton *>(QLatin1String(name));
    Q_ASSERT_X(b, "WindowAccessibility", name);
    return b;
}

struct PageButton
{
    const char *button;
    QWidget *(*page)(MainWindow *);
    Page id;
};

// The page buttons left to right, as they stand on screen; Ctrl+1 is the first.
const PageButton PageButtons[] = {
    {"surroundSoundButton", [](MainWindow *w) -> QWidget * { return w->surroundPage(); },
     Page::Surround},
    {"effectPageButton", [](MainWindow *w) -> QWidget * { return w->effectsPage(); }, Page::Effect},
    {"microphonePageButton", [](MainWindow *w) -> QWidget * { return w->microphonePage(); },
     Page::Microphone},
    {"equlizerPageButton", [](MainWindow *w) -> QWidget * { return w->equalizerPage(); },
     Page::Equalizer},
    {"led_Button", [](MainWindow *w) -> QWidget * { return w->ledDialog(); }, Page::Lighting},
};

QWidget *shownPage(MainWindow *window)
{
    return window->findChild<QStackedWidget *>(QStringLiteral("stackedWidget"))->currentWidget();
}

QString keys(const QKeySequence &sequence)
{
    return sequence.toString(QKeySequence::NativeText);
}

// A shortcut of the window that does what a click on `target` does, named in its tip.
void shortcut(MainWindow *window, QPushButton *target, const QKeySequence &sequence,
              std::function<void()> action)
{
    auto *s = new QShortcut(sequence, window);
    s->setContext(Qt::WindowShortcut);
    QObject::connect(s, &QShortcut::activated, target, std::move(action));
    target->setProperty("hcShortcut", keys(sequence));
}

class Names : public QObject
{
public:
    Names(MainWindow *window, std::function<void()> apply)
        : QObject(window)
        , m_apply(std::move(apply))
    {
        m_apply();
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::LanguageChange) {
            m_apply();
        }
        return false;
    }

private:
    std::function<void()> m_apply;
};

QString withKeys(const QString &text, QWidget *target)
{
    const QString sequence = target->property("hcShortcut").toString();
    return sequence.isEmpty() ? text : QStringLiteral("%1 (%2)").arg(text, sequence);
}

} // namespace

QList<QWidget *> tabOrder(MainWindow *window)
{
    QList<QWidget *> order;
    // The top row from the left, then the page buttons.
    for (const char *name : {"saveConfigButton", "selectConfigButton", "aboutButton",
                             "languageButton", "minimumButton", "closeButton"}) {
        order << button(window, name);
    }
    for (const PageButton &entry : PageButtons) {
        order << button(window, entry.button);
    }
    return order;
}

void install(MainWindow *window)
{
    AccessibleControl::install();
    KeyboardNavigation::installOnButtons(window);

    for (const char *name : {"languageButton", "minimumButton", "closeButton"}) {
        button(window, name)->setFocusPolicy(Qt::StrongFocus);
    }

    // One Tab cycle: the window's controls, then each page's (only the shown page's take
    // the focus, the others are hidden).
    QList<QWidget *> order = tabOrder(window);
    for (const PageButton &entry : PageButtons) {
        order << PageAccessibility::tabOrder(entry.page(window));
    }
    // The window itself holds the focus at start: its first Tab goes to the first control.
    order.prepend(window);
    for (int i = 1; i < order.size(); ++i) {
        QWidget::setTabOrder(order.at(i - 1), order.at(i));
    }

    PageAccessibility::install(window->equalizerPage());
    PageAccessibility::install(window->effectsPage());
    PageAccessibility::install(window->microphonePage());
    PageAccessibility::install(window->surroundPage());
    PageAccessibility::install(window->ledDialog());

    auto *stack = window->findChild<QStackedWidget *>(QStringLiteral("stackedWidget"));
    for (int i = 0; i < int(std::size(PageButtons)); ++i) {
        const PageButton entry = PageButtons[i];
        QPushButton *tab = button(window, entry.button);
        AccessibleControl::describeButton(tab, Kind::PageTab, [window, entry] {
            return shownPage(window) == entry.page(window);
        });
        QObject::connect(stack, &QStackedWidget::currentChanged, tab,
                         [tab] { AccessibleControl::notifyStateChanged(tab); });
        shortcut(window, tab, QKeySequence(Qt::CTRL + Qt::Key_1 + i), [window, entry, tab] {
            // What a click does, without the click's second-time unchecking.
            if (shownPage(window) != entry.page(window) || !tab->isChecked()) {
                window->showPage(entry.id);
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
    QObject::connect(window->devicePresence(), &DevicePresence::statusPictureChanged, status,
                     [status](bool connected) {
                         status->setProperty("hcConnected", connected);
                         AccessibleControl::notifyTextChanged(status);
                     });

    new Names(window, [window] {
        button(window, "languageButton")->setAccessibleName(AccessibleText::tr("Language"));
        button(window, "minimumButton")->setAccessibleName(AccessibleText::tr("Minimize"));
        button(window, "closeButton")->setAccessibleName(AccessibleText::tr("Hide to tray"));
        button(window, "aboutButton")
            ->setAccessibleDescription(AccessibleText::tr("Opens the maker's web site"));
        for (const char *name : {"languageButton", "minimumButton", "closeButton"}) {
            QPushButton *b = button(window, name);
            b->setToolTip(withKeys(b->accessibleName(), b));
        }
        for (const char *name : {"saveConfigButton", "selectConfigButton"}) {
            QPushButton *b = button(window, name);
            b->setToolTip(withKeys(b->text(), b));
        }
        for (const PageButton &entry : PageButtons) {
            QPushButton *b = button(window, entry.button);
            b->setToolTip(withKeys(b->text(), b));
            // A page is named after its button.
            entry.page(window)->setAccessibleName(b->text());
        }
        window->findChild<QWidget *>(QStringLiteral("logoPicture"))
            ->setAccessibleName(AccessibleText::tr("Logo"));
    });

    FocusMark::install(window);
}

} // namespace WindowAccessibility
