// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/eqexport.h"

#include "model/eqresponse.h"

#include <algorithm>
#include <cmath>

namespace EqExport {

// The preamp is the negated highest gain, floored at zero, so the loudest band peaks at about 0
// dB. If the gains top out at 6, the line reads "Preamp: -6.0 dB". If every gain is zero or below,
// it reads "Preamp: 0.0 dB".
QByteArray apo(const HeadsetMessages::Gains &gains)
{
    const int highest = std::max(0, *std::max_element(gains.begin(), gains.end()));
    QByteArray text = "Preamp: " + QByteArray::number(double(-highest), 'f', 1) + " dB\n";
    for (int b = 0; b < HeadsetMessages::BandCount; ++b) {
        text += "Filter " + QByteArray::number(b + 1) + ": ON PK Fc "
            + QByteArray::number(HeadsetMessages::bandFrequencies()[size_t(b)]) + " Hz Gain "
            + QByteArray::number(double(gains[size_t(b)]), 'f', 1) + " dB Q 1.41\n";
    }
    return text;
}

QVector<double> autoEqFrequencies()
{
    QVector<double> f(127);
    for (int k = 0; k < f.size(); ++k) {
        // k = 0 gives 20 Hz and k = 1 gives 21.126, rounded to 21. The last point, k = 126, lands
        // near 19.9 kHz.
        f[k] = std::round(20.0 * std::pow(1.0563, k));
    }
    return f;
}

QByteArray graphicEq(const HeadsetMessages::Gains &gains)
{
    const QVector<double> f = autoEqFrequencies();
    const QVector<double> db = EqResponse::BandModel::response(gains, f);
    QByteArray text = "GraphicEQ: ";
    for (int k = 0; k < f.size(); ++k) {
        if (k > 0) {
            text += "; ";
        }
        // Round half away from zero, and never print "-0.0".
        double value = std::round(db[k] * 10.0) / 10.0;
        // -0.0 compares equal to 0.0, so this assignment strips the sign. For example, -0.04
        // rounds to -0.0 and would otherwise print as "-0.0".
        if (value == 0.0) {
            value = 0.0;
        }
        // The frequencies are already whole hertz, so no decimals are printed.
        text += QByteArray::number(f[k], 'f', 0) + ' ' + QByteArray::number(value, 'f', 1);
    }
    return text + '\n';
}

QByteArray write(Format format, const HeadsetMessages::Gains &gains)
{
    // Any format other than Apo gives the GraphicEQ line.
    return format == Format::Apo ? apo(gains) : graphicEq(gains);
}

} // namespace EqExport
