// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "device/headsetmessages.h"

#include <QVector>

// Fits a target response (dB on EqResponse::grid()) with the headset's ten whole-dB bands,
// whose shapes EqResponse::BandModel gives. The measure is the least-squares distance over
// the grid after the best constant offset: the overall level does not matter, the shape
// does. Deterministic: the same target always gives the same gains.
namespace EqFit {

struct Result
{
    HeadsetMessages::Gains gains {};
    // RMS distance in dB between the target and the bands' response, after the offset.
    double residual = 0.0;
    // The constant the target sits above the bands' response (dB).
    double offset = 0.0;
};

Result fit(const QVector<double> &target);

// The distance fit() minimises, for any gains.
Result evaluate(const HeadsetMessages::Gains &gains, const QVector<double> &target);

// The plain answer the fit must beat: the target read at the band centres, rounded and
// held within the bands' range.
HeadsetMessages::Gains sampledAtCentres(const QVector<double> &target);

} // namespace EqFit
