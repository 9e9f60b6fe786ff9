// SPDX-License-Identifier: GPL-3.0-or-later
// The fit of a target to the ten whole-dB bands, judged against an exhaustive search around
// its answer and against sampling the target at the band centres; and the export, read back.
#include "curvetargets.h"

#include "model/eqexport.h"
#include "model/eqfit.h"
#include "model/eqimport.h"

#include <QtTest>

using HeadsetMessages::BandCount;
using HeadsetMessages::Gains;

Q_DECLARE_METATYPE(Gains)
Q_DECLARE_METATYPE(EqExport::Format)

namespace {

// The best whole-dB gains within one dB of `centre` on every band and within the range (up to
// 3^10 candidates): the whole neighbourhood, not a path through it. The candidates are counted
// like an odometer, band 0 turning fastest; the difference between target and response is kept
// up to date as each band turns, so a candidate costs one pass over the grid, not eleven.
double bestAround(const Gains &centre, const QVector<double> &target, Gains &best)
{
    using HeadsetMessages::MaxGain;
    using HeadsetMessages::MinGain;
    // response(band, gain) returns the precomputed curve of one band at one whole-dB gain over the
    // target's grid. The row is gain - MinGain, so MinGain is row 0.
    const auto &tables = EqResponse::BandModel::tables();
    const auto response = [&tables](size_t band, int gain) -> const QVector<double> & {
        return tables[band][size_t(gain - MinGain)];
    };
    const int points = target.size();
    // difference += response at gain `from` - response at gain `to`, for one band.
    QVector<double> difference = target;
    // Adds back the band's old response and takes away its new one. This keeps the difference
    // correct in one pass over the grid instead of summing all ten bands again.
    const auto turn = [&](size_t band, int from, int to) {
        const QVector<double> &was = response(band, from);
        const QVector<double> &is = response(band, to);
        for (int i = 0; i < points; ++i) {
            difference[i] += was[i] - is[i];
        }
    };
    std::array<int, BandCount> low {};
    std::array<int, BandCount> high {};
    Gains g {};
    for (size_t b = 0; b < size_t(BandCount); ++b) {
        // The ±1 dB window is clipped to the gain range. A centre at MaxGain gives the window
        // {MaxGain - 1, MaxGain}, so that band has two candidates, not three.
        low[b] = std::max(centre[b] - 1, MinGain);
        high[b] = std::min(centre[b] + 1, MaxGain);
        // A centre more than one dB outside the range leaves no candidate on that band. The
        // largest double is returned, so any residual compares below it.
        if (low[b] > high[b]) {
            return std::numeric_limits<double>::max();
        }
        // The search starts from the all-low candidate, the odometer's zero reading.
        g[b] = low[b];
        const QVector<double> &r = response(b, g[b]);
        for (int i = 0; i < points; ++i) {
            difference[i] -= r[i];
        }
    }
    double bestError = std::numeric_limits<double>::max();
    for (;;) {
        double sum = 0.0;
        double squares = 0.0;
        for (const double d : qAsConst(difference)) {
            sum += d;
            squares += d * d;
        }
        // This is the standard deviation of the difference, not its plain RMS, so a constant level
        // shift costs nothing. For example, a difference of 2.0 at 4 points gives sum 8 and
        // squares 16, so 16 - 64/4 = 0 and the error is 0. The max with 0 keeps rounding from
        // giving sqrt a negative number.
        const double error = std::sqrt(std::max(0.0, squares - sum * sum / points) / points);
        // A strict less-than keeps the first of equally good candidates in odometer order.
        if (error < bestError) {
            bestError = error;
            best = g;
        }
        size_t b = 0;
        // This is the odometer carry. Each band already at its high end is turned back to low,
        // with the difference updated, and the carry moves on. With windows {-1, 0, 1}, the
        // reading {1, 1, -1, ...} becomes {-1, -1, 0, ...}.
        while (b < size_t(BandCount) && g[b] == high[b]) {
            turn(b, high[b], low[b]);
            g[b] = low[b];
            ++b;
        }
        // Every band carried, so every candidate in the neighbourhood has been scored.
        if (b == size_t(BandCount)) {
            return bestError;
        }
        turn(b, g[b], g[b] + 1);
        ++g[b];
    }
}

// The gains as space-separated numbers with a trailing blank, for example "5 -3 0 ". Comparing
// this text makes a failing QCOMPARE print readable gains.
QByteArray gainText(const Gains &g)
{
    QByteArray text;
    for (const int v : g) {
        text += QByteArray::number(v) + ' ';
    }
    return text;
}

} // namespace

