// SPDX-License-Identifier: GPL-3.0-or-later
// The curve readers: each format read into a response, and every kind of bad file refused
// with a sentence naming where the fault is.
#include "model/eqcurve.h"
#include "model/eqimport.h"
#include "model/eqresponse.h"

#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <sys/stat.h>

// Lets the expected format of a row travel through a QTest data column.
Q_DECLARE_METATYPE(EqCurve::Format)

namespace {

// The target's value at `f`, read off the grid.
double at(const QVector<double> &target, double f)
{
    // Interpolates linearly in log-frequency between the two grid points around `f`. For example,
    // an `f` at the geometric mean of grid[i] and grid[i+1] gives t = 0.5, which is the mean of
    // their two values.
    const QVector<double> &grid = EqResponse::grid();
    for (int i = 0; i + 1 < grid.size(); ++i) {
        if (f <= grid[i + 1]) {
            const double t = std::log(f / grid[i]) / std::log(grid[i + 1] / grid[i]);
            // The clamp makes any `f` below grid[0] take target[0] rather than extrapolating.
            return target[i] + std::clamp(t, 0.0, 1.0) * (target[i + 1] - target[i]);
        }
    }
    // Any `f` beyond the last grid point takes the last value.
    return target.back();
}

QByteArray easyEffects(const QByteArray &bands, const QByteArray &extra = QByteArray())
{
    // Builds an EasyEffects-style preset with one output equalizer. `bands` goes inside "left",
    // and `extra` is spliced in right after "split-channels", so any `extra` must end with a
    // comma. "num-bands" is always 3 and "right" is always empty, whatever `bands` holds.
    return R"J({
  "output": {
    "blocklist": [],
    "equalizer#0": {
      "input-gain": 0.0, "output-gain": 0.0, "mode": "IIR", "num-bands": 3,
      "split-channels": false,)J"
        + extra + R"J(
      "left": {)J"
        + bands + R"J(},
      "right": {}
    },
    "plugins_order": ["equalizer#0"]
  }
})J";
}

} // namespace

class TestEqCurve : public QObject
{
    Q_OBJECT

private slots:
    void readsCurves_data();
    void readsCurves();
    void refusesBadInput_data();
    void refusesBadInput();
    void warnsOfWhatItLeavesOut_data();
    void warnsOfWhatItLeavesOut();
    void refusesFilesThatAreNoCurves_data();
    void refusesFilesThatAreNoCurves();
};

