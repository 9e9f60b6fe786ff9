// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "device/headsetmessages.h"

#include <QVector>

#include <array>

// Magnitude responses of the filters equalizer curves are made of, and the shape of the
// headset's own bands. Qt Core only.
namespace EqResponse {

// Every response is computed for a 48 kHz stream, the rate the headset runs at.
constexpr double SampleRate = 48000.0;

// A filter as the curve files describe it.
struct Filter
{
    enum Type {
        Peaking, // PK, PEQ, "Bell"
        LowShelf, // LSC, LS with Q, "Lo-shelf"
        HighShelf, // HSC, HS with Q, "Hi-shelf"
        LowShelfFirstOrder, // LS 6dB
        HighShelfFirstOrder, // HS 6dB
    };
    Type type = Peaking;
    double frequency = 1000.0; // Hz
    double gain = 0.0; // dB
    // Sharpness: a Q, or a bandwidth in octaves when `bandwidth` is above zero.
    double q = 1.0;
    double bandwidth = 0.0;
};

// The response of `filter` in dB at each of `frequencies` (Hz), exact for the digital
// biquad (Robert Bristow-Johnson's cookbook forms, bilinear first-order shelves).
QVector<double> filterResponse(const Filter &filter, const QVector<double> &frequencies);

// The grid every curve is compared on: log-spaced from 20 Hz to 20 kHz, 24 points an octave.
constexpr int GridSize = 241;
const QVector<double> &grid();

// The shape of the headset's bands, in one place. The hardware's filters have not been
// measured; until they are, each band is taken to be a cookbook peaking filter at the
// band's centre, Q sqrt(2) (one octave), at 48 kHz. Everything that fits or exports a curve
// asks here, so a measured shape replaces this one without touching the rest.
namespace BandModel {
constexpr double Q = 1.4142135623730951;
Filter band(int index, double gain);
// The response on grid() of band `index` at each whole-dB gain, MinGain .. MaxGain.
using GainTable
    = std::array<QVector<double>, HeadsetMessages::MaxGain - HeadsetMessages::MinGain + 1>;
const std::array<GainTable, HeadsetMessages::BandCount> &tables();
// The summed response of all ten bands at `frequencies`.
QVector<double> response(const HeadsetMessages::Gains &gains, const QVector<double> &frequencies);
} // namespace BandModel

} // namespace EqResponse
