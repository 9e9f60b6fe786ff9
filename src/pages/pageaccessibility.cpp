// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/pageaccessibility.h"

#include "pages/app_led.h"
#include "pages/effectpage.h"
#include "pages/equlizerpage.h"
#include "pages/microphonespeakerpage.h"
#include "pages/soundsurround.h"
#include "pages/surroundstagecontroller.h"
#include "ui/accessiblecontrol.h"
#include "ui/keyboardnavigation.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDial>
#include <QEvent>
#include <QFocusEvent>
#include <QGraphicsView>
#include <QKeyEvent>
#include <QLCDNumber>
#include <QLabel>
#include <QPushButton>
#include <QSlider>

#include <functional>

using AccessibleControl::Kind;

namespace PageAccessibility {

namespace {

// Looks a widget up by object name among all of the page's descendants. A missing name stops a
// debug build at the assertion, which carries the name. A release build returns null instead, and
// callers go on to use it.
template<typename T = QWidget> T *child(QWidget *page, const char *name)
{
    T *widget = page->findChild<T *>(QLatin1String(name));
    Q_ASSERT_X(widget, "PageAccessibility", name);
    return widget;
}

// The setup every page's install begins with, before its own tab order and descriptions.
void common(QDialog *page)
{
    AccessibleControl::install();
    KeyboardNavigation::installOnButtons(page);
    KeyboardNavigation::keepPageOpen(page);
}

// Whatever changed a page (a click, a key, the session bus, a load), its buttons' states are
// read again.
template<typename Page> void notifyOnChange(Page *page, void (Page::*changed)())
{
    // The page is the connection's context, so the lambda goes away with the page. Each emission
    // re-announces every button on the page, not only the one that changed, because the signal
    // does not say which one moved.
    QObject::connect(page, changed, page, [page] {
        for (QAbstractButton *button : page->template findChildren<QAbstractButton *>()) {
            AccessibleControl::notifyStateChanged(button);
        }
    });
}

// Links each widget to the one before it. [a, b, c] gives setTabOrder(a, b) then setTabOrder(b,
// c). An empty or one-element list sets nothing.
void chain(const QList<QWidget *> &widgets)
{
    for (int i = 1; i < widgets.size(); ++i) {
        QWidget::setTabOrder(widgets.at(i - 1), widgets.at(i));
    }
}

// Keeps the order of `names`, so the list can serve directly as a tab order.
QList<QWidget *> byName(QWidget *page, std::initializer_list<const char *> names)
{
    QList<QWidget *> widgets;
    for (const char *name : names) {
        widgets << child(page, name);
    }
    return widgets;
}

// The equalizer's band sliders in the order they join the tab chain, after the three buttons.
const char *const EqualizerSliders[] = {
    "verticalSlider1", "verticalSlider2", "verticalSlider3", "verticalSlider4", "verticalSlider5",
    "verticalSlider6", "verticalSlider7", "verticalSlider8", "verticalSlider9", "verticalSlider10",
};

// These three tables run in parallel. Index i of each is one channel's slider, its caption and its
// value label. show() walks them together, and a slider's index here is the channel number
// levelKey hands to setLevel.
const char *const SurroundSliders[] = {
    "horizontalSliderCenter", "horizontalSliderLeft", "horizontalSliderLS", "horizontalSliderLB",
    "horizontalSliderW",      "horizontalSliderRB",   "horizontalSliderRS", "horizontalSliderRight",
};
const char *const SurroundCaptions[]
    = {"label_7", "label", "label_3", "label_5", "label_8", "label_6", "label_4", "label_2"};
const char *const SurroundValues[]
    = {"label_C", "label_L", "label_LS", "label_LB", "label_W", "label_RB", "label_RS", "label_R"};

// Both tests are needed. The page hides the label when unmuted, and a retranslation can leave it
// visible but empty.
bool mutePictureShown(QLabel *picture)
{
    return !picture->isHidden() && !picture->pixmap(Qt::ReturnByValue).isNull();
}

// The level sliders of the surround stage are hidden; the keyboard reaches them through the
// stage. Tab onto the stage shows them beside it and moves on to the first (Shift+Tab: the
// last); they hide again once the focus leaves them, so the mouse sees the page unchanged.
class LevelPanel : public QObject
{
public:
    // Parented to the page, so it is deleted with it. The stage view takes focus only by Tab, so a
    // mouse click on it never starts the keyboard panel. The focusChanged handler also hides the
    // panel when focus goes to nothing, because a null `now` is neither a slider nor the view.
    LevelPanel(soundSurround *page)
        : QObject(page)
        , m_page(page)
    {
        m_page->stage()->view()->setFocusPolicy(Qt::TabFocus);
        m_page->stage()->view()->installEventFilter(this);
        for (QWidget *slider : sliders()) {
            slider->installEventFilter(this);
        }
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
            if (shown() && !sliders().contains(now) && now != m_page->stage()->view()) {
                show(false);
            }
        });
    }

