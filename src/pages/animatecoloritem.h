// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pages/coloritem.h"

#include <QVector>

#include <functional>

class QGraphicsScene;
class QParallelAnimationGroup;

// The head in the middle of the stage. It cannot be moved; it puts the eight speakers on the
// stage around itself and owns the animation group that moves them.
class animateColorItem : public ColorItem
{
public:
    // Clears `scene` and adds the speakers to it (the head itself is the caller's to add).
    // `animated` tells every item whether the animations own the positions.
    animateColorItem(QGraphicsScene *scene, const std::function<bool()> &animated);

    // Empties the group, deleting its animations.
    void clearAnimations();

    // The speakers, in the channel table's order; they belong to the scene.
    const QVector<ColorItem *> &channelItems() const { return m_channelItems; }

    // All speaker animations; loops forever. A child of the head item, so replacing the
    // head takes the old animations with it.
    QParallelAnimationGroup *m_animationGroup = nullptr;

private:
    // Clears the stage and puts the eight speakers on their start ring, each walking the
    // ring once every 30 s.
    void createChannelItems(QGraphicsScene *scene, const std::function<bool()> &animated);

    QVector<ColorItem *> m_channelItems;
};