void TestEqCurve::readsCurves_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<EqCurve::Format>("format");
    // The response expected at two frequencies (Hz, dB).
    QTest::addColumn<double>("f1");
    QTest::addColumn<double>("db1");
    QTest::addColumn<double>("f2");
    QTest::addColumn<double>("db2");

    using F = EqCurve::Format;
    // 316.2278 Hz is 10^2.5, halfway between 100 Hz and 1000 Hz in log-frequency, so the curve
    // there is halfway between -6 and +6, which is 0 dB. At 20 Hz, below the first point, the
    // curve holds -6.
    QTest::newRow("GraphicEQ: ends hold, log-linear between")
        << QByteArray("GraphicEQ: 100 -6; 1000 6\n") << F::GraphicEq << 20.0 << -6.0 << 316.2278
        << 0.0;
    QTest::newRow("GraphicEQ: upper end holds") << QByteArray("GraphicEQ: 100 -6; 1000 6")
                                                << F::GraphicEq << 15000.0 << 6.0 << 100.0 << -6.0;
    // "1,000" and "20,000" must read as 1000 and 20000. The blanks around ':' and ';', the
    // trailing ';' and the CRLF must all be accepted.
    QTest::newRow("graphiceq, odd blanks, closing ';', CRLF, thousands separator")
        << QByteArray("graphiceq :20   1.5 ;1,000 1.5;  20,000 -4.5;\r\n") << F::GraphicEq << 1000.0
        << 1.5 << 20000.0 << -4.5;
    // With one point there is nothing to interpolate, so the curve is 3 dB from 20 Hz to 20 kHz.
    QTest::newRow("GraphicEQ: a single point is a flat curve")
        << QByteArray("GraphicEQ: 1000 3") << F::GraphicEq << 20.0 << 3.0 << 20000.0 << 3.0;
    QTest::newRow("GraphicEQ: byte order mark, comment, preamp")
        << QByteArray("\xEF\xBB\xBF# AutoEq\nPreamp: -6 dB\nGraphicEQ: 20 2; 20000 2\n")
        << F::GraphicEq << 20.0 << 2.0 << 20000.0 << 2.0;
    // The peak reaches its full 6 dB at its centre, and the -6.2 dB preamp does not shift the
    // curve, since 20 Hz is still at 0 dB.
    QTest::newRow("peaking filter, its gain at its centre")
        << QByteArray("Preamp: -6.2 dB\nFilter 1: ON PK Fc 1000 Hz Gain 6.0 dB Q 1.41\n")
        << F::Parametric << 1000.0 << 6.0 << 20.0 << 0.0;
    QTest::newRow("PEQ, keywords in any case, filter number missing")
        << QByteArray("filter: on peq fc 2000 hz gain -4.5 db q 2.00") << F::Parametric << 2000.0
        << -4.5 << 20000.0 << 0.0;
    QTest::newRow("bandwidth in octaves")
        << QByteArray("Filter 1: ON PK Fc 500 Hz Gain 3 dB BW Oct 1.0") << F::Parametric << 500.0
        << 3.0 << 20.0 << 0.0;
    QTest::newRow("low shelf with Q") << QByteArray("Filter 2: ON LSC Fc 105 Hz Gain 5.5 dB Q 0.71")
                                      << F::Parametric << 20.0 << 5.5 << 20000.0 << 0.0;
    // At a shelf's corner the curve is at half its gain: -8 dB gives -4 dB at 2 kHz.
    QTest::newRow("high shelf, half the gain at its corner")
        << QByteArray("Filter 3: ON HSC Fc 2000 Hz Gain -8 dB Q 0.71") << F::Parametric << 2000.0
        << -4.0 << 20.0 << 0.0;
    // A first-order shelf also sits at half its gain at the corner: 3 of the 6 dB at 200 Hz.
    QTest::newRow("LS 6dB, first order") << QByteArray("Filter: ON LS 6dB Fc 200 Hz Gain 6 dB")
                                         << F::Parametric << 200.0 << 3.0 << 20000.0 << 0.0;
    QTest::newRow("HS 12dB without Q") << QByteArray("Filter: ON HS 12dB Fc 4000 Hz Gain 6 dB")
                                       << F::Parametric << 20000.0 << 6.0 << 4000.0 << 3.0;
    // Two peaks at the same centre add up: 3 + 2 = 5 dB at 1 kHz.
    QTest::newRow("filters add up") << QByteArray(
        "Filter 1: ON PK Fc 1000 Hz Gain 3 dB Q 1\nFilter 2: ON PK Fc 1000 Hz Gain 2 dB Q 1")
                                    << F::Parametric << 1000.0 << 5.0 << 20.0 << 0.0;
    QTest::newRow("OFF filter and preamp shape nothing")
        << QByteArray("Preamp: -12 dB\nFilter 1: OFF PK Fc 1000 Hz Gain 9.0 dB Q 1.41\n# note\n")
        << F::Parametric << 1000.0 << 0.0 << 20.0 << 0.0;
    // Both 100 Hz bands carry 9 dB, but one has type "Off" and the other is muted, so the curve at
    // 100 Hz must stay at 0 dB.
    QTest::newRow("EasyEffects bell") << easyEffects(
        R"J("band0": {"type": "Bell", "mode": "RLC (BT)", "frequency": 1000.0, "gain": 6.0, "q": 1.41, "slope": "x1", "solo": false, "mute": false, "width": 4.0},
                          "band1": {"type": "Off", "frequency": 100.0, "gain": 9.0, "q": 1.0},
                          "band2": {"type": "Bell", "frequency": 100.0, "gain": 9.0, "q": 1.0, "mute": true})J")
                                      << F::EasyEffects << 1000.0 << 6.0 << 100.0 << 0.0;
    // A plugin named plain "equalizer", without "#0", must be found too. Each shelf reaches its
    // full gain at the far end of the range.
    QTest::newRow("EasyEffects shelves, older plugin name")
        << QByteArray(R"J({"output": {"equalizer": {"num-bands": 2, "left": {
              "band0": {"type": "Lo-shelf", "frequency": 105.0, "gain": -4.0, "q": 0.71},
              "band1": {"type": "Hi-shelf", "frequency": 8000.0, "gain": 3.0, "q": 0.71}}}}})J")
        << F::EasyEffects << 20.0 << -4.0 << 20000.0 << 3.0;
}

