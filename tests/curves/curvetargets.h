// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Target curves on the fit's grid, made here so that what the fit should find is known:
// shared by the fit's tests and its benchmark.

#include "model/eqresponse.h"

#include <QString>
#include <QVector>

#include <cmath>
#include <utility>

namespace CurveTargets {

using EqResponse::Filter;

inline QVector<double> filters(const QVector<Filter> &list)
{
    QVector<double> sum(EqResponse::GridSize, 0.0);
    for (const Filter &f : list) {
        const QVector<double> one = EqResponse::filterResponse(f, EqResponse::grid());
        for (int i = 0; i < sum.size(); ++i) {
            sum[i] += one[i];
        }
    }
    return sum;
}

inline Filter filter(Filter::Type type, double frequency, double gain, double q)
{
    Filter f;
    f.type = type;
    f.frequency = frequency;
    f.gain = gain;
    f.q = q;
    return f;
}

// The headset's own bands at `gains`, raised by `offset` dB.
inline QVector<double> synthesized(const HeadsetMessages::Gains &gains, double offset)
{
    QVector<double> t = EqResponse::BandModel::response(gains, EqResponse::grid());
    for (double &v : t) {
        v += offset;
    }
    return t;
}

// -6 dB at 20 Hz rising evenly (in log-frequency) to +6 dB at 20 kHz.
inline QVector<double> tilt()
{
    const QVector<double> &grid = EqResponse::grid();
    QVector<double> t(grid.size());
    for (int i = 0; i < t.size(); ++i) {
        t[i] = -6.0 + 12.0 * std::log(grid[i] / 20.0) / std::log(1000.0);
    }
    return t;
}

// A narrow 9 dB cut halfway (in octaves) between the 1 kHz and 2 kHz bands.
inline QVector<double> notch()
{
    return filters({filter(Filter::Peaking, 1414.0, -9.0, 4.0)});
}

// More than the bands can give: +20 dB at 1 kHz, -18 dB at 64 Hz.
inline QVector<double> beyondRange()
{
    return filters(
        {filter(Filter::Peaking, 1000.0, 20.0, 1.0), filter(Filter::Peaking, 64.0, -18.0, 1.41)});
}

// What a headphone correction looks like: a bass shelf, a presence bump, a treble dip.
inline QVector<double> correction()
{
    return filters({filter(Filter::LowShelf, 105.0, 6.0, 0.7),
                    filter(Filter::Peaking, 3000.0, 4.0, 2.0),
                    filter(Filter::Peaking, 6000.0, -5.0, 3.0),
                    filter(Filter::HighShelf, 10000.0, -3.0, 0.7)});
}

inline QVector<std::pair<QString, QVector<double>>> all()
{
    return {
        {QStringLiteral("synthesized from known gains"),
         synthesized({5, -3, 0, 8, -12, 12, 2, -1, 4, -6}, 4.5)},
        {QStringLiteral("smooth tilt"), tilt()},
        {QStringLiteral("notch between two bands"), notch()},
        {QStringLiteral("beyond +-12 dB"), beyondRange()},
        {QStringLiteral("headphone correction"), correction()},
    };
}

} // namespace CurveTargets
