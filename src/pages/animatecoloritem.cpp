// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/animatecoloritem.h"

#include "pages/surroundgeometry.h"
#include "ui/resizewindow.h"

#include <QGraphicsScene>
#include <QParallelAnimationGroup>
#include <QPropertyAnimation>

namespace {

// One full walk of the ring, back to the start position.
constexpr int RingWalkMs = 30000;

} // namespace

// The order matters: the items are made first, which also empties the group, and only then is the
// group set to loop forever and started.
animateColorItem::animateColorItem(QGraphicsScene *scene, const std::function<bool()> &animated)
    : ColorItem(QStringLiteral("x"))
    , m_animationGroup(new QParallelAnimationGroup(this))
{
    setPositionsAnimated(animated);
    createChannelItems(scene, animated);
    m_animationGroup->setLoopCount(-1);
    m_animationGroup->start(QAbstractAnimation::KeepWhenStopped);
}

void animateColorItem::clearAnimations()
{
    if (m_animationGroup) {
        m_animationGroup->clear();
    }
}

void animateColorItem::createChannelItems(QGraphicsScene *scene,
                                          const std::function<bool()> &animated)
{
    m_channelItems.clear();
    // Deletes every item in the scene, so the old speakers are forgotten first to leave no stale
    // pointers in the list.
    scene->clear();
    clearAnimations();

    using SurroundGeometry::RingPositions;
    const double radius = SurroundGeometry::ringRadius(resizeWindow::scaleFactor());
    QVector<QPointF> ring;
    for (int j = 0; j < RingPositions; ++j) {
        ring.append(SurroundGeometry::ringPoint(j, radius));
    }

    const QStringList &names = SurroundGeometry::channelNames();
    for (int channel = 0; channel < names.size(); ++channel) {
        auto *item = new ColorItem(names.at(channel));
        item->setPositionsAnimated(animated);
        m_channelItems.append(item);
        // Each channel starts on its own ring point, so there may be no more channel names than
        // ring positions.
        item->setPos(ring.at(channel));
        item->setFlags(QGraphicsItem::ItemIsMovable | QGraphicsItem::ItemSendsGeometryChanges);
        scene->addItem(item);

        auto *walk = new QPropertyAnimation(item, "pos", this);
        walk->setKeyValueAt(0, ring.at(channel));
        for (int k = 1; k < RingPositions; ++k) {
            // With eight positions, each eighth of the run moves a speaker one point on: channel 2
            // is at point 3 at 0.125 and point 4 at 0.25, reaching its start again at 1, one step
            // every 3.75 s.
            walk->setKeyValueAt(k * 0.125, ring.at((channel + k) % RingPositions));
        }
        walk->setKeyValueAt(1, ring.at(channel));
        walk->setDuration(RingWalkMs);
        // The group is parented to this item, so its animations go when the head does.
        m_animationGroup->addAnimation(walk);
    }
}