void TestEqCurve::readsCurves()
{
    QFETCH(QByteArray, text);
    QFETCH(EqCurve::Format, format);
    QFETCH(double, f1);
    QFETCH(double, db1);
    QFETCH(double, f2);
    QFETCH(double, db2);

    const EqCurve::Curve curve = EqCurve::read(text);
    QVERIFY2(curve.isValid(), qPrintable(curve.error));
    QVERIFY2(curve.warnings.isEmpty(), qPrintable(curve.warnings.join(QLatin1Char('\n'))));
    QCOMPARE(curve.format, format);
    // Whatever the format, the target is sampled on the fit's grid.
    QCOMPARE(curve.target.size(), EqResponse::GridSize);
    // Within what a 1/24-octave grid point away from the centre costs a peak.
    QVERIFY2(std::abs(at(curve.target, f1) - db1) < 0.1,
             qPrintable(QString::number(at(curve.target, f1))));
    QVERIFY2(std::abs(at(curve.target, f2) - db2) < 0.1,
             qPrintable(QString::number(at(curve.target, f2))));
}

void TestEqCurve::refusesBadInput_data()
{
    QTest::addColumn<QByteArray>("text");
    // Fragments the error must hold: where, and what.
    QTest::addColumn<QStringList>("says");

    // The header and the point come on top of MaxSize blanks, so this text is over the limit even
    // though its content would parse.
    const QByteArray big = "GraphicEQ: " + QByteArray(EqCurve::MaxSize, ' ') + "20 0";
    QTest::newRow("empty") << QByteArray() << QStringList {"empty"};
    QTest::newRow("blank lines only") << QByteArray(" \n\r\n\t") << QStringList {"empty"};
    QTest::newRow("unknown format")
        << QByteArray("hello\nworld\n") << QStringList {"not an equalizer curve"};
    QTest::newRow("only comments and a preamp")
        << QByteArray("# x\nPreamp: -3 dB\n") << QStringList {"not an equalizer curve"};
    QTest::newRow("GraphicEQ without points")
        << QByteArray("# c\nGraphicEQ: ;\n") << QStringList {"Line 2", "no points"};
    QTest::newRow("frequency repeated") << QByteArray("GraphicEQ: 20 0; 30 1; 30 2")
                                        << QStringList {"Line 1, point 3", "rise", "30 Hz"};
    QTest::newRow("frequencies falling")
        << QByteArray("GraphicEQ: 200 0; 100 1") << QStringList {"point 2", "rise"};
    QTest::newRow("below 1 Hz") << QByteArray("GraphicEQ: 0.5 0; 20 0")
                                << QStringList {"point 1", "outside"};
    QTest::newRow("above 24 kHz") << QByteArray("GraphicEQ: 20 0; 30000 0")
                                  << QStringList {"point 2", "outside"};
    QTest::newRow("NaN gain") << QByteArray("GraphicEQ: 20 nan") << QStringList {"point 1", "nan"};
    QTest::newRow("infinite frequency")
        << QByteArray("GraphicEQ: inf 0") << QStringList {"point 1", "inf"};
    QTest::newRow("gain beyond 30 dB")
        << QByteArray("GraphicEQ: 20 0; 40 -30.5") << QStringList {"point 2", "30"};
    QTest::newRow("point without gain")
        << QByteArray("GraphicEQ: 20 0; 40") << QStringList {"point 2", "40"};
    QTest::newRow("word for a number")
        << QByteArray("GraphicEQ: 20 zero") << QStringList {"point 1", "zero"};
    QTest::newRow("filter gain beyond 30 dB")
        << QByteArray("Preamp: 0 dB\n\nFilter 1: ON PK Fc 100 Hz Gain 31 dB Q 1")
        << QStringList {"Line 3", "31 dB"};
    QTest::newRow("filter at 0 Hz")
        << QByteArray("Filter 1: ON PK Fc 0 Hz Gain 3 dB Q 1") << QStringList {"Line 1", "outside"};
    QTest::newRow("Q of zero") << QByteArray("Filter 1: ON PK Fc 100 Hz Gain 3 dB Q 0")
                               << QStringList {"Line 1", "Q"};
    QTest::newRow("peaking filter without Q")
        << QByteArray("Filter 1: ON PK Fc 100 Hz Gain 3 dB") << QStringList {"Line 1", "Q"};
    QTest::newRow("filter without frequency")
        << QByteArray("#\nFilter 1: ON PK Gain 3 dB Q 1") << QStringList {"Line 2", "Fc"};
    QTest::newRow("garbled filter")
        << QByteArray("Filter 1: ON PK Fc 1k Hz Gain 3 dB Q 1") << QStringList {"Line 1", "1k"};
    QTest::newRow("filter neither ON nor OFF")
        << QByteArray("Filter 1: MAYBE PK Fc 100 Hz") << QStringList {"Line 1", "MAYBE"};
    // The explicit size of 18 keeps the bytes after the NUL: the 16 bytes of "GraphicEQ: 20 0\n",
    // then \0 and \x01.
    QTest::newRow("NUL byte on line 2")
        << QByteArray("GraphicEQ: 20 0\n\0\x01", 18) << QStringList {"Line 2", "binary"};
    QTest::newRow("not UTF-8") << QByteArray("# ok\n# ok\nGraphicEQ: 20 \xff\xfe")
                               << QStringList {"Line 3", "binary"};
    QTest::newRow("over 1 MiB") << big << QStringList {"1 MiB"};
    QTest::newRow("broken JSON") << QByteArray("{\n \"output\": {\n  \"equalizer#0\": [,\n")
                                 << QStringList {"Line 3", "JSON"};
    QTest::newRow("JSON without output equalizer")
        << QByteArray(R"J({"input": {"equalizer#0": {}}})J") << QStringList {"no output equalizer"};
    QTest::newRow("EasyEffects band at 0 Hz")
        << easyEffects(R"J("band0": {"type": "Bell", "frequency": 100.0, "gain": 1.0, "q": 1.0},
                          "band1": {"type": "Bell", "frequency": 0.0, "gain": 1.0, "q": 1.0})J")
        << QStringList {"Band 1", "outside"};
    // A gain given as a JSON string is refused, with the error naming the band.
    QTest::newRow("EasyEffects gain as text")
        << easyEffects(R"J("band0": {"type": "Bell", "frequency": 100.0, "gain": "6", "q": 1.0})J")
        << QStringList {"Band 0", "gain"};
}

void TestEqCurve::refusesBadInput()
{
    QFETCH(QByteArray, text);
    QFETCH(QStringList, says);

    const EqCurve::Curve curve = EqCurve::read(text);
    QVERIFY(!curve.isValid());
    // A refused curve has no target at all, not even a flat one.
    QVERIFY(curve.target.isEmpty());
    for (const QString &fragment : says) {
        // The match ignores case, so a fragment such as "empty" also matches "Empty".
        QVERIFY2(curve.error.contains(fragment, Qt::CaseInsensitive),
                 qPrintable(curve.error + QStringLiteral(" lacks ") + fragment));
    }
    // Nothing to fit, nothing to send.
    const EqImport::Outcome outcome = EqImport::importText(text);
    // The import must stop at the reader's error, word for word, so nothing is fitted or sent.
    QCOMPARE(outcome.error, curve.error);
}

void TestEqCurve::warnsOfWhatItLeavesOut_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("warning");

    // Filters the reader can't model are left out with a warning that names the line and the
    // filter type. The curve itself stays valid, as warnsOfWhatItLeavesOut checks.
    QTest::newRow("low-pass") << QByteArray(
        "Filter 1: ON PK Fc 100 Hz Gain 3 dB Q 1\nFilter 2: ON LP Fc 15000 Hz")
                              << "Line 2: the LP filter";
    QTest::newRow("high-pass with Q")
        << QByteArray("Filter 1: ON HPQ Fc 20 Hz Q 0.7\nFilter 2: ON PK Fc 100 Hz Gain 3 dB Q 1")
        << "Line 1: the HPQ filter";
    QTest::newRow("notch") << QByteArray("Filter 1: ON NO Fc 50 Hz\nGraphicEQ: 20 0")
                           << "Line 1: the NO filter";
    // An APO command the reader doesn't handle is quoted in full in the warning.
    QTest::newRow("another APO command")
        << QByteArray("Channel: L\nGraphicEQ: 20 0") << "Line 1: \"Channel: L\"";
    QTest::newRow("EasyEffects low-pass") << easyEffects(
        R"J("band0": {"type": "Lo-pass", "frequency": 15000.0, "gain": 0.0, "q": 0.7})J")
                                          << "Band 0: the Lo-pass filter";
    // With split channels, only the left channel's bands shape the curve, and a warning says so.
    QTest::newRow("EasyEffects split channels")
        << easyEffects(R"J("band0": {"type": "Bell", "frequency": 100.0, "gain": 1.0, "q": 1.0})J",
                       R"J("split-channels": true,)J")
        << "left one is used";
}