    // Looked up by name on every call. The order follows SurroundSliders, so indexOf gives the
    // channel index.
    QList<QWidget *> sliders() const
    {
        QList<QWidget *> list;
        for (const char *name : SurroundSliders) {
            list << child(m_page, name);
        }
        return list;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Only the view and the sliders are watched, so any key press not on the view is on a
        // slider. A key with a modifier passes to the slider untouched. A handled level key
        // returns true, which stops the slider moving itself.
        if (event->type() == QEvent::KeyPress && watched != m_page->stage()->view()) {
            auto *key = static_cast<QKeyEvent *>(event);
            return key->modifiers() == Qt::NoModifier
                && levelKey(static_cast<QSlider *>(watched), key);
        }
        if (event->type() != QEvent::FocusIn || watched != m_page->stage()->view()) {
            return false;
        }
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        // Tab from the stop before the view lands here and moves on into the panel. Because
        // tabOrder places the sliders right after the view, Shift+Tab from the first slider comes
        // back to the view with the panel shown. That is the case the shown() branch below sends
        // on past the stage.
        if (reason == Qt::TabFocusReason) {
            show(true);
            sliders().first()->setFocus(Qt::TabFocusReason);
        } else if (reason == Qt::BacktabFocusReason) {
            if (shown()) {
                // Back out of the sliders: on to what comes before the stage.
                show(false);
                KeyboardNavigation::nextTabStop(m_page->stage()->view(), false)
                    ->setFocus(Qt::BacktabFocusReason);
            } else {
                show(true);
                sliders().last()->setFocus(Qt::BacktabFocusReason);
            }
        }
        // The view still receives its focus event.
        return false;
    }

private:
    // The first slider stands for the whole panel, since show() sets every slider, caption and
    // value label alike.
    bool shown() const { return !sliders().first()->isHidden(); }

    // The level keys go through the page's own operation, like every other way in.
    bool levelKey(QSlider *slider, QKeyEvent *key)
    {
        int step = 0;
        // Home and End pick the step that lands exactly on the limit. For example, a value of 3
        // with End gives MaxLevel − 3, and 3 plus that step is MaxLevel. Keys not listed return
        // false, so Tab and the rest reach the slider as usual.
        switch (key->key()) {
        case Qt::Key_Right:
        case Qt::Key_Up:
            step = slider->singleStep();
            break;
        case Qt::Key_Left:
        case Qt::Key_Down:
            step = -slider->singleStep();
            break;
        case Qt::Key_PageUp:
            step = slider->pageStep();
            break;
        case Qt::Key_PageDown:
            step = -slider->pageStep();
            break;
        case Qt::Key_Home:
            step = soundSurround::MinLevel - slider->value();
            break;
        case Qt::Key_End:
            step = soundSurround::MaxLevel - slider->value();
            break;
        default:
            return false;
        }
        // The result is clamped, so Up at the maximum still calls setLevel with MaxLevel. The
        // slider's value is never written here; the level goes only to the page.
        const int level
            = qBound(soundSurround::MinLevel, slider->value() + step, soundSurround::MaxLevel);
        m_page->setLevel(int(sliders().indexOf(slider)), level);
        return true;
    }

    void show(bool visible)
    {
        // The loop runs 8 times, matching the length of each of the three tables.
        for (int i = 0; i < 8; ++i) {
            for (const char *name : {SurroundSliders[i], SurroundCaptions[i], SurroundValues[i]}) {
                child(m_page, name)->setVisible(visible);
            }
        }
    }

    soundSurround *m_page;
};

// The read-out and the mute picture change under the page's hands (the system's own state
// follows), without a signal; what they say is passed on as they are painted.
class ReadOutWatch : public QObject
{
public:
    // Parented to the read-out, so it lives as long as the read-out does. It watches both the
    // read-out and the picture, because either one can change what is spoken.
    ReadOutWatch(std::function<QString()> text, QWidget *lcd, QWidget *picture,
                 QList<QWidget *> buttons)
        : QObject(lcd)
        , m_text(std::move(text))
        , m_lcd(lcd)
        , m_buttons(std::move(buttons))
    {
        lcd->installEventFilter(this);
        picture->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        // Painting can happen often, so the text is compared with the last one announced and only
        // a real change is reported. m_said starts empty, so the first paint with any text reports
        // once. Returning false lets the widget paint normally.
        if (type == QEvent::Paint || type == QEvent::Show || type == QEvent::Hide) {
            const QString text = m_text();
            if (text != m_said) {
                m_said = text;
                AccessibleControl::notifyTextChanged(m_lcd);
                for (QWidget *button : m_buttons) {
                    AccessibleControl::notifyStateChanged(button);
                }
            }
        }
        return false;
    }

private:
    std::function<QString()> m_text;
    QWidget *m_lcd;
    QList<QWidget *> m_buttons;
    QString m_said;
};

} // namespace

