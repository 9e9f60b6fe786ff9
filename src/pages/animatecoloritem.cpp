#include "pages/animatecoloritem.h"

#include "ui/resizewindow.h"
#include "pages/soundsurround.h"
#include "pages/surroundgeometry.h"

#include <QGraphicsScene>
#include <QParallelAnimationGroup>
#include <QPropertyAnimation>

namespace {

constexpr int RingWalkMs = 30000;

} // namespace

animateColorItem::animateColorItem(soundSurround *page)
    : ColorItem(QStringLiteral("x"), page)
    , m_animationGroup(new QParallelAnimationGroup(this))
    , m_page(page)
{
    createChannelItems();
    m_animationGroup->setLoopCount(-1);
    m_animationGroup->start(QAbstractAnimation::KeepWhenStopped);
}

void animateColorItem::clearAnimations()
{
    if (m_animationGroup) {
        m_animationGroup->clear();
    }
}

void animateColorItem::createChannelItems()
{
    m_page->m_channelItems.clear();
    // The speakers die with the scene below; their slider links must not outlive them.
    m_page->m_itemSliders.clear();
    m_page->m_scene->clear();
    clearAnimations();

    using SurroundGeometry::RingPositions;
    const double radius = SurroundGeometry::ringRadius(resizeWindow::scaleFactor());
    QVector<QPointF> ring;
    for (int j = 0; j < RingPositions; ++j) {
        ring.append(SurroundGeometry::ringPoint(j, radius));
    }

    const QStringList &names = soundSurround::channelNames();
    for (int channel = 0; channel < names.size(); ++channel) {
        auto *item = new ColorItem(names.at(channel), m_page);
        m_page->m_channelItems[names.at(channel)] = item;
        m_page->linkChannelItemToSlider(item, channel);
        item->setPos(ring.at(channel));
        item->setFlags(QGraphicsItem::ItemIsMovable | QGraphicsItem::ItemSendsGeometryChanges);
        m_page->m_scene->addItem(item);

        auto *walk = new QPropertyAnimation(item, "pos", this);
        walk->setKeyValueAt(0, ring.at(channel));
        for (int k = 1; k < RingPositions; ++k) {
            walk->setKeyValueAt(k * 0.125, ring.at((channel + k) % RingPositions));
        }
        walk->setKeyValueAt(1, ring.at(channel));
        walk->setDuration(RingWalkMs);
        m_animationGroup->addAnimation(walk);
    }
}
