// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/surroundgeometry.h"

#include "settings/soundsettingskeys.h"
#include "settings/surroundsettings.h"

#include <QStringList>

#include <cmath>

namespace SurroundGeometry {

namespace {

// The ring was laid out with 6.28, not 2*pi; the saved positions of existing users and the
// level distances they read back depend on these exact points.
constexpr double RingAngleStep = 6.28 * 0.125;

} // namespace

int levelStep(float scale)
{
    // The product is truncated before the division, as every other scaled length of the
    // stage is.
    return static_cast<int>(126 * scale) / 18;
}

double levelBaseDistance(float scale)
{
    return 74 * static_cast<double>(scale);
}

double distanceOfLevel(int level, float scale)
{
    const int index
        = (level >= LowestLevel && level < LowestLevel + LevelCount) ? level - LowestLevel : 0;
    return index * levelStep(scale) + levelBaseDistance(scale);
}

bool levelAtDistance(double distance, float scale, int *level)
{
    const int step = levelStep(scale);
    if (step <= 0) {
        // A screen under 274 pixels wide leaves no distance between two levels.
        return false;
    }
    // A speaker that a level change placed exactly on its level's distance reads its position
    // back through sin/cos/sqrt; the tiny allowance keeps the last bit of that round trip from
    // dropping it into the level below.
    const int k = static_cast<int>(std::trunc((distance - levelBaseDistance(scale)) / step + 1e-9));
    if (k < 0 || k >= LevelCount) {
        return false;
    }
    *level = LowestLevel + k;
    return true;
}

double ringRadius(float scale)
{
    // Multiplied in single precision: the ring's points, and the positions users saved from
    // them, come from that product.
    return static_cast<double>(150 * scale);
}

QPointF ringPoint(int index, double radius)
{
    const double angle = index * RingAngleStep;
    return QPointF(radius * std::sin(angle), radius * std::cos(angle));
}

int nextRotationPosition(int current, bool clockwise)
{
    if (clockwise) {
        return current + 1 > 7 ? 0 : current + 1;
    }
    return current - 1 < 0 ? 7 : current - 1;
}

QPointF turned(const QPointF &base, int k)
{
    const double phi = k * M_PI / 4;
    const double c = std::cos(phi);
    const double s = std::sin(phi);
    return QPointF(base.x() * c + base.y() * s, -base.x() * s + base.y() * c);
}

QPointF parsePosition(const QString &text)
{
    return SurroundSettings::parsePosition(text);
}

QString positionText(const QPointF &position)
{
    return SurroundSettings::positionText(position);
}

const std::array<Channel, ChannelCount> &channels()
{
    using SoundSettingsKeys::SurroundChannels;
    static_assert(SoundSettingsKeys::SurroundChannelCount == ChannelCount, "one table");
    static const std::array<Channel, ChannelCount> table = {{
        {SurroundChannels[0], "horizontalSliderCenter", "label_C"},
        {SurroundChannels[1], "horizontalSliderLeft", "label_L"},
        {SurroundChannels[2], "horizontalSliderLS", "label_LS"},
        {SurroundChannels[3], "horizontalSliderLB", "label_LB"},
        {SurroundChannels[4], "horizontalSliderW", "label_W"},
        {SurroundChannels[5], "horizontalSliderRB", "label_RB"},
        {SurroundChannels[6], "horizontalSliderRS", "label_RS"},
        {SurroundChannels[7], "horizontalSliderRight", "label_R"},
    }};
    return table;
}

const QStringList &channelNames()
{
    static const QStringList names = [] {
        QStringList list;
        for (const Channel &channel : channels()) {
            list << QString::fromLatin1(channel.name);
        }
        return list;
    }();
    return names;
}

} // namespace SurroundGeometry
