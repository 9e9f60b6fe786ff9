// SPDX-License-Identifier: GPL-3.0-or-later
// soundSurround: the eight channel levels, their sliders and the speakers' distances from the
// head, which show the same level.
#include "pages/soundsurround.h"
#include "ui_soundsurround.h"

#include "device/headsetmessages.h"
#include "pages/animatecoloritem.h"
#include "pages/coloritem.h"
#include "pages/rotationreporter.h"
#include "pages/surroundgeometry.h"
#include "pages/surroundstagecontroller.h"
#include "settings/surroundsettings.h"
#include "ui/appstyle.h"
#include "ui/resizewindow.h"

#include <QAbstractAnimation>
#include <QDebug>
#include <QGraphicsItem>
#include <QPixmap>
#include <QSettings>

// Keeps each speaker on the stage and its channel's level slider in step. Dragging a speaker turns
// its distance from the head into a level and sets that slider. A slider change moves the speaker
// to that level's distance, updates the channel's label and reports the change. The channels are
// indexed 0..7 in the order C, L, LS, LB, W, RB, RS, R, and each slot below passes its channel's
// index in that order.
void soundSurround::linkChannelItemToSlider(ColorItem *pItem, int itemIndex)
{
    // An item outside the eight channels is not linked, so a drag of it never reaches a slider.
    if (pItem && itemIndex >= 0 && itemIndex < SurroundGeometry::ChannelCount) {
        m_itemSliders[pItem] = m_sliders[size_t(itemIndex)];
    }
}

void soundSurround::adjustAllVolumeByMoveItem(QGraphicsItem *pItem, double distance)
{
    if (!pItem) {
        return;
    }
    // Non-ColorItem items and items with no linked slider get a null slider and are ignored.
    auto *item = qobject_cast<ColorItem *>(pItem->toGraphicsObject());
    QSlider *slider = item ? m_itemSliders.value(item) : nullptr;
    if (!slider) {
        return;
    }
    int level = 0;
    // At scale 1, the step is 126/18 = 7 and the base is 74. A distance of 95 gives (95-74)/7 = 3,
    // so the level is -13+3 = -10. A distance outside every level, or a zero step, leaves the
    // slider as it was.
    if (SurroundGeometry::levelAtDistance(distance, resizeWindow::scaleFactor(), &level)) {
        slider->setValue(level);
    }
}

void soundSurround::moveChannelItemByVolume(QString channelName, int value)
{
    // Marks the new position so the next turn starts from it. While the rotation runs, the mark is
    // not set.
    if (!m_isAnimationRunning) {
        m_stage->setChannelPositionChanged(true);
    }
    // The speaker keeps its angle around the head; only its distance changes.
    m_stage->placeAtLevel(channelName, value);
}

void soundSurround::levelChanged(int channel, int value)
{
    // The speaker moves before noticeChange, so the model is given the new stage position.
    moveChannelItemByVolume(channelNames().at(channel), value);
    setChannelLabel(channel, value);
    noticeChange();
}

void soundSurround::on_horizontalSliderLeft_valueChanged(int value)
{
    levelChanged(1, value);
}
void soundSurround::on_horizontalSliderRight_valueChanged(int value)
{
    levelChanged(7, value);
}
void soundSurround::on_horizontalSliderLS_valueChanged(int value)
{
    levelChanged(2, value);
}
void soundSurround::on_horizontalSliderRS_valueChanged(int value)
{
    levelChanged(6, value);
}
void soundSurround::on_horizontalSliderLB_valueChanged(int value)
{
    levelChanged(3, value);
}
void soundSurround::on_horizontalSliderRB_valueChanged(int value)
{
    levelChanged(5, value);
}
void soundSurround::on_horizontalSliderCenter_valueChanged(int value)
{
    levelChanged(0, value);
}
void soundSurround::on_horizontalSliderW_valueChanged(int value)
{
    levelChanged(4, value);
}
