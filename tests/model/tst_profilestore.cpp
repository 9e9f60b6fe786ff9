// SPDX-License-Identifier: GPL-3.0-or-later
// Saved profiles on real files: which names are refused (and then nothing is written), damaged
// files named with their line while the others still list, a resave that keeps what it does
// not know, two processes saving one profile at once, and the reports a profile sends.

#include "common/devicetestsupport.h"
#include "model/profilestore.h"
#include "settings/configfile.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <sys/stat.h>

// Exercises ProfileStore on real files in a fresh temporary directory for each test. profiles()
// points at a "profiles" folder inside it, which init does not create, so a refused save can be
// shown to leave the directory empty. The tests cover name rules, save and read round trips, the
// errors of damaged files, a resave that keeps foreign keys, two helper processes saving the same
// profile at once, rename and remove, stepping through names, and the default folder under
// XDG_CONFIG_HOME. File contents are checked through QFile, QSettings and ConfigFile rather than
// only through the store, and the last test decodes profile.messages() with the virtual headset.
Q_DECLARE_METATYPE(Profile)

namespace {

// Returns an empty array when the file cannot be opened. renameAndDelete uses it to check that
// Music's bytes survive a refused rename.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Truncates any earlier content. A failed QVERIFY here returns only from this helper, not from the
// test that called it.
void writeText(const QString &path, const QByteArray &text)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
}

// Only the switch and rotation vary; the levels and eight positions are fixed. The fractional
// -120.5 must come back exactly for roundTrip's equality to hold.
Profile::Surround surround(bool on, Profile::Rotation rotation)
{
    Profile::Surround s;
    s.on = on;
    s.rotation = rotation;
    s.levels = {-13, -4, 0, 4, -1, -2, -3, 2};
    s.positions = {QPointF(0, -120.5), QPointF(-80, -80), QPointF(-120, 0), QPointF(-80, 80),
                   QPointF(0, 0),      QPointF(80, 80),   QPointF(120, 0),  QPointF(80, -80)};
    return s;
}

// Breathing keeps the default colour; the other modes get 0xff, 0x88, 0x01, which decodes as
// 255,136,1. Single always gets speed 0, whatever speed is passed.
Profile::Lighting lighting(Profile::Lighting::Mode mode, int speed)
{
    Profile::Lighting l;
    l.mode = mode;
    if (mode != Profile::Lighting::Mode::Breathing) {
        l.red = 0xff;
        l.green = 0x88;
        l.blue = 0x01;
    }
    l.speed = mode == Profile::Lighting::Mode::Single ? 0 : speed;
    return l;
}

// Sets every part, an environment included; the gains reach both -12 and 12.
Profile fullProfile()
{
    Profile p;
    p.equalizer = HeadsetMessages::Gains {5, 4, 3, 2, 1, 0, -1, -2, -12, 12};
    p.environment = HeadsetMessages::Environment::Outdoor;
    p.surround = surround(true, Profile::Rotation::CounterClockwise);
    p.noiseCancelling = true;
    p.lighting = lighting(Profile::Lighting::Mode::SingleBreathing, 100);
    return p;
}

// Every file and folder in `dir`, hidden ones too.
QStringList entries(const QString &dir)
{
    return QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System
                               | QDir::NoDotAndDotDot);
}

} // namespace

class TestProfileStore : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void names_data();
    void names();
    void roundTrip_data();
    void roundTrip();
    void damagedFiles_data();
    void damagedFiles();
    void resaveKeepsWhatItDoesNotKnow();
    void twoProcessesSavingOneProfile();
    void renameAndDelete();
    void stepping_data();
    void stepping();
    void defaultFolderFollowsXdg();
    void applySendsEachPartOnce_data();
    void applySendsEachPartOnce();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString profiles() const { return m_dir->filePath(QStringLiteral("profiles")); }
};

void TestProfileStore::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

