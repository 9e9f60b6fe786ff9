// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/afterfirstpaint.h"

#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace {

class FirstPaintWatch : public QObject
{
public:
    // The watch is parented to the window, so it is destroyed with the window, and `work` is
    // dropped if the window never painted.
    FirstPaintWatch(QWidget *window, std::function<void()> work)
        : QObject(window)
        , m_work(std::move(work))
    {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            // The filter comes off at the first paint, so later paints schedule nothing.
            watched->removeEventFilter(this);
            // The paint itself runs first; the work follows from the event loop.
            QTimer::singleShot(0, this, [this] {
                m_work();
                deleteLater();
            });
        }
        // The event itself passes on unchanged.
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_work;
};

} // namespace

void runAfterFirstPaint(QWidget *window, std::function<void()> work)
{
    // No pointer is kept; the window owns the watch, and the watch deletes itself after running
    // `work`.
    new FirstPaintWatch(window, std::move(work));
}
