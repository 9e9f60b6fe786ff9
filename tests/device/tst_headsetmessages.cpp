// SPDX-License-Identifier: GPL-3.0-or-later
#include "bytes.h"
#include "device/headsetmessages.h"
#include "device/headsetprotocol.h"

#include <QTest>

using HeadsetMessages::Environment;
using HeadsetMessages::Gains;

Q_DECLARE_METATYPE(HeadsetMessages::Gains)
Q_DECLARE_METATYPE(HeadsetMessages::Environment)

namespace {

// The equalizer message with every band at 0 dB, block by block, as the headset expects it.
const char *const FlatEqualizer
    = "21 26 02 00 04 00"
      " 00 20 07 D0 00  00 40 07 D0 00  00 7D 07 D0 00  00 FA 07 D0 00  01 F4 07 D0 00"
      " 00 00 00 00 00 00 00 00 00"
      " 21 26 02 05 09 00"
      " 03 E8 07 D0 00  07 D0 07 D0 00  0F A0 07 D0 00  1F 40 07 D0 00  3E 80 07 D0 00"
      " 00 00 00 00 00 00 00 00 00"
      " 31 06 02 01 01 02 02 01";

// The flat equalizer with one byte replaced; the offset counts from the start of the whole
// message.
QByteArray flatWith(int offset, quint8 value)
{
    QByteArray message = bytesFromHex(FlatEqualizer);
    // Gains are written as signed bytes: -1 is FF and -12 is F4.
    message[offset] = char(value);
    return message;
}

} // namespace

class TestHeadsetMessages : public QObject
{
    Q_OBJECT

private slots:
    void equalizer_data();
    void equalizer();
    void environments_data();
    void environments();
    void environmentNames_data();
    void environmentNames();
    void shortMessages_data();
    void shortMessages();
    void breathingParameter_data();
    void breathingParameter();
};

void TestHeadsetMessages::equalizer_data()
{
    QTest::addColumn<Gains>("gains");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("all bands at 0 dB") << Gains {} << bytesFromHex(FlatEqualizer);
    QTest::newRow("band 1 at +5 changes offset 10 only")
        << Gains {5, 0, 0, 0, 0, 0, 0, 0, 0, 0} << flatWith(10, 0x05);
    QTest::newRow("band 10 at -12 changes offset 70 only")
        << Gains {0, 0, 0, 0, 0, 0, 0, 0, 0, -12} << flatWith(70, 0xF4);
    QTest::newRow("band 6 at -1 is FF at offset 50")
        << Gains {0, 0, 0, 0, 0, -1, 0, 0, 0, 0} << flatWith(50, 0xFF);
    QTest::newRow("band 5 at +12 is 0C at offset 30")
        << Gains {0, 0, 0, 0, 12, 0, 0, 0, 0, 0} << flatWith(30, 0x0C);
    // +40 is stored as 0C and -200 as F4, the ends of the ±12 dB range.
    QTest::newRow("out of range gains are clamped")
        << Gains {0, 0, 0, 0, 0, 0, 0, 0, 0, 40} << flatWith(70, 0x0C);
    QTest::newRow("far below the range is -12")
        << Gains {-200, 0, 0, 0, 0, 0, 0, 0, 0, 0} << flatWith(10, 0xF4);
}

void TestHeadsetMessages::equalizer()
{
    QFETCH(Gains, gains);
    QFETCH(QByteArray, expected);
    const QByteArray message = HeadsetMessages::equalizer(gains);
    // The size is checked separately, so an extra or missing byte fails even where the hex would
    // otherwise line up.
    QCOMPARE(message.size(), HeadsetMessages::EqualizerMessageSize);
    // Hex strings are compared so a failure shows the differing bytes.
    QCOMPARE(hexOf(message), hexOf(expected));
}