// The limit counts characters, not bytes: 64 two-byte characters make 128 bytes of UTF-8 and pass,
// 65 plain ones fail.
void TestProfileStore::names_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("valid");

    QTest::newRow("plain") << "Game" << true;
    QTest::newRow("blanks and signs") << "Music & Film (late)" << true;
    QTest::newRow("non-Latin") << QStringLiteral("音乐") << true;
    QTest::newRow("dot inside and at the end") << "v1.2." << true;
    QTest::newRow("64 characters") << QString(64, QLatin1Char('x')) << true;
    QTest::newRow("64 two-byte characters") << QString(64, QChar(0x00e9)) << true;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("65 characters") << QString(65, QLatin1Char('x')) << false;
    // 64 characters of four bytes each would not fit a file name.
    QString emoji;
    for (int i = 0; i < 64; ++i) {
        emoji += QString::fromUcs4(U"\U0001F3A7", 1);
    }
    QTest::newRow("64 four-byte characters") << emoji << false;
    QTest::newRow("slash") << "a/b" << false;
    QTest::newRow("up a folder") << "../config" << false;
    QTest::newRow("leading dot") << ".hidden" << false;
    QTest::newRow("dot dot") << ".." << false;
    QTest::newRow("tab") << "a\tb" << false;
    QTest::newRow("new line") << "a\nb" << false;
    // The explicit length of 3 keeps the embedded NUL, where a plain C string would stop at it.
    QTest::newRow("NUL") << QString::fromLatin1("a\0b", 3) << false;
    QTest::newRow("DEL") << "a\x7f" << false;
    QTest::newRow("C1 control") << QString(QChar(0x85)) << false;
    // A high surrogate with no low one after it.
    QTest::newRow("lone surrogate") << QString(QChar(0xd800)) << false;
}

void TestProfileStore::names()
{
    QFETCH(QString, name);
    QFETCH(bool, valid);

    const ProfileStore store(profiles());
    QString error;
    // The same fullProfile is saved under every name, so only the name decides the result.
    QCOMPARE(store.save(name, fullProfile(), error), valid);
    if (!valid) {
        QVERIFY(!error.isEmpty());
        // The save's error must be exactly what checkName reports for that name.
        QCOMPARE(error, ProfileStore::checkName(name));
        // Nothing written, not even the folder or a scratch file beside it.
        QVERIFY2(!QFileInfo::exists(profiles()), qPrintable(entries(profiles()).join(',')));
        QVERIFY(entries(m_dir->path()).isEmpty());
        Profile ignored;
        QVERIFY(!store.read(name, ignored, error));
        QVERIFY(!store.remove(name, error));
        return;
    }
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(store.names(), QStringList {name});
    // Exactly one file, the name plus ".ini", in the listing.
    QCOMPARE(entries(profiles()), QStringList {name + QStringLiteral(".ini")});
    Profile back;
    QVERIFY2(store.read(name, back, error), qPrintable(error));
    QVERIFY(back == fullProfile());
}

// Rows build on each other through p: the third keeps the second's changes before its own, and the
// fourth only drops lighting and noise cancelling from the third.
void TestProfileStore::roundTrip_data()
{
    QTest::addColumn<Profile>("profile");

    using Mode = Profile::Lighting::Mode;
    QTest::newRow("everything") << fullProfile();
    Profile p = fullProfile();
    p.lighting = lighting(Mode::Single, 0);
    p.surround = surround(false, Profile::Rotation::Off);
    QTest::newRow("single colour, surround off") << p;
    p.lighting = lighting(Mode::Breathing, 50);
    p.surround = surround(true, Profile::Rotation::Clockwise);
    p.noiseCancelling = false;
    QTest::newRow("breathing, noise cancelling off") << p;
    p.lighting.reset();
    p.noiseCancelling.reset();
    QTest::newRow("noise cancelling and lighting never set") << p;
    Profile curve;
    curve.equalizer = HeadsetMessages::Gains {-12, -12, -12, -12, -12, 12, 12, 12, 12, 12};
    QTest::newRow("a curve alone") << curve;
    Profile environment;
    environment.environment = HeadsetMessages::Environment::NoEffect;
    QTest::newRow("an environment alone") << environment;
}