void TestEqCurve::warnsOfWhatItLeavesOut()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, warning);

    const EqCurve::Curve curve = EqCurve::read(text);
    // Warnings never make a curve invalid; it is only checked that they name what was dropped.
    QVERIFY2(curve.isValid(), qPrintable(curve.error));
    QVERIFY2(curve.warnings.join(QLatin1Char('\n')).contains(warning),
             qPrintable(curve.warnings.join(QLatin1Char('\n'))));
}

void TestEqCurve::refusesFilesThatAreNoCurves_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("says");
    QTest::newRow("missing") << "missing"
                             << "no such file";
    QTest::newRow("folder") << "folder"
                            << "folder";
    QTest::newRow("FIFO, refused without blocking") << "fifo"
                                                    << "not a regular file";
    QTest::newRow("over 1 MiB") << "large"
                                << "1 MiB";
}

void TestEqCurve::refusesFilesThatAreNoCurves()
{
    QFETCH(QString, kind);
    QFETCH(QString, says);

    // A fresh directory for each row, so "missing" really finds no file and the other kinds don't
    // meet one another's leftovers.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("curve.txt"));
    if (kind == QLatin1String("folder")) {
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("curve.txt")));
    } else if (kind == QLatin1String("fifo")) {
        // Opening a FIFO for reading would wait for a writer, so this row expects importFile to
        // refuse it by its file type without blocking.
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else if (kind == QLatin1String("large")) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The valid point comes first and the blanks push the file past MaxSize, so only the size
        // limit can refuse it.
        file.write("GraphicEQ: 20 0" + QByteArray(EqCurve::MaxSize, ' '));
    }
    const EqImport::Outcome outcome = EqImport::importFile(path);
    // Unlike refusesBadInput, this match is case-sensitive.
    QVERIFY2(outcome.error.contains(says), qPrintable(outcome.error));
}

QTEST_GUILESS_MAIN(TestEqCurve)
#include "tst_eqcurve.moc"
