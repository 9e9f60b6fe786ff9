// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/surroundstagecontroller.h"

#include "pages/animatecoloritem.h"
#include "pages/coloritem.h"
#include "pages/surroundgeometry.h"
#include "pages/surroundstage.h"
#include "ui/resizewindow.h"

#include <QDebug>
#include <QEvent>
#include <QGraphicsScene>
#include <QParallelAnimationGroup>
#include <QPropertyAnimation>
#include <QStackedWidget>
#include <QTimer>
#include <QtMath>

#include <cmath>
#include <utility>

namespace {

constexpr int RotationTurnMs = 10000;

} // namespace

SurroundStageController::SurroundStageController(QWidget *page, QStackedWidget *stack,
                                                 std::function<bool()> rotating)
    : m_page(page)
    , m_rotating(std::move(rotating))
{
    const double s = resizeWindow::scaleFactor();
    m_scene = new QGraphicsScene(this);
    m_scene->setSceneRect(-200 * s, -200 * s, 400 * s, 400 * s);
    // Eight of nine items move every frame; keeping a spatial index of them up to date
    // costs more than looking through nine items.
    m_scene->setItemIndexMethod(QGraphicsScene::NoIndex);
    rebuild();
    m_view = new SurroundStage(m_scene, page);
    stack->addWidget(m_view);
    stack->setCurrentWidget(m_view);
    m_view->show();
    m_page->installEventFilter(this);
}

SurroundStageController::~SurroundStageController()
{
    m_page->removeEventFilter(this);
    if (m_watchedWindow && m_watchedWindow != m_page) {
        m_watchedWindow->removeEventFilter(this);
    }
    // The speakers ask the page whether the rotation runs while they move; they go first,
    // while the page still exists.
    delete m_view;
    delete m_scene;
}

void SurroundStageController::rebuild()
{
    // The old speakers die with the scene cleared by the new head.
    delete m_headItem;
    m_channelItems.clear();
    m_headItem = new animateColorItem(m_scene, m_rotating);
    m_scene->addItem(m_headItem);
    const QVector<ColorItem *> &speakers = m_headItem->channelItems();
    for (int channel = 0; channel < speakers.size(); ++channel) {
        ColorItem *item = speakers.at(channel);
        m_channelItems[item->name()] = item;
        connect(item, &ColorItem::dragged, this, [this, channel](ColorItem *, double distance) {
            emit speakerDragged(channel, distance);
        });
    }
}

QAbstractAnimation *SurroundStageController::speakerAnimation() const
{
    return m_headItem ? m_headItem->m_animationGroup : nullptr;
}

void SurroundStageController::startAnimation()
{
    if (QAbstractAnimation *group = speakerAnimation()) {
        // A running group keeps running; a paused one carries on where it stood.
        group->start(QAbstractAnimation::KeepWhenStopped);
        followVisibility();
    }
}

void SurroundStageController::pauseAnimation()
{
    m_resumeWhenShown = false;
    QAbstractAnimation *group = speakerAnimation();
    if (group && group->state() == QAbstractAnimation::Running) {
        group->pause();
    }
}

void SurroundStageController::stopAnimation()
{
    m_resumeWhenShown = false;
    if (QAbstractAnimation *group = speakerAnimation()) {
        group->stop();
    }
}

bool SurroundStageController::isShownOnScreen() const
{
    if (!m_page->isVisible() || m_hiddenByWindowSystem) {
        return false;
    }
    const QWidget *top = m_page->window();
    return top->isVisible() && !(top->windowState() & Qt::WindowMinimized);
}

// Nobody sees the stage: hold the animation so that no frame is computed or painted, and
// let it carry on from the same point once the stage is back. The user's state (whether the
// rotation runs, the rotation reports) is not touched.
void SurroundStageController::followVisibility()
{
    emit visibilityMayHaveChanged();
    QAbstractAnimation *group = speakerAnimation();
    if (!group) {
        return;
    }
    if (!isShownOnScreen()) {
        if (group->state() == QAbstractAnimation::Running) {
            group->pause();
            m_resumeWhenShown = true;
        }
        return;
    }
    if (m_resumeWhenShown) {
        m_resumeWhenShown = false;
        if (group->state() == QAbstractAnimation::Paused) {
            group->resume();
        }
    }
}

void SurroundStageController::watchTopLevelWindow()
{
    QWidget *top = m_page->window();
    if (top == m_watchedWindow) {
        return;
    }
    if (m_watchedWindow && m_watchedWindow != m_page) {
        m_watchedWindow->removeEventFilter(this);
    }
    m_watchedWindow = top;
    if (top != m_page) {
        top->installEventFilter(this);
    }
}

bool SurroundStageController::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_page) {
        if (event->type() == QEvent::Show) {
            m_hiddenByWindowSystem = false;
            // The main window adopts the page after it was built, so the window to watch is
            // only known once the page is shown.
            watchTopLevelWindow();
            followVisibility();
        } else if (event->type() == QEvent::Hide) {
            if (event->spontaneous()) {
                m_hiddenByWindowSystem = true;
            }
            followVisibility();
        }
    }
    if (watched == m_watchedWindow) {
        switch (event->type()) {
        case QEvent::WindowStateChange:
        case QEvent::Show:
        case QEvent::Hide:
            // The page's own show and hide events follow for most of these; a state change
            // that Qt does not pass down to the page is caught here.
            QTimer::singleShot(0, this, &SurroundStageController::followVisibility);
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

void SurroundStageController::turn(bool clockwise)
{
    pauseAnimation();
    m_headItem->clearAnimations();

    const bool takeCurrentAsBase = m_initialPositions.isEmpty();
    if (takeCurrentAsBase) {
        qDebug() << "m_initialPositions is empty..";
    }

    static const double clockwiseTimes[] = {1, 0.875, 0.75, 0.625, 0.5, 0.375, 0.25, 0.125, 0};
    static const double counterClockwiseTimes[]
        = {0, 0.125, 0.25, 0.375, 0.5, 0.625, 0.75, 0.875, 1};
    const double *keyTimes = clockwise ? clockwiseTimes : counterClockwiseTimes;

    for (const QString &name : SurroundGeometry::channelNames()) {
        ColorItem *item = m_channelItems.value(name);
        if (!item) {
            continue;
        }
        auto *turn = new QPropertyAnimation(item, "pos", m_headItem);
        // A channel without a stored base (only possible after a partial
        // saveInitializeChannelPosition) turns from where it stands instead of from the head.
        if (takeCurrentAsBase || m_channelPositionChanged || !m_initialPositions.contains(name)) {
            m_initialPositions[name] = item->pos();
        }
        const QPointF base = m_initialPositions.value(name);
        for (int k = 0; k <= 8; ++k) {
            turn->setKeyValueAt(keyTimes[k], SurroundGeometry::turned(base, k));
        }
        turn->setDuration(RotationTurnMs);
        m_headItem->m_animationGroup->addAnimation(turn);
        qDebug() << "itemAnimation->keyValues() count = " << turn->keyValues().count();
    }

    startAnimation();
}

void SurroundStageController::placeAtLevel(const QString &channelName, int level)
{
    ColorItem *item = m_channelItems.value(channelName);
    if (!item) {
        return;
    }
    const double distance = SurroundGeometry::distanceOfLevel(level, resizeWindow::scaleFactor());
    const QPointF current = item->pos();
    const double angle = std::atan2(current.y(), current.x());
    item->setPos(distance * std::cos(angle), distance * std::sin(angle));
    qDebug() << "angle = " << qRadiansToDegrees(angle) << "position = " << level
             << "distanceToCircleCenter = " << distance;
}
