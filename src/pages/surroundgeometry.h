// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointF>
#include <QString>
#include <QStringList>

#include <array>

// The surround stage's geometry as plain numbers: where a level puts a speaker, which level a
// distance reads as, the ring the speakers start on, the 0..7 position the headset is told,
// and the "x, y" text a speaker's position is stored as. `scale` is the screen scaling
// factor, in the single precision the stage's lengths were first computed in; nothing here needs a
// display.
namespace SurroundGeometry {

constexpr int LevelCount = 18;
constexpr int LowestLevel = -13;
constexpr int ResetLevel = -4;
constexpr int RingPositions = 8;

// The channel table: the eight channels in the order every loop of the surround page uses,
// each with the page's level slider and value label (object names of its form).
constexpr int ChannelCount = 8;
struct Channel
{
    const char *name;
    const char *slider;
    const char *label;
};
const std::array<Channel, ChannelCount> &channels();
// The names alone, in the same order: C, L, LS, LB, W, RB, RS, R.
const QStringList &channelNames();

// One level unit of distance, in whole pixels.
int levelStep(float scale);
// Distance from the head of the lowest level.
double levelBaseDistance(float scale);

// The distance a level puts its speaker at. A level outside the slider's range counts as the
// lowest.
double distanceOfLevel(int level, float scale);
// The level a speaker at `distance` from the head stands for; false when the distance lies
// outside every level (or the screen is too small to tell two levels apart).
bool levelAtDistance(double distance, float scale, int *level);

// Radius of the ring the speakers start on.
double ringRadius(float scale);
// Point `index` (0..7) of the start ring of `radius`.
QPointF ringPoint(int index, double radius);

// The position after `current` in the 0..7 sequence sent to the headset every report.
int nextRotationPosition(int current, bool clockwise);

// `base` turned by k eighths of a revolution, as the rotation's key frames place a speaker.
QPointF turned(const QPointF &base, int k);

// A stored "x, y" and the text a position is stored as (see SurroundSettings).
QPointF parsePosition(const QString &text);
QString positionText(const QPointF &position);

} // namespace SurroundGeometry
