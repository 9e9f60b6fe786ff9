// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/focusmark.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>

FocusMark *FocusMark::install(QWidget *window)
{
    return new FocusMark(window);
}

FocusMark::FocusMark(QWidget *window)
    : QWidget(window)
{
    setObjectName(QStringLiteral("focusMark"));
    // Only the ring is painted; what lies under the rest of the widget shows through.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAutoFillBackground(false);
    setFocusPolicy(Qt::NoFocus);
    // Not a control: screen readers have the focused control itself.
    setAccessibleName(QString());
    hide();
    qApp->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget *, QWidget *now) { follow(now); });
}

QWidget *FocusMark::target() const
{
    return isVisible() ? m_target.data() : nullptr;
}

bool FocusMark::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
        // Any key shows where it goes, also after the focus came by a mouse press.
        if (!m_keyboard && watched == QApplication::focusWidget()) {
            m_keyboard = true;
            follow(QApplication::focusWidget());
        }
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (m_keyboard) {
            m_keyboard = false;
            follow(QApplication::focusWidget());
        }
        break;
    case QEvent::FocusIn: {
        // A dialog that is shown tells its window's focus widget of the focus, as if by Tab,
        // also when that widget has none: a page shown by the click that activates the window
        // after the start. Only a focus that was really given says how it came.
        auto *widget = qobject_cast<QWidget *>(watched);
        if (!widget || !widget->hasFocus()) {
            break;
        }
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason
            || reason == Qt::ShortcutFocusReason) {
            m_keyboard = true;
        } else if (reason == Qt::MouseFocusReason) {
            m_keyboard = false;
        }
        break;
    }
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
        if (m_target && (watched == m_target || watched == window())) {
            place();
        }
        break;
    default:
        break;
    }
    return false;
}

void FocusMark::follow(QWidget *widget)
{
    m_target = widget;
    place();
}

void FocusMark::place()
{
    QWidget *target = m_target;
    if (!m_keyboard || !target || target->window() != window() || target == window()
        || !target->isVisible()) {
        hide();
        return;
    }
    const int margin = Gap + Width;
    QRect rect(target->mapTo(window(), QPoint(0, 0)), target->size());
    rect = rect.adjusted(-margin, -margin, margin, margin).intersected(window()->rect());
    setGeometry(rect);
    raise();
    show();
    update();
}

void FocusMark::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect outer = rect();
    // From the outside in: one black pixel, two white, one black.
    const QColor rings[Width] = {Qt::black, Qt::white, Qt::white, Qt::black};
    for (int i = 0; i < Width; ++i) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(rings[i]);
        const QRect r = outer.adjusted(i, i, -i, -i);
        // A one-pixel frame: four bars.
        painter.drawRect(QRect(r.left(), r.top(), r.width(), 1));
        painter.drawRect(QRect(r.left(), r.bottom(), r.width(), 1));
        painter.drawRect(QRect(r.left(), r.top(), 1, r.height()));
        painter.drawRect(QRect(r.right(), r.top(), 1, r.height()));
    }
}
