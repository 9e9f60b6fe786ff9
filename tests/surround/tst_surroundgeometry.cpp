// SPDX-License-Identifier: GPL-3.0-or-later
// The stage geometry on its own, without a display: levels and distances, the start ring,
// the position sequence told to the headset, and the stored "x, y" text.

#include "pages/surroundgeometry.h"

#include <QtTest>

#include <cmath>

using namespace SurroundGeometry;

namespace {

constexpr float Full = 1.0f;
// A 1366-pixel screen.
constexpr float Laptop = 1366.0f / 1920.0f;

} // namespace

class tst_SurroundGeometry : public QObject
{
    Q_OBJECT

private slots:
    void levels_data();
    void levels();
    void everyLevelReadsBack_data();
    void everyLevelReadsBack();
    void distancesOutsideEveryLevel_data();
    void distancesOutsideEveryLevel();
    void ring_data();
    void ring();
    void rotationPositions_data();
    void rotationPositions();
    void turnedEighths();
    void parse_data();
    void parse();
    void storedTextReadsBack();
};

void tst_SurroundGeometry::levels_data()
{
    QTest::addColumn<float>("scale");
    QTest::addColumn<int>("level");
    QTest::addColumn<double>("distance");

    // Level v sits at (v + 13) * step + 74s: step 7 at full width, 4 at 1366 (126 * 0.711 =
    // 89.6 is truncated to 89 before the division).
    QTest::newRow("-13 full") << Full << -13 << 74.0;
    QTest::newRow("-4 full") << Full << -4 << 137.0;
    QTest::newRow("4 full") << Full << 4 << 193.0;
    QTest::newRow("-13 laptop") << Laptop << -13 << 52.6479;
    QTest::newRow("4 laptop") << Laptop << 4 << 120.6479;
    // Outside the slider's range a level counts as the lowest.
    QTest::newRow("5 full") << Full << 5 << 74.0;
    QTest::newRow("-14 full") << Full << -14 << 74.0;
}

void tst_SurroundGeometry::levels()
{
    QFETCH(float, scale);
    QFETCH(int, level);
    QFETCH(double, distance);
    QVERIFY2(std::abs(distanceOfLevel(level, scale) - distance) < 1e-3,
             qPrintable(QString::number(distanceOfLevel(level, scale), 'g', 10)));
}

void tst_SurroundGeometry::everyLevelReadsBack_data()
{
    QTest::addColumn<float>("scale");
    QTest::newRow("full width") << Full;
    QTest::newRow("1366") << Laptop;
    QTest::newRow("1280") << 1280.0f / 1920.0f;
}

// A speaker put at a level's distance in any direction (through sin/cos, as the stage does)
// and measured again (through sqrt) reads that same level.
void tst_SurroundGeometry::everyLevelReadsBack()
{
    QFETCH(float, scale);
    for (int level = LowestLevel; level < LowestLevel + LevelCount; ++level) {
        for (int degrees = 0; degrees < 360; degrees += 7) {
            const double angle = qDegreesToRadians(double(degrees));
            const double d = distanceOfLevel(level, scale);
            const double x = d * std::cos(angle);
            const double y = d * std::sin(angle);
            int read = 999;
            QVERIFY(levelAtDistance(std::sqrt(x * x + y * y), scale, &read));
            QCOMPARE(read, level);
        }
    }
}

void tst_SurroundGeometry::distancesOutsideEveryLevel_data()
{
    QTest::addColumn<float>("scale");
    QTest::addColumn<double>("distance");

    // The level's place is truncated toward zero, so the last step inside the lowest level
    // still reads as it (the drag keeps speakers beyond 60 pixels anyway).
    QTest::newRow("a step inside the lowest") << Full << 66.9;
    QTest::newRow("one step past the highest") << Full << 74.0 + 18 * 7;
    // Below 274 pixels of screen a level step is 0 pixels wide.
    QTest::newRow("tiny screen") << 270.0f / 1920.0f << 20.0;
}

