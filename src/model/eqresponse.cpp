// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/eqresponse.h"

#include <cmath>

namespace EqResponse {

namespace {

constexpr double Pi = 3.14159265358979323846;

// b0 + b1 z^-1 + b2 z^-2 over a0 + a1 z^-1 + a2 z^-2.
struct Biquad
{
    double b0, b1, b2, a0, a1, a2;
};

Biquad coefficients(const Filter &filter)
{
    // The angular frequency is in radians per sample at SampleRate.
    const double w0 = 2.0 * Pi * filter.frequency / SampleRate;
    const double cosW = std::cos(w0);
    const double sinW = std::sin(w0);
    double alpha = 0.0;
    // A positive bandwidth takes precedence over q; otherwise alpha comes from q.
    if (filter.bandwidth > 0.0) {
        // The cookbook's bandwidth form, digital: the band edges fall where they should
        // even close to the Nyquist frequency.
        alpha = sinW * std::sinh(std::log(2.0) / 2.0 * filter.bandwidth * w0 / sinW);
    } else {
        alpha = sinW / (2.0 * filter.q);
    }
    switch (filter.type) {
    case Filter::Peaking: {
        // A is the square root of the linear amplitude gain, so the peak at the centre reaches the
        // full gain. For example, 12 dB gives A of about 1.995.
        const double a = std::pow(10.0, filter.gain / 40.0);
        return {1.0 + alpha * a, -2.0 * cosW, 1.0 - alpha * a,
                1.0 + alpha / a, -2.0 * cosW, 1.0 - alpha / a};
    }
    case Filter::LowShelf: {
        const double a = std::pow(10.0, filter.gain / 40.0);
        const double k = 2.0 * std::sqrt(a) * alpha;
        return {a * ((a + 1.0) - (a - 1.0) * cosW + k), 2.0 * a * ((a - 1.0) - (a + 1.0) * cosW),
                a * ((a + 1.0) - (a - 1.0) * cosW - k), (a + 1.0) + (a - 1.0) * cosW + k,
                -2.0 * ((a - 1.0) + (a + 1.0) * cosW),  (a + 1.0) + (a - 1.0) * cosW - k};
    }
    case Filter::HighShelf: {
        const double a = std::pow(10.0, filter.gain / 40.0);
        const double k = 2.0 * std::sqrt(a) * alpha;
        return {a * ((a + 1.0) + (a - 1.0) * cosW + k), -2.0 * a * ((a - 1.0) + (a + 1.0) * cosW),
                a * ((a + 1.0) + (a - 1.0) * cosW - k), (a + 1.0) - (a - 1.0) * cosW + k,
                2.0 * ((a - 1.0) - (a + 1.0) * cosW),   (a + 1.0) - (a - 1.0) * cosW - k};
    }
    case Filter::LowShelfFirstOrder:
    case Filter::HighShelfFirstOrder: {
        // s' + W sqrt(K) over s' + W / sqrt(K) (low), sqrt(K) s' + W over s' / sqrt(K) + W
        // (high), with s' = (1 - z^-1) / (1 + z^-1): half the gain at the corner frequency.
        const double root = std::pow(10.0, filter.gain / 40.0);
        // The tangent pre-warps the corner frequency for the bilinear transform.
        const double w = std::tan(w0 / 2.0);
        // At DC s' is 0, so the low shelf's ratio is root squared, the full gain; the high shelf
        // gets the full gain at Nyquist.
        if (filter.type == Filter::LowShelfFirstOrder) {
            return {1.0 + w * root, w * root - 1.0, 0.0, 1.0 + w / root, w / root - 1.0, 0.0};
        }
        return {root + w, w - root, 0.0, 1.0 / root + w, w - 1.0 / root, 0.0};
    }
    }
    // A type outside the switch falls back to a pass-through filter, 0 dB at every frequency.
    return {1.0, 0.0, 0.0, 1.0, 0.0, 0.0};
}

// |c0 + c1 e^-jw + c2 e^-2jw|^2
double power(double c0, double c1, double c2, double cosW, double cos2W)
{
    // This expansion holds because all coefficients are real.
    return c0 * c0 + c1 * c1 + c2 * c2 + 2.0 * (c0 * c1 + c1 * c2) * cosW + 2.0 * c0 * c2 * cos2W;
}

// cos(w) and cos(2w) at each point of `frequencies`.
struct Trig
{
    QVector<double> cosW;
    QVector<double> cos2W;
};

Trig trigOf(const QVector<double> &frequencies)
{
    Trig t;
    t.cosW.resize(frequencies.size());
    t.cos2W.resize(frequencies.size());
    for (int i = 0; i < frequencies.size(); ++i) {
        const double w = 2.0 * Pi * frequencies[i] / SampleRate;
        t.cosW[i] = std::cos(w);
        t.cos2W[i] = std::cos(2.0 * w);
    }
    return t;
}

} // namespace

QVector<double> filterResponse(const Filter &filter, const QVector<double> &frequencies)
{
    // The grid's are worked out once: the band tables evaluate hundreds of filters on it.
    static const Trig gridTrig = trigOf(grid());
    // The cache is recognised by data pointer, so only grid()'s vector, or a copy still sharing
    // its data, uses it. An equal vector with its own storage recomputes the trig values.
    const bool onGrid = frequencies.constData() == grid().constData();
    const Trig other = onGrid ? Trig() : trigOf(frequencies);
    const Trig &trig = onGrid ? gridTrig : other;
    const Biquad c = coefficients(filter);
    QVector<double> db(frequencies.size());
    for (int i = 0; i < frequencies.size(); ++i) {
        const double numerator = power(c.b0, c.b1, c.b2, trig.cosW[i], trig.cos2W[i]);
        const double denominator = power(c.a0, c.a1, c.a2, trig.cosW[i], trig.cos2W[i]);
        // Both polynomials are left unnormalised by a0; the ratio does not depend on that scale,
        // so dividing by a0 is unnecessary.
        db[i] = 10.0 * std::log10(numerator / denominator);
    }
    return db;
}

const QVector<double> &grid()
{
    static const QVector<double> points = [] {
        QVector<double> f(GridSize);
        for (int i = 0; i < GridSize; ++i) {
            // The grid runs over 240 steps from 20 Hz (i = 0) to 20 kHz (i = 240). The midpoint, i
            // = 120, is 20 times the square root of 1000, about 632 Hz.
            f[i] = 20.0 * std::pow(1000.0, double(i) / (GridSize - 1));
        }
        return f;
    }();
    return points;
}

namespace BandModel {

Filter band(int index, double gain)
{
    Filter filter;
    filter.type = Filter::Peaking;
    filter.frequency = HeadsetMessages::bandFrequencies()[size_t(index)];
    filter.gain = gain;
    filter.q = Q;
    return filter;
}

const std::array<GainTable, HeadsetMessages::BandCount> &tables()
{
    // The tables are built once, on the first call, for every band and whole gain. They are
    // indexed by g - MinGain, so the entry for MinGain sits at index 0.
    static const std::array<GainTable, HeadsetMessages::BandCount> all = [] {
        std::array<GainTable, HeadsetMessages::BandCount> t;
        for (int b = 0; b < HeadsetMessages::BandCount; ++b) {
            for (int g = HeadsetMessages::MinGain; g <= HeadsetMessages::MaxGain; ++g) {
                t[size_t(b)][size_t(g - HeadsetMessages::MinGain)]
                    = filterResponse(band(b, g), grid());
            }
        }
        return t;
    }();
    return all;
}

QVector<double> response(const HeadsetMessages::Gains &gains, const QVector<double> &frequencies)
{
    QVector<double> sum(frequencies.size(), 0.0);
    for (int b = 0; b < HeadsetMessages::BandCount; ++b) {
        // Unlike tables(), this recomputes each band at the given frequencies, so it works off the
        // grid and with whatever gain each entry holds.
        const QVector<double> one = filterResponse(band(b, gains[size_t(b)]), frequencies);
        for (int i = 0; i < sum.size(); ++i) {
            sum[i] += one[i];
        }
    }
    return sum;
}

} // namespace BandModel

} // namespace EqResponse
