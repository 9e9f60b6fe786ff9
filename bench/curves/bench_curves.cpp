// SPDX-License-Identifier: GPL-3.0-or-later
// Prints how long a 127-point GraphicEQ takes from text to ten gains (budget 20 ms), and
// the residual of each test curve beside that of sampling it at the band centres.
#include "curvetargets.h"

#include "model/eqexport.h"
#include "model/eqfit.h"
#include "model/eqimport.h"

#include <QElapsedTimer>
#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <ctime>

namespace {

// An AutoEq-style file: the correction curve on AutoEq's 127 points, one decimal, shifted
// so that its highest point is -0.2 dB.
QByteArray autoEqFile()
{
    const QVector<double> f = EqExport::autoEqFrequencies();
    QVector<double> gains(f.size());
    for (int k = 0; k < f.size(); ++k) {
        const double x = std::log2(f[k] / 1000.0);
        gains[k] = 5.0 / (1.0 + std::exp(3.0 * (x + 3.0)))
            + 3.5 * std::exp(-std::pow(x - 1.6, 2) * 4.0)
            - 4.0 * std::exp(-std::pow(x - 2.6, 2) * 20.0) - 0.8 * std::max(0.0, x - 3.0) * 3.0;
    }
    const double top = *std::max_element(gains.begin(), gains.end());
    QByteArray text = "GraphicEQ: ";
    for (int k = 0; k < f.size(); ++k) {
        text += (k ? "; " : "") + QByteArray::number(f[k], 'f', 0) + ' '
            + QByteArray::number(gains[k] - top - 0.2, 'f', 1);
    }
    return text;
}

} // namespace

int main()
{
    QTextStream out(stdout);
    const QByteArray file = autoEqFile();
    // The first import also builds the band tables; it is shown apart.
    // Wall time, and the processor time this process used, which a loaded machine does not
    // inflate.
    QElapsedTimer timer;
    timer.start();
    std::clock_t cpu = std::clock();
    EqImport::Outcome outcome = EqImport::importText(file);
    const double first = timer.nsecsElapsed() / 1e6;
    const double firstCpu = double(std::clock() - cpu) * 1000.0 / CLOCKS_PER_SEC;
    QVector<double> times;
    cpu = std::clock();
    for (int run = 0; run < 50; ++run) {
        timer.restart();
        outcome = EqImport::importText(file);
        times << timer.nsecsElapsed() / 1e6;
    }
    const double meanCpu = double(std::clock() - cpu) * 1000.0 / CLOCKS_PER_SEC / 50;
    std::sort(times.begin(), times.end());
    out << "127-point GraphicEQ import and fit (budget 20 ms):\n"
        << "  first (builds the band tables): " << QString::number(first, 'f', 2) << " ms wall, "
        << QString::number(firstCpu, 'f', 2) << " ms processor\n"
        << "  then: median " << QString::number(times[times.size() / 2], 'f', 2)
        << " ms wall, worst " << QString::number(times.back(), 'f', 2) << " ms of 50; mean "
        << QString::number(meanCpu, 'f', 2) << " ms processor\n";
    out << "  gains";
    for (const int g : outcome.gains) {
        out << ' ' << g;
    }
    out << ", residual " << QString::number(outcome.residual, 'f', 3) << " dB\n";

    out << "\nresidual in dB RMS over the grid after the offset (fit / sampled at the centres):\n";
    for (const auto &curve : CurveTargets::all()) {
        timer.restart();
        const EqFit::Result fit = EqFit::fit(curve.second);
        const double ms = timer.nsecsElapsed() / 1e6;
        const EqFit::Result sampled
            = EqFit::evaluate(EqFit::sampledAtCentres(curve.second), curve.second);
        out << "  " << curve.first.leftJustified(30) << QString::number(fit.residual, 'f', 3)
            << " / " << QString::number(sampled.residual, 'f', 3) << "  gains";
        for (const int g : fit.gains) {
            out << ' ' << g;
        }
        out << "  (" << QString::number(ms, 'f', 2) << " ms)\n";
    }
    return 0;
}