void tst_SurroundGeometry::distancesOutsideEveryLevel()
{
    QFETCH(float, scale);
    QFETCH(double, distance);
    int level = 999;
    QVERIFY(!levelAtDistance(distance, scale, &level));
    QCOMPARE(level, 999);
}

void tst_SurroundGeometry::ring_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QPointF>("expected");

    // Laid out with 6.28 rather than 2 pi: point 2 is not quite on the x axis, and the
    // stored positions of existing users carry that.
    QTest::newRow("0") << 0 << QPointF(0, 150);
    QTest::newRow("2") << 2 << QPointF(149.99995, 0.11944);
    QTest::newRow("4") << 4 << QPointF(0.23889, -149.99981);
    QTest::newRow("7") << 7 << QPointF(-106.36123, 105.76998);
}

void tst_SurroundGeometry::ring()
{
    QFETCH(int, index);
    QFETCH(QPointF, expected);
    const QPointF p = ringPoint(index, ringRadius(Full));
    QVERIFY2(std::abs(p.x() - expected.x()) < 1e-4 && std::abs(p.y() - expected.y()) < 1e-4,
             qPrintable(QStringLiteral("%1, %2").arg(p.x(), 0, 'f', 6).arg(p.y(), 0, 'f', 6)));
}

void tst_SurroundGeometry::rotationPositions_data()
{
    QTest::addColumn<int>("current");
    QTest::addColumn<bool>("clockwise");
    QTest::addColumn<int>("next");

    QTest::newRow("clockwise up") << 3 << true << 4;
    QTest::newRow("clockwise wraps") << 7 << true << 0;
    QTest::newRow("counter-clockwise down") << 3 << false << 2;
    QTest::newRow("counter-clockwise wraps") << 0 << false << 7;
}

void tst_SurroundGeometry::rotationPositions()
{
    QFETCH(int, current);
    QFETCH(bool, clockwise);
    QFETCH(int, next);
    QCOMPARE(nextRotationPosition(current, clockwise), next);
}

// Eight eighths make a full turn, and two make a quarter turn the way the stage is drawn
// (y down): (r, 0) goes to (0, -r).
void tst_SurroundGeometry::turnedEighths()
{
    const QPointF base(118.5, -40.25);
    const QPointF full = turned(base, 8);
    QVERIFY(std::abs(full.x() - base.x()) < 1e-9 && std::abs(full.y() - base.y()) < 1e-9);
    const QPointF quarter = turned(QPointF(100, 0), 2);
    QVERIFY(std::abs(quarter.x()) < 1e-9 && std::abs(quarter.y() + 100) < 1e-9);
}

void tst_SurroundGeometry::parse_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QPointF>("expected");

    QTest::newRow("written by the program") << "118.47, -92.0125" << QPointF(118.47f, -92.0125f);
    QTest::newRow("no space") << "3,4" << QPointF(3, 4);
    QTest::newRow("no comma: no y") << "12.5" << QPointF(12.5, 0);
    QTest::newRow("empty") << "" << QPointF(0, 0);
    QTest::newRow("not a number") << "abc, 4" << QPointF(0, 4);
    QTest::newRow("infinite and NaN") << "inf, nan" << QPointF(0, 0);
    QTest::newRow("too large for a float") << "1e60, 2" << QPointF(0, 2);
    QTest::newRow("a third part is ignored") << " 1 , 2 , 3" << QPointF(1, 2);
}

void tst_SurroundGeometry::parse()
{
    QFETCH(QString, text);
    QFETCH(QPointF, expected);
    QCOMPARE(parsePosition(text), expected);
}

void tst_SurroundGeometry::storedTextReadsBack()
{
    QCOMPARE(positionText(QPointF(118.47, -92.0125)), QStringLiteral("118.47, -92.0125"));
    const QPointF p = ringPoint(5, ringRadius(Laptop));
    const QPointF back = parsePosition(positionText(p));
    QVERIFY(std::abs(back.x() - p.x()) < 1e-3 && std::abs(back.y() - p.y()) < 1e-3);
}

QTEST_APPLESS_MAIN(tst_SurroundGeometry)
#include "tst_surroundgeometry.moc"