class TestEqFit : public QObject
{
    Q_OBJECT

private slots:
    void findsTheBestWholeDbGains_data();
    void findsTheBestWholeDbGains();
    void givesBackTheGainsACurveWasMadeOf_data();
    void givesBackTheGainsACurveWasMadeOf();
    void holdsGainsBeyondTheRangeAndSaysSo();
    void exportReadsBackAsTheSameGains_data();
    void exportReadsBackAsTheSameGains();
    void exportsWhatOtherEqualizersRead();
};

void TestEqFit::findsTheBestWholeDbGains_data()
{
    QTest::addColumn<QVector<double>>("target");
    // One row per named target curve; first is the name, second the sampled target.
    for (const auto &curve : CurveTargets::all()) {
        QTest::newRow(qPrintable(curve.first)) << curve.second;
    }
}

void TestEqFit::findsTheBestWholeDbGains()
{
    QFETCH(QVector<double>, target);

    const EqFit::Result fit = EqFit::fit(target);
    Gains best {};
    const double bestError = bestAround(fit.gains, target, best);
    // The fit may miss the best candidate in its own ±1 dB neighbourhood by at most 0.05 dB. This
    // checks only that neighbourhood, not the whole gain space.
    QVERIFY2(fit.residual <= bestError + 0.05,
             qPrintable(QStringLiteral("fit %1 dB (%2), best nearby %3 dB (%4)")
                            .arg(fit.residual)
                            .arg(QString::fromLatin1(gainText(fit.gains)))
                            .arg(bestError)
                            .arg(QString::fromLatin1(gainText(best)))));
    // The fit must do no worse than rounding the target at the band centres; 1e-9 absorbs
    // floating-point noise.
    const EqFit::Result sampled = EqFit::evaluate(EqFit::sampledAtCentres(target), target);
    QVERIFY2(
        fit.residual <= sampled.residual + 1e-9,
        qPrintable(
            QStringLiteral("fit %1 dB, sampling %2 dB").arg(fit.residual).arg(sampled.residual)));
    // The residual is the distance of the gains given, not of some other answer.
    QCOMPARE(EqFit::evaluate(fit.gains, target).residual, fit.residual);
}

void TestEqFit::givesBackTheGainsACurveWasMadeOf_data()
{
    QTest::addColumn<Gains>("gains");
    QTest::addColumn<double>("offset");

    // Each target is built from known gains plus a constant offset. The fit must recover both
    // exactly, since the level shift is free in the error.
    QTest::newRow("flat") << Gains {} << 0.0;
    QTest::newRow("mixed, raised") << Gains {5, -3, 0, 8, -12, 12, 2, -1, 4, -6} << 4.5;
    QTest::newRow("neighbours pulling apart, lowered")
        << Gains {12, -12, 12, -12, 12, -12, 12, -12, 12, -12} << -20.0;
    QTest::newRow("all at the top") << Gains {12, 12, 12, 12, 12, 12, 12, 12, 12, 12} << 0.0;
    // A single -1 dB on the last band must not be absorbed into the offset.
    QTest::newRow("one band") << Gains {0, 0, 0, 0, 0, 0, 0, 0, 0, -1} << 0.0;
    QTest::newRow("V shape") << Gains {9, 6, 3, 0, -3, -3, 0, 3, 6, 9} << 1.0;
}