void TestProfileStore::roundTrip()
{
    QFETCH(Profile, profile);

    const ProfileStore store(profiles());
    QString error;
    // Saved over a profile holding every part: the parts this one lacks go.
    QVERIFY2(store.save(QStringLiteral("p"), fullProfile(), error), qPrintable(error));
    QVERIFY2(store.save(QStringLiteral("p"), profile, error), qPrintable(error));
    Profile back;
    QVERIFY2(store.read(QStringLiteral("p"), back, error), qPrintable(error));
    QVERIFY(back == profile);
    // The parts that are equal must also produce the same messages.
    QCOMPARE(back.messages(), profile.messages());

    // The file is an ordinary INI file in config.ini's groups.
    if (profile.equalizer) {
        // The file is opened with plain QSettings, apart from the store, to read the 16 kHz band
        // under its usual key.
        QSettings plain(store.filePath(QStringLiteral("p")), QSettings::IniFormat);
        QCOMPARE(plain.value("Equalizer/slider16000Hz").toInt(), (*profile.equalizer)[9]);
    }
}

// line is the number the error must show as "line N:", or 0 when the error must not mention a line
// at all; says is a word the error must contain.
void TestProfileStore::damagedFiles_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("says");

    QTest::newRow("band not a number")
        << QByteArray("[Equalizer]\nslider32Hz=0\nslider64Hz=loud\n") << 3 << "slider64Hz";
    QTest::newRow("band out of range")
        << QByteArray("; mine\n[equalizer]\nSLIDER32HZ=13\n") << 3 << "slider32Hz";
    // The file has no bad line, only a missing key, so no line is named.
    QTest::newRow("band missing") << QByteArray("[Equalizer]\nslider32Hz=1\n") << 0 << "slider64Hz";
    QTest::newRow("line of nothing")
        << QByteArray("[Equalizer]\nslider32Hz=1\nthis is no key\n") << 3 << "line";
    QTest::newRow("unclosed group")
        << QByteArray("[Effect\ncurrentEffect=noEffect\n") << 1 << "group";
    QTest::newRow("unknown environment")
        << QByteArray("[Effect]\ncurrentEffect=TheaterEffect\n") << 2 << "TheaterEffect";
    QTest::newRow("surround switch 2")
        << QByteArray("[7.1SoundSurround]\nSoundSurroundSwitch=2\n") << 2 << "SoundSurroundSwitch";
    QTest::newRow("level below the stage")
        << QByteArray("[7.1SoundSurround]\nSoundSurroundSwitch=1\nchannleC=0\nchannleL=-14\n") << 4
        << "channleL";
    QTest::newRow("unknown lighting mode")
        << QByteArray("[Lighting]\nMode=disco\n") << 2 << "disco";
    QTest::newRow("colour not RRGGBB")
        << QByteArray("[Lighting]\nMode=single\nColour=red\n") << 3 << "Colour";
    QTest::newRow("breathing too fast")
        << QByteArray("[Lighting]\nMode=breath\nSpeed=49\n") << 3 << "Speed";
    QTest::newRow("noise cancelling yes")
        << QByteArray("[NoiseCancelling]\nEnabled=yes\n") << 2 << "Enabled";
    // An empty file and one with only the language both count as having no profile settings.
    QTest::newRow("empty file") << QByteArray() << 0 << "no settings";
    QTest::newRow("only the language")
        << QByteArray("[General]\nlanguage=EN\n") << 0 << "no settings";
}

void TestProfileStore::damagedFiles()
{
    QFETCH(QByteArray, text);
    QFETCH(int, line);
    QFETCH(QString, says);

    const ProfileStore store(profiles());
    QString error;
    QVERIFY(store.save(QStringLiteral("Good"), fullProfile(), error));
    // "Bad" is written beside "Good" without the store, into the folder that Good's save created.
    writeText(store.filePath(QStringLiteral("Bad")), text);

    Profile profile;
    QVERIFY(!store.read(QStringLiteral("Bad"), profile, error));
    QVERIFY2(error.contains(store.filePath(QStringLiteral("Bad"))), qPrintable(error));
    QVERIFY2(error.contains(says), qPrintable(error));
    if (line > 0) {
        QVERIFY2(error.contains(QStringLiteral("line %1:").arg(line)), qPrintable(error));
    } else {
        QVERIFY2(!error.contains(QStringLiteral("line")), qPrintable(error));
    }
    // The others still list and read.
    QCOMPARE(store.names(), (QStringList {"Bad", "Good"}));
    QVERIFY(store.read(QStringLiteral("Good"), profile, error));
    QVERIFY(profile == fullProfile());
}

