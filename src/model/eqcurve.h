// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

// Equalizer curves from the files people already have: AutoEq's and Equalizer APO's
// GraphicEQ line, Equalizer APO's parametric filters (AutoEq's ParametricEQ and FixedBandEQ
// files) and EasyEffects' output presets. Each becomes a target response on
// EqResponse::grid(). Qt Core only.
namespace EqCurve {

// Files larger than this are not curves (AutoEq's largest are a few kilobytes).
constexpr qint64 MaxSize = 1024 * 1024;

// Limits of what a curve may hold: frequencies a 48 kHz stream carries, and gains no
// headphone correction needs (anything beyond is a broken file, not a curve).
constexpr double MinFrequency = 1.0;
constexpr double MaxFrequency = 24000.0;
constexpr double MaxGain = 30.0;

enum class Format { Unknown, GraphicEq, Parametric, EasyEffects };

struct Curve
{
    Format format = Format::Unknown;
    QVector<double> target; // dB on EqResponse::grid(); empty when `error` is set
    // What was read but cannot shape the bands (a low-pass, a line of another kind), one
    // translated sentence each, naming the line.
    QStringList warnings;
    // Why the text is no curve, a translated sentence naming the line; empty when it is one.
    QString error;

    bool isValid() const { return error.isEmpty(); }
};

Curve read(const QByteArray &text);

// The name of a format as the user knows it ("GraphicEQ", ...).
QString formatName(Format format);

} // namespace EqCurve
