// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/surroundstage.h"

#include <QAnimationDriver>
#include <QBasicTimer>
#include <QEvent>
#include <QPainter>
#include <QTimerEvent>

namespace {

// Qt advances animations every 16 ms. A frame every 33 ms moves a walking speaker about one
// pixel and a turning one about three (four on the outer circle), which reads as the same
// smooth motion at half the frames; every frame costs the same fixed work in Qt and the
// window system whatever it draws.
class FramePace : public QAnimationDriver
{
public:
    FramePace(int intervalMs, QObject *parent)
        : QAnimationDriver(parent)
        , m_intervalMs(intervalMs)
    {
    }

protected:
    void start() override
    {
        QAnimationDriver::start();
        m_timer.start(m_intervalMs, Qt::PreciseTimer, this);
    }

    void stop() override
    {
        // Nothing animates: no timer is left running.
        m_timer.stop();
        QAnimationDriver::stop();
    }

    void timerEvent(QTimerEvent *event) override
    {
        if (event->timerId() == m_timer.timerId()) {
            advance();
        } else {
            QAnimationDriver::timerEvent(event);
        }
    }

private:
    int m_intervalMs;
    QBasicTimer m_timer;
};

void installFramePace()
{
    static FramePace *pace = nullptr;
    if (!pace) {
        // Lives as long as the thread's animation timer it drives; never deleted, so that it
        // cannot hand the animations back to Qt's own timer while the program shuts down.
        pace = new FramePace(SurroundStage::FrameMs, nullptr);
        pace->install();
    }
}

} // namespace

SurroundStage::SurroundStage(QGraphicsScene *scene, QWidget *parent)
    : QGraphicsView(scene, parent)
{
    installFramePace();
    setRenderHint(QPainter::Antialiasing);
    setViewportUpdateMode(QGraphicsView::BoundingRectViewportUpdate);
    // The background below is drawn by the view itself, so nothing behind the viewport needs
    // painting when a speaker moves.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    retranslate();
}

void SurroundStage::retranslate()
{
    setAccessibleName(tr("Speaker stage"));
    setAccessibleDescription(tr("Tab on to set each speaker's level with the arrow keys"));
    viewport()->setAccessibleName(accessibleName());
}

void SurroundStage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
    }
    QGraphicsView::changeEvent(event);
}

// What shows behind the stage: the background brush of the widget that paints it, laid where
// that widget lays it.
void SurroundStage::drawBackground(QPainter *painter, const QRectF &rect)
{
    Q_UNUSED(rect);
    const qreal ratio = viewport()->devicePixelRatioF();
    if (m_background.isNull() || m_background.size() != viewport()->size() * ratio) {
        // The nearest widget behind the stage that paints a background of its own: the
        // window, or a panel that fills itself.
        const QWidget *behind = parentWidget();
        while (behind && !behind->isWindow() && !behind->autoFillBackground()) {
            behind = behind->parentWidget();
        }
        m_background = QPixmap(viewport()->size() * ratio);
        m_background.setDevicePixelRatio(ratio);
        QPainter background(&m_background);
        if (behind) {
            background.setBrushOrigin(-viewport()->mapTo(behind, QPoint(0, 0)));
            background.fillRect(viewport()->rect(), behind->palette().brush(QPalette::Window));
        } else {
            background.fillRect(viewport()->rect(), palette().brush(QPalette::Window));
        }
    }
    painter->save();
    painter->resetTransform();
    painter->drawPixmap(0, 0, m_background);
    painter->restore();
}

void SurroundStage::showEvent(QShowEvent *event)
{
    // The stage may have moved within its window or the window's background changed while
    // it was away.
    m_background = QPixmap();
    QGraphicsView::showEvent(event);
}

bool SurroundStage::viewportEvent(QEvent *event)
{
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::ParentChange) {
        m_background = QPixmap();
    }
    return QGraphicsView::viewportEvent(event);
}