void TestProfileStore::resaveKeepsWhatItDoesNotKnow()
{
    const ProfileStore store(profiles());
    // writeText does not create folders, so the profile folder is made here.
    QVERIFY(QDir().mkpath(profiles()));
    const QString path = store.filePath(QStringLiteral("Mine"));
    writeText(path,
              "[General]\nlanguage=french\n"
              "[Equalizer]\nslider32Hz=1\nslider64Hz=1\nslider125Hz=1\nslider250Hz=1\n"
              "slider500Hz=1\nslider1000Hz=1\nslider2000Hz=1\nslider4000Hz=1\nslider8000Hz=1\n"
              "SLIDER16000HZ=1\nmyNote=bright\n"
              "[EqualizerSetting1]\nslider32Hz=7\n"
              "[Lighting]\nMode=single\nColour=00ff00\nBrightness=80\n"
              "[Later]\nkey=value\n");
    Profile profile;
    // The profile holds only a curve and noise cancelling, so every other part of the file is
    // foreign to it.
    profile.equalizer = HeadsetMessages::Gains {2, 2, 2, 2, 2, 2, 2, 2, 2, -2};
    profile.noiseCancelling = false;
    QString error;
    QVERIFY2(store.save(QStringLiteral("Mine"), profile, error), qPrintable(error));

    // The unique_ptr takes the QSettings returned by ConfigFile::open.
    const std::unique_ptr<QSettings> saved(ConfigFile::open(path));
    // QSettings reads keys of the INI [General] group as top-level keys, hence "language" with no
    // group.
    QCOMPARE(saved->value("language").toString(), QStringLiteral("french"));
    QCOMPARE(saved->value("Equalizer/myNote").toString(), QStringLiteral("bright"));
    QCOMPARE(saved->value("EqualizerSetting1/slider32Hz").toInt(), 7);
    QCOMPARE(saved->value("Later/key").toString(), QStringLiteral("value"));
    // Brightness is not a key the profile writes, so it stays even though the rest of Lighting is
    // removed.
    QCOMPARE(saved->value("Lighting/Brightness").toInt(), 80);
    // The band written in other letter case is overwritten, not doubled.
    QCOMPARE(saved->value("Equalizer/SLIDER16000HZ").toInt(), -2);
    QVERIFY(!saved->contains("Equalizer/slider16000Hz"));
    // The lighting this profile does not hold is gone, so it is not sent.
    QVERIFY(!saved->contains("Lighting/Mode"));
    QVERIFY(!saved->contains("Lighting/Colour"));
    Profile back;
    QVERIFY2(store.read(QStringLiteral("Mine"), back, error), qPrintable(error));
    QVERIFY(back == profile);
}