void install(equlizerPage *page)
{
    common(page);
    // The sliders join the chain after the setting and reset buttons, in band order.
    chain(tabOrder(page));
    for (const char *name : EqualizerSliders) {
        AccessibleControl::describeValue(child<QSlider>(page, name), &AccessibleText::decibels);
    }
    AccessibleControl::describeButton(child<QAbstractButton>(page, "setting1Button"), Kind::Radio);
    AccessibleControl::describeButton(child<QAbstractButton>(page, "setting2Button"), Kind::Radio);
    AccessibleControl::describeButton(child<QAbstractButton>(page, "resetButton"), Kind::Press);
    notifyOnChange(page, &equlizerPage::changed);
}

void install(effectPage *page)
{
    common(page);
    const QList<QWidget *> order = tabOrder(page);
    chain(order);
    // Every stop in this page's tab order is one of the five effect buttons, so all of them are
    // announced as radios.
    for (QWidget *button : order) {
        AccessibleControl::describeButton(static_cast<QAbstractButton *>(button), Kind::Radio);
    }
    notifyOnChange(page, &effectPage::changed);
    auto *picture = child<QLabel>(page, "effectPicture");
    // The picture is described by the checked effect's button text. It gives an empty string while
    // none is checked.
    AccessibleControl::describeText(picture, [order] {
        for (QWidget *button : order) {
            if (static_cast<QAbstractButton *>(button)->isChecked()) {
                return AccessibleText::tr("Picture: %1")
                    .arg(static_cast<QAbstractButton *>(button)->text());
            }
        }
        return QString();
    });
    // A radio switch toggles two buttons, so the picture's text change is reported once for each.
    for (QWidget *button : order) {
        QObject::connect(static_cast<QAbstractButton *>(button), &QAbstractButton::toggled, picture,
                         [picture, button] {
                             AccessibleControl::notifyStateChanged(button);
                             AccessibleControl::notifyTextChanged(picture);
                         });
    }
}

void install(microphoneSpeakerPage *page)
{
    common(page);
    chain(tabOrder(page));
    notifyOnChange(page, &microphoneSpeakerPage::changed);
    struct Side
    {
        const char *dial, *lcd, *picture, *mute, *unmute;
    };
    for (const Side side : {Side {"microphoneAdjust", "microphoneLcdNumber", "micPhoneMutePicture",
                                  "microphoneDisableButton", "microphoneEnableButton"},
                            Side {"speakerAdjust", "speakerLcdNumber", "speakerMutePicture",
                                  "speakerDisableButton", "speakerEnableButton"}}) {
        auto *dial = child<QDial>(page, side.dial);
        // Which side this is comes from the dial's own name, so that one Side table drives both
        // labels and targets.
        const bool microphone = dial->objectName() == QLatin1String("microphoneAdjust");
        auto *lcd = child<QLCDNumber>(page, side.lcd);
        auto *picture = child<QLabel>(page, side.picture);
        auto *mute = child<QAbstractButton>(page, side.mute);
        auto *unmute = child<QAbstractButton>(page, side.unmute);

        AccessibleControl::describeValue(dial, &AccessibleText::percent);
        const auto target = microphone ? microphoneSpeakerPage::AudioTarget::Microphone
                                       : microphoneSpeakerPage::AudioTarget::Speaker;
        // Comparing an optional with a bool is false while it is nullopt. Before the first reading
        // or request, neither mute nor unmute reports itself checked.
        AccessibleControl::describeButton(mute, Kind::Radio,
                                          [page, target] { return page->muted(target) == true; });
        AccessibleControl::describeButton(unmute, Kind::Radio,
                                          [page, target] { return page->muted(target) == false; });
        // The spoken volume is read back from the widgets, which follow the system's state. For
        // example, a read-out of 40 with the mute picture shown gives "Microphone volume …,
        // muted", with the percent text that AccessibleText::percent gives for 40.
        const std::function<QString()> readOut = [lcd, picture, microphone] {
            const QString volume = (microphone ? AccessibleText::tr("Microphone volume %1")
                                               : AccessibleText::tr("Speaker volume %1"))
                                       .arg(AccessibleText::percent(lcd->intValue()));
            return mutePictureShown(picture) ? AccessibleText::tr("%1, muted").arg(volume) : volume;
        };
        AccessibleControl::describeText(lcd, readOut);
        AccessibleControl::describeText(picture, [picture, microphone] {
            if (mutePictureShown(picture)) {
                return microphone ? AccessibleText::tr("Microphone muted")
                                  : AccessibleText::tr("Speaker muted");
            }
            return microphone ? AccessibleText::tr("Microphone not muted")
                              : AccessibleText::tr("Speaker not muted");
        });
        // Owned by the read-out (see its constructor), so the bare new is not leaked.
        new ReadOutWatch(readOut, lcd, picture, {mute, unmute});
    }
}

