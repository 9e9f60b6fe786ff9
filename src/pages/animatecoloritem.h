#pragma once

#include "pages/coloritem.h"

class QParallelAnimationGroup;

// The head in the middle of the stage. It cannot be moved; it creates the eight speakers
// around itself and owns the animation group that moves them.
class animateColorItem : public ColorItem
{
public:
    explicit animateColorItem(soundSurround *page);

    // Empties the group, deleting its animations.
    void clearAnimations();

    // All speaker animations; loops forever. A child of the head item, so replacing the
    // head takes the old animations with it.
    QParallelAnimationGroup *m_animationGroup = nullptr;

private:
    // Clears the stage and puts the eight speakers on their start ring, each walking the
    // ring once every 30 s.
    void createChannelItems();

    soundSurround *m_page;
};