// HC_PROFILESAVER must name the helper program. Each instance saves "Shared" 150 times: one with
// gain 3, the other with gain -6.
void TestProfileStore::twoProcessesSavingOneProfile()
{
    const ProfileStore store(profiles());
    const QString saver = qEnvironmentVariable("HC_PROFILESAVER");
    QVERIFY(QFileInfo(saver).isExecutable());
    const int rounds = 150;
    QProcess first;
    QProcess second;
    first.start(
        saver,
        {profiles(), QStringLiteral("Shared"), QStringLiteral("3"), QString::number(rounds)});
    second.start(
        saver,
        {profiles(), QStringLiteral("Shared"), QStringLiteral("-6"), QString::number(rounds)});
    QVERIFY(first.waitForStarted());
    QVERIFY(second.waitForStarted());

    // While they save, every read finds one whole profile of the two.
    int reads = 0;
    // Reads for as long as either helper runs. The 5 ms waits at the end of the loop only pace it.
    while (first.state() != QProcess::NotRunning || second.state() != QProcess::NotRunning) {
        Profile profile;
        QString error;
        if (store.read(QStringLiteral("Shared"), profile, error)) {
            ++reads;
            // A whole save from one helper is consistent: band 0 and band 9 match, noise
            // cancelling is on only for gain 3, and the last position is (gain × 10.5, −gain ×
            // 3.25), so (31.5, -9.75) for 3 and (-63, 19.5) for -6.
            const int gain = (*profile.equalizer)[0];
            QVERIFY2(gain == 3 || gain == -6, qPrintable(QString::number(gain)));
            QCOMPARE((*profile.equalizer)[9], gain);
            QCOMPARE(*profile.noiseCancelling, gain == 3);
            QCOMPARE(profile.surround->positions.last(), QPointF(gain * 10.5, -gain * 3.25));
        } else {
            // The only failure allowed is the file not being there yet, never a half-written one.
            QVERIFY2(error.contains(QStringLiteral("no profile")), qPrintable(error));
        }
        first.waitForFinished(5);
        second.waitForFinished(5);
    }
    QVERIFY2(first.exitCode() == 0, first.readAllStandardError().constData());
    QVERIFY2(second.exitCode() == 0, second.readAllStandardError().constData());
    qInfo() << reads << "reads while the two saved";
    // One file, nothing left beside it.
    QCOMPARE(entries(profiles()), QStringList {QStringLiteral("Shared.ini")});
    Profile last;
    QString error;
    QVERIFY2(store.read(QStringLiteral("Shared"), last, error), qPrintable(error));
}

void TestProfileStore::renameAndDelete()
{
    const ProfileStore store(profiles());
    QString error;
    Profile other = fullProfile();
    other.noiseCancelling = false;
    QVERIFY(store.save(QStringLiteral("Game"), fullProfile(), error));
    QVERIFY(store.save(QStringLiteral("Music"), other, error));
    const QByteArray musicText = readAll(store.filePath(QStringLiteral("Music")));

    // Onto a taken name: refused, both kept.
    QVERIFY(!store.rename(QStringLiteral("Game"), QStringLiteral("Music"), error));
    QVERIFY2(error.contains(QStringLiteral("Music")), qPrintable(error));
    QCOMPARE(readAll(store.filePath(QStringLiteral("Music"))), musicText);
    QCOMPARE(store.names(), (QStringList {"Game", "Music"}));

    QVERIFY(!store.rename(QStringLiteral("Game"), QStringLiteral(".x"), error));
    QVERIFY(!store.rename(QStringLiteral("Nothing"), QStringLiteral("Else"), error));
    // A missing source is reported by its file path.
    QVERIFY2(error.contains(store.filePath(QStringLiteral("Nothing"))), qPrintable(error));

    // A rename that changes only letter case is allowed. The listing then puts "game" before
    // "Music", so it does not sort by raw code point, where "M" comes before "g".
    QVERIFY2(store.rename(QStringLiteral("Game"), QStringLiteral("game"), error),
             qPrintable(error));
    QCOMPARE(store.names(), (QStringList {"game", "Music"}));
    Profile back;
    QVERIFY(store.read(QStringLiteral("game"), back, error));
    QVERIFY(back == fullProfile());

    QVERIFY(store.remove(QStringLiteral("game"), error));
    QCOMPARE(store.names(), QStringList {"Music"});
    // Removing a name twice fails the second time with "no profile".
    QVERIFY(!store.remove(QStringLiteral("game"), error));
    QVERIFY2(error.contains(QStringLiteral("no profile")), qPrintable(error));
}

// Steps wrap round at both ends. With no current name, step 1 gives the first and -1 the last. A
// current name not in the list ("b2") gives the first for step 1, one name steps to itself, and no
// names give an empty string.
void TestProfileStore::stepping_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("current");
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("expected");

    const QStringList three {"a", "B", "c"};
    QTest::newRow("next") << three << "a" << 1 << "B";
    QTest::newRow("next round the end") << three << "c" << 1 << "a";
    QTest::newRow("previous round the start") << three << "a" << -1 << "c";
    QTest::newRow("next without a current one") << three << "" << 1 << "a";
    QTest::newRow("previous without a current one") << three << "" << -1 << "c";
    QTest::newRow("current one deleted") << three << "b2" << 1 << "a";
    QTest::newRow("only one") << QStringList {"x"} << "x" << 1 << "x";
    QTest::newRow("none") << QStringList {} << "" << 1 << "";
}