void TestHeadsetMessages::environments_data()
{
    QTest::addColumn<Environment>("environment");
    QTest::addColumn<QByteArray>("gainBytes"); // at offsets 10, 15, ... 30 and 50, 55, ... 70

    QTest::newRow("theater") << Environment::Theater
                             << bytesFromHex("08 08 08 08 08 08 00 00 00 00");
    QTest::newRow("bathroom") << Environment::Bathroom
                              << bytesFromHex("F4 F4 F4 F4 F4 F4 F4 F4 F4 F4");
    QTest::newRow("outdoor") << Environment::Outdoor
                             << bytesFromHex("FA 00 FC FA 00 07 0C 0A 0C 0C");
    QTest::newRow("living room") << Environment::LivingRoom
                                 << bytesFromHex("07 07 07 07 07 07 07 07 07 07");
    QTest::newRow("no effect") << Environment::NoEffect
                               << bytesFromHex("00 00 00 00 00 00 00 00 00 00");
}

// The expected message is the flat one with each band's gain byte placed. Bands 0 to 4 sit at
// offsets 10 to 30 and bands 5 to 9 at 50 to 70, five apart.
void TestHeadsetMessages::environments()
{
    QFETCH(Environment, environment);
    QFETCH(QByteArray, gainBytes);
    const QByteArray message
        = HeadsetMessages::equalizer(HeadsetMessages::environmentGains(environment));
    QByteArray expected = bytesFromHex(FlatEqualizer);
    const int offsets[] = {10, 15, 20, 25, 30, 50, 55, 60, 65, 70};
    for (int band = 0; band < 10; ++band) {
        expected[offsets[band]] = gainBytes[band];
    }
    QCOMPARE(hexOf(message), hexOf(expected));
}

// Stored names match only in their exact case. Command names match in any case but take no
// surrounding blanks.
void TestHeadsetMessages::environmentNames_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("expected"); // an Environment, or -1 for none

    // The stored names are what config.ini files have always held; they cannot change.
    QTest::newRow("stored theater") << "stored"
                                    << "theaterEffect" << int(Environment::Theater);
    QTest::newRow("stored bathroom") << "stored"
                                     << "bathRoom" << int(Environment::Bathroom);
    QTest::newRow("stored outdoor") << "stored"
                                    << "outdoorEffect" << int(Environment::Outdoor);
    QTest::newRow("stored living room") << "stored"
                                        << "livingRoom" << int(Environment::LivingRoom);
    QTest::newRow("stored no effect") << "stored"
                                      << "noEffect" << int(Environment::NoEffect);
    QTest::newRow("stored names keep their case") << "stored"
                                                  << "TheaterEffect" << -1;
    QTest::newRow("a command name is no stored name") << "stored"
                                                      << "theater" << -1;
    QTest::newRow("stored empty") << "stored"
                                  << "" << -1;

    QTest::newRow("command theater") << "command"
                                     << "theater" << int(Environment::Theater);
    QTest::newRow("command any case") << "command"
                                      << "LivingRoom" << int(Environment::LivingRoom);
    QTest::newRow("command none") << "command"
                                  << "none" << int(Environment::NoEffect);
    QTest::newRow("a stored name is no command") << "command"
                                                 << "bathRoomX" << -1;
    QTest::newRow("command with a blank") << "command"
                                          << "theater " << -1;
}

void TestHeadsetMessages::environmentNames()
{
    QFETCH(QString, kind);
    QFETCH(QString, name);
    QFETCH(int, expected);
    // The kind column chooses which of the two parsers is tried.
    const std::optional<Environment> found = kind == QLatin1String("stored")
        ? HeadsetProtocol::fromStoredName(name)
        : HeadsetProtocol::fromCommandName(name);
    // A missing result becomes -1 so it compares with the expected column.
    QCOMPARE(found ? int(*found) : -1, expected);
    if (found) {
        // Each name leads back to the entry that carries it.
        const HeadsetProtocol::EnvironmentEntry &entry = HeadsetProtocol::environmentEntry(*found);
        QCOMPARE(entry.environment, *found);
        const QLatin1String own(kind == QLatin1String("stored") ? entry.storedName
                                                                : entry.commandName);
        // Case is ignored because a command name such as "LivingRoom" is accepted in any case. A
        // stored name that was found already matches its entry exactly.
        QVERIFY(name.compare(own, Qt::CaseInsensitive) == 0);
    }
}