void install(soundSurround *page)
{
    common(page);
    // The panel is created before the chain is set, and it is the panel's sliders that get the
    // decibel descriptions below.
    auto *panel = new LevelPanel(page);
    chain(tabOrder(page));
    using Rotation = soundSurround::Rotation;
    AccessibleControl::describeButton(child<QAbstractButton>(page, "switchSoundSurroundButton"),
                                      Kind::Toggle, [page] { return page->surroundOn(); });
    AccessibleControl::describeButton(
        child<QAbstractButton>(page, "counterClockwiseSurroundButton"), Kind::Radio,
        [page] { return page->rotation() == Rotation::CounterClockwise; });
    AccessibleControl::describeButton(child<QAbstractButton>(page, "clockwiseSurroundButton"),
                                      Kind::Radio,
                                      [page] { return page->rotation() == Rotation::Clockwise; });
    AccessibleControl::describeButton(child<QAbstractButton>(page, "resetSurroundButton"),
                                      Kind::Press);
    // These two buttons follow the page's noise-cancelling state. As on the microphone page,
    // neither reports checked while that state is nullopt.
    AccessibleControl::describeButton(child<QAbstractButton>(page, "enc_control_2"), Kind::Radio,
                                      [page] { return page->noiseCancelling() == true; });
    AccessibleControl::describeButton(child<QAbstractButton>(page, "enc_control_3"), Kind::Radio,
                                      [page] { return page->noiseCancelling() == false; });
    notifyOnChange(page, &soundSurround::changed);
    for (QWidget *slider : panel->sliders()) {
        AccessibleControl::describeValue(static_cast<QSlider *>(slider), &AccessibleText::decibels);
    }
}

void install(app_led *page)
{
    common(page);
    chain(tabOrder(page));
    const char *const modes[] = {"btn_led_single", "btn_led_breath", "btn_led_breath_2"};
    // Mode numbers 1 to 3 map onto `modes` in order. For example, btn_led_breath reports checked
    // when lighting is present and its mode is 2.
    for (int mode = 1; mode <= 3; ++mode) {
        AccessibleControl::describeButton(child<QAbstractButton>(page, modes[mode - 1]),
                                          Kind::Radio, [page, mode] {
                                              const auto lighting = page->lighting();
                                              return lighting && lighting->mode == mode;
                                          });
    }
    for (const char *name : {"pbtn_singlecolor", "pushButton"}) {
        AccessibleControl::describeButton(child<QAbstractButton>(page, name), Kind::Press);
    }
    notifyOnChange(page, &app_led::changed);
}

QList<QWidget *> tabOrder(QWidget *page)
{
    // Pages are told apart by type, not by name. A page of any other type gets an empty order, and
    // chain() then leaves its tab order alone.
    if (auto *p = qobject_cast<equlizerPage *>(page)) {
        QList<QWidget *> order = byName(p, {"setting1Button", "setting2Button", "resetButton"});
        for (const char *name : EqualizerSliders) {
            order << child(p, name);
        }
        return order;
    }
    if (qobject_cast<effectPage *>(page)) {
        return byName(page,
                      {"theaterEffectButton", "bathRoomEffectButton", "outdoorEffectButton",
                       "livingRoomEffectButton", "noEffectButton"});
    }
    if (qobject_cast<microphoneSpeakerPage *>(page)) {
        return byName(page,
                      {"microphoneAdjust", "microphoneDisableButton", "microphoneEnableButton",
                       "speakerAdjust", "speakerDisableButton", "speakerEnableButton"});
    }
    // The sliders follow the stage view in the chain. LevelPanel relies on this: Shift+Tab from
    // the first slider returns to the view.
    if (auto *p = qobject_cast<soundSurround *>(page)) {
        QList<QWidget *> order = byName(
            p,
            {"switchSoundSurroundButton", "counterClockwiseSurroundButton",
             "clockwiseSurroundButton", "resetSurroundButton", "enc_control_2", "enc_control_3"});
        order << p->stage()->view();
        for (const char *name : SurroundSliders) {
            order << child(p, name);
        }
        return order;
    }
    if (qobject_cast<app_led *>(page)) {
        return byName(page,
                      {"btn_led_single", "pbtn_singlecolor", "btn_led_breath", "bar_color",
                       "btn_led_breath_2", "pushButton", "bar_color_2"});
    }
    return {};
}

} // namespace PageAccessibility