void TestEqFit::givesBackTheGainsACurveWasMadeOf()
{
    QFETCH(Gains, gains);
    QFETCH(double, offset);

    const EqFit::Result fit = EqFit::fit(CurveTargets::synthesized(gains, offset));
    QCOMPARE(gainText(fit.gains), gainText(gains));
    QVERIFY2(fit.residual < 1e-6, qPrintable(QString::number(fit.residual)));
    QVERIFY(std::abs(fit.offset - offset) < 1e-6);
}

void TestEqFit::holdsGainsBeyondTheRangeAndSaysSo()
{
    const EqFit::Result fit = EqFit::fit(CurveTargets::beyondRange());
    QCOMPARE(fit.gains[5], HeadsetMessages::MaxGain); // 1 kHz
    QCOMPARE(fit.gains[1], HeadsetMessages::MinGain); // 64 Hz
    // A residual above 1 dB shows the clamped gains are reported with their real error.
    QVERIFY2(fit.residual > 1.0, qPrintable(QString::number(fit.residual)));
}

void TestEqFit::exportReadsBackAsTheSameGains_data()
{
    QTest::addColumn<EqExport::Format>("format");
    QTest::addColumn<Gains>("gains");

    // Each gain set becomes two rows, one per export format. A partly listed Gains leaves the
    // remaining bands at zero.
    const QVector<std::pair<const char *, Gains>> sets {
        {"flat", Gains {}},
        {"mixed", Gains {5, -3, 0, 8, -12, 12, 2, -1, 4, -6}},
        {"extremes", Gains {12, -12, 12, -12, 12, -12, 12, -12, 12, -12}},
        {"all cut", Gains {-4, -4, -4, -4, -4, -4, -4, -4, -4, -5}},
        {"treble", Gains {0, 0, 0, 0, 0, 0, 1, 3, 7, 12}},
    };
    for (const auto &set : sets) {
        QTest::addRow("APO, %s", set.first) << EqExport::Format::Apo << set.second;
        QTest::addRow("GraphicEQ, %s", set.first) << EqExport::Format::GraphicEq << set.second;
    }
}

void TestEqFit::exportReadsBackAsTheSameGains()
{
    QFETCH(EqExport::Format, format);
    QFETCH(Gains, gains);

    const QByteArray text = EqExport::write(format, gains);
    const EqImport::Outcome back = EqImport::importText(text);
    QVERIFY2(back.isValid(), qPrintable(back.error));
    QVERIFY(back.warnings.isEmpty());
    QCOMPARE(gainText(back.gains), gainText(gains));
    // The read-back gains must match the written ones exactly, and their residual against the
    // imported curve must stay under 0.1 dB.
    QVERIFY2(back.residual < 0.1, qPrintable(QString::number(back.residual)));
}

void TestEqFit::exportsWhatOtherEqualizersRead()
{
    const Gains gains {3, -2, 0, 0, 0, 0, 0, 0, 0, 7};
    const QList<QByteArray> apo = EqExport::apo(gains).split('\n');
    QCOMPARE(apo.value(0), QByteArray("Preamp: -7.0 dB"));
    QCOMPARE(apo.value(1), QByteArray("Filter 1: ON PK Fc 32 Hz Gain 3.0 dB Q 1.41"));
    QCOMPARE(apo.value(10), QByteArray("Filter 10: ON PK Fc 16000 Hz Gain 7.0 dB Q 1.41"));
    // A curve that only cuts needs no preamp.
    QVERIFY(EqExport::apo(Gains {-1, -2}).startsWith("Preamp: 0.0 dB\n"));

    // GraphicEQ is one line of frequency/gain pairs separated by "; ". The checks pin the first
    // points, a point near the top of the audio band, and that a zero gain is never printed as
    // -0.0.
    const QByteArray line = EqExport::graphicEq(gains).trimmed();
    QVERIFY(line.startsWith("GraphicEQ: 20 "));
    QVERIFY(line.contains("; 21 "));
    QVERIFY2(line.contains(QByteArray("; 19871 ")), line.right(40).constData());
    QVERIFY(!line.contains("-0.0"));
}

QTEST_GUILESS_MAIN(TestEqFit)
#include "tst_eqfit.moc"