void TestHeadsetMessages::shortMessages_data()
{
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("surround on") << HeadsetMessages::surroundSwitch(true)
                                 << bytesFromHex("31 06 02 01 01 02 02 02");
    QTest::newRow("surround off") << HeadsetMessages::surroundSwitch(false)
                                  << bytesFromHex("31 06 02 01 01 02 02 01");
    QTest::newRow("rotate") << HeadsetMessages::surroundRotate()
                            << bytesFromHex("31 07 02 01 02 00 02 02 01");
    QTest::newRow("surround reset")
        << HeadsetMessages::surroundReset() << bytesFromHex("31 07 02 01 01 00 02 02 02");
    QTest::newRow("ENC on") << HeadsetMessages::noiseCancellation(true)
                            << bytesFromHex("31 07 02 01 00 00 01 00 00");
    QTest::newRow("ENC off") << HeadsetMessages::noiseCancellation(false)
                             << bytesFromHex("31 07 02 01 00 00 00 00 00");
    QTest::newRow("rotation position 7")
        << HeadsetMessages::rotationPosition(7) << bytesFromHex("33 03 02 00 07");
    QTest::newRow("LED single red")
        << HeadsetMessages::ledSingleColour(255, 0, 0) << bytesFromHex("35 04 01 FF 00 00");
    // Every breathingParameter row in this file fits minimum + maximum - value: 50 + 255 - 100 =
    // 205 = CD here, and 40 + 255 - 100 = 195 = C3 below.
    QTest::newRow("LED breathing at 100")
        << HeadsetMessages::ledBreathing(HeadsetMessages::breathingParameter(50, 255, 100))
        << bytesFromHex("36 04 02 CD 00 00");
    QTest::newRow("LED single breathing, white") << HeadsetMessages::ledSingleBreathing(
        HeadsetMessages::breathingParameter(40, 255, 100), 255, 255, 255)
                                                 << bytesFromHex("36 05 03 C3 FF FF FF");
    // The version request comes as a QVector of bytes, so it is copied into a QByteArray to share
    // the column.
    const QVector<quint8> version = HeadsetMessages::versionRequest();
    QTest::newRow("version request")
        << QByteArray(reinterpret_cast<const char *>(version.constData()), version.size())
        << bytesFromHex("4E 30 80 18 01 00");
}

void TestHeadsetMessages::shortMessages()
{
    QFETCH(QByteArray, message);
    QFETCH(QByteArray, expected);
    QCOMPARE(hexOf(message), hexOf(expected));
}

void TestHeadsetMessages::breathingParameter_data()
{
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("expected");

    // The left end of a bar gives FF and the right end gives the minimum itself: 50 = 32 and 40 =
    // 28.
    QTest::newRow("multi-colour bar at its left end") << 50 << 255 << 50 << 0xFF;
    QTest::newRow("multi-colour bar at its right end") << 50 << 255 << 255 << 0x32;
    QTest::newRow("single-colour bar at its left end") << 40 << 255 << 40 << 0xFF;
    QTest::newRow("single-colour bar at its right end") << 40 << 255 << 255 << 0x28;
    QTest::newRow("single-colour bar at 100") << 40 << 255 << 100 << 0xC3;
}

void TestHeadsetMessages::breathingParameter()
{
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(int, value);
    QFETCH(int, expected);
    QCOMPARE(int(HeadsetMessages::breathingParameter(minimum, maximum, value)), expected);
}

// The message builders need no application object, so none is created.
QTEST_APPLESS_MAIN(TestHeadsetMessages)
#include "tst_headsetmessages.moc"