void TestProfileStore::stepping()
{
    QFETCH(QStringList, names);
    QFETCH(QString, current);
    QFETCH(int, step);
    QFETCH(QString, expected);

    // The order steps go in is the order the folder lists.
    const ProfileStore store(profiles());
    QString error;
    for (const QString &name : names) {
        QVERIFY(store.save(name, fullProfile(), error));
    }
    // "a", "B", "c" come back in that order, which sorting by letter case would not give.
    QCOMPARE(store.names(), names);
    QCOMPARE(ProfileStore::step(store.names(), current, step), expected);
}

void TestProfileStore::defaultFolderFollowsXdg()
{
    // The variable is restored before the QCOMPARE, so a failed comparison cannot leave it
    // pointing at the temporary folder.
    const QByteArray old = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", m_dir->path().toUtf8());
    const QString folder = ProfileStore::defaultDirectory();
    qputenv("XDG_CONFIG_HOME", old);
    QCOMPARE(folder, m_dir->filePath(QStringLiteral("headset-companion/profiles")));
}

void TestProfileStore::applySendsEachPartOnce_data()
{
    QTest::addColumn<Profile>("profile");
    QTest::addColumn<QStringList>("heard");

    // fullProfile's own gains. Its Outdoor environment does not replace them, so this curve is
    // what the headset hears.
    const QString curve = QStringLiteral("EQ 32Hz +5dB 64Hz +4dB 125Hz +3dB 250Hz +2dB 500Hz +1dB "
                                         "1kHz 0dB 2kHz -1dB 4kHz -2dB 8kHz -12dB 16kHz +12dB");
    // Matched by prefix, because the band block lines carry more text after their colon. Speed 100
    // in single-breathing mode is expected to decode as P=195.
    QTest::newRow("everything")
        << fullProfile()
        << QStringList {"EQ bands 1-5:", "EQ bands 6-10:", curve,
                        "surround on",   "ENC on",         "LED breath-single P=195 255,136,1"};
    Profile p = fullProfile();
    p.surround = surround(false, Profile::Rotation::Off);
    p.noiseCancelling = false;
    p.lighting = lighting(Profile::Lighting::Mode::Breathing, 255);
    QTest::newRow("off, off, breathing")
        << p << QStringList {"EQ bands 1-5:", "EQ bands 6-10:", curve,
                             "surround off",  "ENC off",        "LED breath P=50"};
    // No curve means no band blocks and no curve report; with noise cancelling unset too, only
    // surround and lighting are sent.
    p.lighting = lighting(Profile::Lighting::Mode::Single, 0);
    p.noiseCancelling.reset();
    p.equalizer.reset();
    QTest::newRow("no curve, no noise cancelling")
        << p << QStringList {"surround off", "LED single 255,136,1"};
}

void TestProfileStore::applySendsEachPartOnce()
{
    QFETCH(Profile, profile);
    QFETCH(QStringList, heard);

    // Each message goes straight to slotParseMessageData, with no controller or worker, so the
    // reports are read right after the loop without waiting.
    TestSupport::resetDeviceLink();
    VirtualHeadset::attach();
    for (const QByteArray &message : profile.messages()) {
        CMainControl::getInstance()->slotParseMessageData(message);
    }
    QStringList words;
    for (const VirtualHeadset::Report &report : VirtualHeadset::reports()) {
        // The headset must accept every message; the report's raw line is printed when it does
        // not.
        QVERIFY2(report.accepted, report.line.c_str());
        words << QString::fromStdString(report.words);
    }
    QCOMPARE(words.size(), heard.size());
    for (int i = 0; i < heard.size(); ++i) {
        QVERIFY2(words.at(i).startsWith(heard.at(i)), qPrintable(words.at(i)));
    }
    // Reset again, so this test's reports are gone before the next test.
    TestSupport::resetDeviceLink();
}

QTEST_GUILESS_MAIN(TestProfileStore)
#include "tst_profilestore.moc"
