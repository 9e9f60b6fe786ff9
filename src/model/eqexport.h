// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "device/headsetmessages.h"

#include <QByteArray>
#include <QVector>

// The current curve as files other equalizers read; reading either back gives the same
// gains (EqCurve, EqFit).
namespace EqExport {

enum class Format { Apo, GraphicEq };

// Equalizer APO's text: ten PK filters at the band centres, Q 1.41, behind a preamp that
// takes the highest boost back ("Preamp: -max(gains, 0) dB").
QByteArray apo(const HeadsetMessages::Gains &gains);

// AutoEq's 127 frequencies, 20 * 1.0563^k Hz rounded to whole hertz.
QVector<double> autoEqFrequencies();

// A GraphicEQ line: the bands' response (EqResponse::BandModel) at autoEqFrequencies(),
// one decimal.
QByteArray graphicEq(const HeadsetMessages::Gains &gains);

QByteArray write(Format format, const HeadsetMessages::Gains &gains);

} // namespace EqExport
