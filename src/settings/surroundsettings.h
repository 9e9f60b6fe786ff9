// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointF>
#include <QString>
#include <QVector>

class QSettings;

// The [7.1SoundSurround] group of config.ini: whether the surround is switched on, and each
// speaker's position on the stage and its level, in the channel table's order.
struct SurroundSettings
{
    // False when the file has no such group: then nothing here says where the speakers go.
    bool groupFound = false;
    bool switchedOn = false;
    QVector<QPointF> positions;
    QVector<int> levels;

    // Reads the group; in a group that exists, a channel without a stored value reads (0, 0)
    // and level 0.
    static SurroundSettings read(QSettings *settings);
    void write(QSettings *settings) const;

    // A stored "x, y"; anything that is not a finite number reads 0, a text without a comma
    // has no y (the speaker stays on the x axis).
    static QPointF parsePosition(const QString &text);
    // The text a position is stored as.
    static QString positionText(const QPointF &position);
};
