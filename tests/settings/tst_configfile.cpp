// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file layer: the INI text stays QSettings' own, names match without regard
// to letter case, config.ini goes where it can be written, a save that cannot be written
// says so and keeps the old file, and garbage loads as nothing.

#include "common/filesizelimit.h"
#include "settings/configfile.h"
#include "settings/configsave.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPolygonF>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <climits>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <grp.h>
#include <memory>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Checks the settings layer that opens, reads and saves the program's INI file through QSettings,
// each case in a fresh temporary folder under a fake home directory. Small helpers write and read
// raw bytes, copy a file to a new name so QSettings parses it from disk instead of its per-path
// cache, switch a root process to an ordinary user, and run a save in a forked child so a kill or
// a file-size limit cannot end the test process. The save cases use a step hook: the parent sets a
// step name and errno in globals, the child installs stopAtStep, and the parent then opens the
// file so any rollback runs before the bytes and folder listing are checked. Many cases chown,
// chmod or change IDs, so they expect root; one skips itself without it.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    // A missing or unreadable file gives an empty array, the same as an empty file; callers
    // compare against expected bytes, so either shows up as a mismatch.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Truncates and replaces the whole content; true only when the open succeeded and every byte was
// written, so a short write fails the QVERIFY around the call.
bool writeText(const QString &path, const QByteArray &text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text) == text.size();
}

// QSettings keeps one parsed copy per path for the whole process; a copy under a new name
// is parsed from disk.
QString freshCopy(const QString &path)
{
    // Counts copies across the whole run, so each call yields a name QSettings has never parsed,
    // e.g. config.ini.copy1 then config.ini.copy2, even for the same source within one test.
    static int counter = 0;
    const QString copy = path + QStringLiteral(".copy%1").arg(++counter);
    // QFile::copy does not overwrite, so a file already under this name would make the copy fail.
    QFile::remove(copy);
    return QFile::copy(path, copy) ? copy : QString();
}

// Used as both the user ID and the group ID the tests switch to and chown to; saveKeepsTheGroup
// relies on the group of this number being the user's own.
const uid_t OrdinaryUid = 65534;

// Root writes into any directory, so a read-only program directory is only read-only to
// an ordinary user: while this lives, the process is one (the saved user ID keeps the way
// back to root).
class AsOrdinaryUser
{
public:
    // Only a root process switches; for any other user the object does nothing and the scope runs
    // as the current user.
    AsOrdinaryUser()
    {
        if (geteuid() == 0) {
            // Group first: once the user ID is no longer root, setresgid would be refused. Real
            // and effective IDs change while the saved ID stays 0, so permission checks see the
            // ordinary user; m_switched is true only if both calls succeeded.
            m_switched = setresgid(OrdinaryUid, OrdinaryUid, 0) == 0
                && setresuid(OrdinaryUid, OrdinaryUid, 0) == 0;
        }
    }
    // User ID first, regaining root through the saved ID; only with root back may the group ID
    // return to 0.
    ~AsOrdinaryUser()
    {
        if (m_switched) {
            if (setresuid(0, 0, 0) != 0 || setresgid(0, 0, 0) != 0) {
                // Later cases chown and chmod as root, so the process stops instead of carrying on
                // unprivileged.
                qFatal("cannot become root again");
            }
        }
    }
    // Not copyable: each switch is undone once, by the object that made it.
    AsOrdinaryUser(const AsOrdinaryUser &) = delete;
    AsOrdinaryUser &operator=(const AsOrdinaryUser &) = delete;

private:
    bool m_switched = false;
};

// Everything the program keeps in the file, with the kinds of values it writes.
QVariantMap programSettings()
{
    QVariantMap values;
    values.insert(QStringLiteral("language"), QStringLiteral("Janpan"));
    // Ten bands in each of three groups give 30 slider keys, from slider32Hz to slider16000Hz.
    const char *const bands[10]
        = {"32", "64", "125", "250", "500", "1000", "2000", "4000", "8000", "16000"};
    const char *const groups[3] = {"Equalizer", "EqualizerSetting1", "EqualizerSetting2"};
    for (int g = 0; g < 3; ++g) {
        for (int b = 0; b < 10; ++b) {
            // Levels stay within -12..12 because the modulo yields 0..24: g=0,b=0 gives -12;
            // g=1,b=3 gives (15+3)%25-12 = 6.
            values.insert(QStringLiteral("%1/slider%2Hz")
                              .arg(QLatin1String(groups[g]), QLatin1String(bands[b])),
                          (b * 5 + g * 3) % 25 - 12);
        }
    }
    values.insert(QStringLiteral("Effect/currentEffect"), QStringLiteral("outdoorEffect"));
    values.insert(QStringLiteral("7.1SoundSurround/SoundSurroundSwitch"), 1);
    // Eight channels, each with a position string and a channle level.
    const char *const channels[8] = {"C", "L", "LS", "LB", "W", "RB", "RS", "R"};
    for (int c = 0; c < 8; ++c) {
        // QString::arg prints 100 for c=0 and 107.125 for c=1, so values read "106.024, 100" and
        // "106.024, 107.125": text holding a comma and a space, which the INI text has to keep as
        // one string.
        values.insert(QStringLiteral("7.1SoundSurround/%1").arg(QLatin1String(channels[c])),
                      QStringLiteral("106.024, %1").arg(100 + c * 7.125));
        // Levels c-13 run from -13 for C to -6 for R.
        values.insert(QStringLiteral("7.1SoundSurround/channle%1").arg(QLatin1String(channels[c])),
                      c - 13);
    }
    // 49 keys in all: language, 30 sliders, currentEffect, the switch and 16 surround entries;
    // sameTextAsQtIni checks that exactly this many come back.
    return values;
}

// Runs `body` in a child process and returns its wait status: for what may kill the
// process it runs in (a file-size limit, a kill in the middle of a save).
template<typename Body> int inChild(Body body)
{
    // The child gets a copy of the parent's memory, including stopStep and stopErrno set just
    // before the call; whatever body changes in limits, signal handling, IDs or the step hook ends
    // with the child.
    const pid_t child = ::fork();
    // _exit skips atexit handlers and destructors, so the child neither runs the test framework's
    // shutdown nor flushes the parent's buffered output a second time; body's return value becomes
    // the exit code.
    if (child == 0) {
        ::_exit(body());
    }
    int status = 0;
    // Retried while a signal interrupts the wait, so the status returned belongs to the child's
    // actual end.
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) { }
    return status;
}

QStringList folderEntries(const QString &dir)
{
    // Hidden names included and the list sorted, so any leftover, dot-named or not, changes the
    // list and comparisons see a stable order.
    QStringList entries
        = QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    entries.sort();
    return entries;
}

// The save step a test stops at, and how: killed there, or that call failing with an errno.
const char *stopStep = nullptr;
// 0 means the named step is killed; any other value is the errno that step is meant to fail with.
int stopErrno = 0;
// Exit code of a child killed at a step, distinct from the 0, 1 and 2 the child bodies return.
constexpr int KilledAtStep = 86;

// Installed as the save's step hook, in children only: called with each step's name, it returns 0
// to let the step go ahead, exits the child with KilledAtStep to stand for a kill, or returns
// stopErrno.
int stopAtStep(const char *step)
{
    // Compares text, so step names in the test data need only match the hook's spelling; with
    // stopStep null nothing ever stops.
    if (stopStep && std::strcmp(step, stopStep) == 0) {
        if (stopErrno == 0) {
            ::_exit(KilledAtStep);
        }
        return stopErrno;
    }
    return 0;
}

} // namespace

// QtTest runs initTestCase once, then init before each test function and each of its data rows,
// then cleanupTestCase; each _data slot fills the rows its namesake reads with QFETCH.
class tst_ConfigFile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void sameTextAsQtIni_data();
    void sameTextAsQtIni();
    void lettercase_data();
    void lettercase();
    void surroundWrittenAndRead();
    void savingKeepsTheFilesSpelling();
    void location_data();
    void location();
    void rootCreatesNothingBesideAnInstalledProgram();
    void unwritableFileIsReadAndSavingGoesToTheUser();
    void saveKeepsLinks_data();
    void saveKeepsLinks();
    void saveKeepsModeAndFollowsUmask_data();
    void saveKeepsModeAndFollowsUmask();
    void saveClearsWhatAKilledSaveLeft();
    void unreadableFilesAreRefused_data();
    void unreadableFilesAreRefused();
    void readingNeedsNoTemporaryDirectory();
    void byteOrderMarkIsSkipped();
    void groupsDifferingInLetterCaseAreOne();
    void perUserSaveCreatesFolder();
    void failedSave_data();
    void failedSave();
    void garbage_data();
    void garbage();
    void binaryValuesAreNotRead_data();
    void binaryValuesAreNotRead();
    void hostileFilesLoadAndSave_data();
    void hostileFilesLoadAndSave();
    void largeFilesCostTheirLength_data();
    void largeFilesCostTheirLength();
    void saveStoppedAtAnyStep_data();
    void saveStoppedAtAnyStep();
    void readOnlyFolderSavesInPlaceAndNowhereElse();
    void readOnlyFolderSaveStoppedAtAnyStep_data();
    void readOnlyFolderSaveStoppedAtAnyStep();
    void fileSizeLimit_data();
    void fileSizeLimit();
    void targetTheUserMayNotWriteIsRefused_data();
    void targetTheUserMayNotWriteIsRefused();
    void saveKeepsTheGroup_data();
    void saveKeepsTheGroup();
    void numbersAreNeverWrapped_data();
    void numbersAreNeverWrapped();

private:
    // Fake home for the whole run: HOME points here, so per-user config and cache paths land
    // inside it and vanish with it.
    QTemporaryDir m_home;
    // One folder per test row; init replaces it, which deletes the previous one.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void tst_ConfigFile::initTestCase()
{
    QVERIFY(m_home.isValid());
    // The per-user location must never be the real one of whoever runs the tests.
    qputenv("HOME", QFile::encodeName(m_home.path()));
    // Test mode moves QStandardPaths' writable locations into test folders; with HOME set above,
    // the check confirms the per-user config location lies inside the fake home.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
                .startsWith(m_home.path()));
}

void tst_ConfigFile::cleanupTestCase()
{
    // Drops the program-directory override so nothing after this class sees a fake directory.
    ConfigFile::setApplicationDirForTesting(QString());
}

void tst_ConfigFile::init()
{
    // Every row starts from an empty folder, so files, links and permission changes from the
    // previous row cannot leak into it.
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
}

void tst_ConfigFile::sameTextAsQtIni_data()
{
    QTest::addColumn<QVariantMap>("values");

    QTest::newRow("everything the program keeps") << programSettings();
    // Values whose INI text needs QSettings' quoting or escaping, so any difference in escaping
    // shows in the byte comparison.
    QVariantMap odd;
    odd.insert(QStringLiteral("General/x"), QStringLiteral("a group called General"));
    odd.insert(QStringLiteral("text/spaces"), QStringLiteral("  padded  "));
    odd.insert(QStringLiteral("text/signs"), QStringLiteral("a=b; c\"d\\e"));
    odd.insert(QStringLiteral("text/chinese"), QString::fromUtf8("中文"));
    // Begins with @ like QSettings' typed values, so it must be written in a form that reads back
    // as plain text.
    odd.insert(QStringLiteral("text/at"), QStringLiteral("@ByteArray(not really)"));
    odd.insert(QStringLiteral("text/empty"), QString());
    // The second item contains the list separator itself and must still come back as one item.
    odd.insert(QStringLiteral("text/list"), QStringList {"a", "b, c"});
    // A space and a percent sign in a key, both of which the INI text must encode.
    odd.insert(QStringLiteral("key with space/and%percent"), 7);
    odd.insert(QStringLiteral("numbers/double"), 0.1);
    odd.insert(QStringLiteral("numbers/bool"), true);
    odd.insert(QStringLiteral("numbers/point"), QPoint(3, -4));
    QTest::newRow("text QSettings has to quote or escape") << odd;
}

void tst_ConfigFile::sameTextAsQtIni()
{
    QFETCH(QVariantMap, values);

    // Two files from the same values in the same order: one through ConfigFile, one through plain
    // QSettings.
    const QString ours = m_dir->filePath(QStringLiteral("ours.ini"));
    const QString qts = m_dir->filePath(QStringLiteral("qts.ini"));
    {
        // The block ends both objects before the bytes are compared; commit is ConfigFile's save
        // with its error text, while the plain object is flushed by sync.
        const std::unique_ptr<QSettings> settings(ConfigFile::open(ours));
        QSettings plain(qts, QSettings::IniFormat);
        for (auto it = values.cbegin(); it != values.cend(); ++it) {
            settings->setValue(it.key(), it.value());
            plain.setValue(it.key(), it.value());
        }
        QString error;
        QVERIFY2(ConfigFile::commit(settings.get(), &error), qPrintable(error));
        plain.sync();
        QCOMPARE(plain.status(), QSettings::NoError);
    }
    // Byte for byte: ConfigFile must write exactly what QSettings writes, down to escaping and key
    // order.
    QCOMPARE(readAll(ours), readAll(qts));

    // Each reads the other's file exactly as its own.
    const QSettings plainReadsOurs(freshCopy(ours), QSettings::IniFormat);
    // Fresh copies, because both original paths sit in QSettings' per-process cache from the
    // writes above, which would hand back values without parsing the text.
    const std::unique_ptr<QSettings> oursReadsPlain(ConfigFile::open(freshCopy(qts)));
    // Same keys in the same order from both readers; with the size check this rules out lost and
    // invented keys.
    QCOMPARE(oursReadsPlain->allKeys(), plainReadsOurs.allKeys());
    QCOMPARE(oursReadsPlain->allKeys().size(), values.size());
    for (const QString &key : plainReadsOurs.allKeys()) {
        QCOMPARE(oursReadsPlain->value(key), plainReadsOurs.value(key));
        // Compared as text against the original values as well, so a value that round-trips to a
        // different string fails.
        QCOMPARE(oursReadsPlain->value(key).toString(), values.value(key).toString());
    }
}

void tst_ConfigFile::lettercase_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("group"); // empty: top level
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");

    // Both directions of case folding: the file may spell the group with either a capital or a
    // small S.
    QTest::newRow("surround read as 7.1Soundsurround")
        << QByteArray("[7.1SoundSurround]\nC=\"1, 2\"\n") << "7.1Soundsurround"
        << "C"
        << "1, 2";
    QTest::newRow("surround read as 7.1SoundSurround")
        << QByteArray("[7.1Soundsurround]\nchannleC=-3\n") << "7.1SoundSurround"
        << "channleC"
        << "-3";
    // CRLF endings, top-level keys under [General], and a group and key wholly in capitals looked
    // up in mixed case.
    QTest::newRow("Windows file, other case, CRLF")
        << QByteArray("[General]\r\nlanguage=EN\r\n\r\n[EQUALIZER]\r\nSLIDER32HZ=5\r\n")
        << "Equalizer"
        << "slider32Hz"
        << "5";
    // LANGUAGE under [General] answers a top-level lookup of language.
    QTest::newRow("top-level key")
        << QByteArray("[General]\nLANGUAGE=KR\n") << QString() << "language"
        << "KR";
    // The group travels inside the key as Effect/currentEffect and still matches [effect] and
    // CURRENTEFFECT.
    QTest::newRow("path in the key")
        << QByteArray("[effect]\nCURRENTEFFECT=bathRoom\n") << QString() << "Effect/currentEffect"
        << "bathRoom";
    // Both spellings exist with different values; asking exactly for effect/currenteffect returns
    // b, so an exact match wins over a case-insensitive one.
    QTest::newRow("exact spelling first")
        << QByteArray("[Effect]\ncurrentEffect=a\n[effect]\ncurrenteffect=b\n") << "effect"
        << "currenteffect"
        << "b";
    // A case-insensitive group match invents no key: slider32Hz is absent, so the default comes
    // back.
    QTest::newRow("missing key: the default")
        << QByteArray("[Equalizer]\nslider64Hz=5\n") << "EQUALIZER"
        << "slider32Hz"
        << "default";
    QTest::newRow("missing group: the default")
        << QByteArray("[Equalizer]\nslider32Hz=5\n") << "EqualizerSetting1"
        << "slider32Hz"
        << "default";
}

void tst_ConfigFile::lettercase()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, group);
    QFETCH(QString, key);
    QFETCH(QString, expected);

    const QString path = m_dir->filePath(QStringLiteral("case.ini"));
    QVERIFY(writeText(path, file));
    const std::unique_ptr<QSettings> settings(ConfigFile::open(path));
    // An empty group column means no beginGroup, so the key is looked up at top level or as a
    // path.
    if (!group.isEmpty()) {
        ConfigFile::beginGroup(settings.get(), group);
    }
    // "default" appears in no file, so missing rows can tell the fallback from a found value.
    QCOMPARE(ConfigFile::value(settings.get(), key, QStringLiteral("default")).toString(),
             expected);
    if (!group.isEmpty()) {
        settings->endGroup();
    }
    // ConfigFile::beginGroup must push exactly one level, whatever spelling it resolved to, or the
    // matching endGroup would leave the object inside a group.
    QCOMPARE(settings->group(), QString());
}

void tst_ConfigFile::surroundWrittenAndRead()
{
    // The surround page writes its group under one spelling and reads it under another.
    const QString path = m_dir->filePath(QStringLiteral("config.ini"));
    {
        const std::unique_ptr<QSettings> settings(ConfigFile::open(path));
        // The group comes from ConfigFile::beginGroup while the keys go through plain setValue, so
        // the group's spelling is the only case-folded part.
        ConfigFile::beginGroup(settings.get(), QStringLiteral("7.1SoundSurround"));
        settings->setValue(QStringLiteral("SoundSurroundSwitch"), 1);
        settings->setValue(QStringLiteral("L"), QStringLiteral("106.024, 106.108"));
        settings->setValue(QStringLiteral("channleL"), -5);
        settings->endGroup();
        // commit returns false on a failed save; nothing else here reports it.
        QVERIFY(ConfigFile::commit(settings.get()));
    }
    // Read back by a new object on the same file, and from a copy parsed afresh.
    for (const QString &file : {path, freshCopy(path)}) {
        const std::unique_ptr<QSettings> settings(ConfigFile::open(file));
        ConfigFile::beginGroup(settings.get(), QStringLiteral("7.1Soundsurround"));
        QCOMPARE(
            ConfigFile::value(settings.get(), QStringLiteral("SoundSurroundSwitch"), 0).toBool(),
            true);
        QCOMPARE(ConfigFile::value(settings.get(), QStringLiteral("L"), QStringLiteral("0, 0"))
                     .toString(),
                 QStringLiteral("106.024, 106.108"));
        QCOMPARE(ConfigFile::value(settings.get(), QStringLiteral("channleL"), 0).toInt(), -5);
        settings->endGroup();
    }
    // One group, in the writer's spelling: reading under another spelling created nothing.
    QCOMPARE(QSettings(freshCopy(path), QSettings::IniFormat).childGroups(),
             QStringList {"7.1SoundSurround"});
}

void tst_ConfigFile::savingKeepsTheFilesSpelling()
{
    // A file from Windows spells the names its own way; saving over it updates those
    // entries instead of adding a second group beside them.
    const QString path = m_dir->filePath(QStringLiteral("config.ini"));
    // Group and key spellings here differ in case from what the program asks for below.
    QVERIFY(writeText(path, "[7.1SOUNDSURROUND]\r\nchannlec=2\r\n[equalizer]\r\nSlider32hz=4\r\n"));
    {
        const std::unique_ptr<QSettings> settings(ConfigFile::open(path));
        ConfigFile::beginGroup(settings.get(), QStringLiteral("7.1SoundSurround"));
        // ConfigFile::setValue, not QSettings::setValue: it finds channlec under 7.1SOUNDSURROUND
        // and overwrites that entry.
        ConfigFile::setValue(settings.get(), QStringLiteral("channleC"), -7);
        settings->endGroup();
        ConfigFile::beginGroup(settings.get(), QStringLiteral("Equalizer"));
        ConfigFile::setValue(settings.get(), QStringLiteral("slider32Hz"), 9);
        // A key the file lacks is added under the file's group spelling, equalizer, but keeps the
        // caller's key spelling, slider64Hz.
        ConfigFile::setValue(settings.get(), QStringLiteral("slider64Hz"), 1);
        settings->endGroup();
        QVERIFY(ConfigFile::commit(settings.get()));
    }
    const QSettings plain(freshCopy(path), QSettings::IniFormat);
    // Exactly three keys, so neither a second group nor a second key spelling appeared beside the
    // old ones.
    QCOMPARE(plain.allKeys(),
             (QStringList {"7.1SOUNDSURROUND/channlec", "equalizer/Slider32hz",
                           "equalizer/slider64Hz"}));
    QCOMPARE(plain.value(QStringLiteral("7.1SOUNDSURROUND/channlec")).toInt(), -7);
    QCOMPARE(plain.value(QStringLiteral("equalizer/Slider32hz")).toInt(), 9);
}

void tst_ConfigFile::location_data()
{
    QTest::addColumn<QString>("programDir"); // how the program's directory is
    QTest::addColumn<QString>("config"); // none, writable, read-only
    // True: config.ini beside the program; false: the per-user file.
    QTest::addColumn<bool>("beside");

    // A directory the user owns takes config.ini beside the program whether or not the file exists
    // yet.
    QTest::newRow("own directory, no config.ini") << "own"
                                                  << "none" << true;
    QTest::newRow("own directory, writable config.ini") << "own"
                                                        << "writable" << true;
    // Writable by everyone but owned by root: not used, though the user could create the file
    // there.
    QTest::newRow("someone else's directory open to all, no config.ini") << "open to all"
                                                                         << "none" << false;
    // The directory refuses new files, yet an existing config.ini the user may write is still used
    // where it is.
    QTest::newRow("read-only directory, config.ini the user may write") << "read-only"
                                                                        << "writable" << true;
    // Root's file that the user may only read sends saving to the per-user file, in a read-only
    // directory or, in the row after, the user's own.
    QTest::newRow("read-only directory, config.ini left by root") << "read-only"
                                                                  << "read-only" << false;
    QTest::newRow("own directory, config.ini left by root") << "own"
                                                            << "read-only" << false;
    QTest::newRow("read-only program directory") << "read-only"
                                                 << "none" << false;
    // No directory at all: per-user.
    QTest::newRow("program directory gone") << "missing"
                                            << "none" << false;
    // A share/headset-companion folder beside bin marks an installed layout; the directory is the
    // user's own here, yet the per-user file is chosen.
    QTest::newRow("installed beside share/headset-companion") << "installed"
                                                              << "none" << false;
}

void tst_ConfigFile::location()
{
    QFETCH(QString, programDir);
    QFETCH(QString, config);
    QFETCH(bool, beside);

    // Reachable for an ordinary user, as an installed program's directory is.
    QVERIFY(QFile::setPermissions(m_dir->path(),
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                      | QFileDevice::ExeOwner | QFileDevice::ReadOther
                                      | QFileDevice::ExeOther));
    const QString dir = m_dir->filePath(QStringLiteral("bin"));
    const QString file = dir + QStringLiteral("/config.ini");
    // The missing row creates nothing, so the program directory does not exist.
    if (programDir != QLatin1String("missing")) {
        QVERIFY(QDir().mkpath(dir));
        if (programDir == QLatin1String("installed")) {
            QVERIFY(QDir().mkpath(m_dir->filePath(QStringLiteral("share/headset-companion"))));
        }
        if (config != QLatin1String("none")) {
            QVERIFY(writeText(file, "[General]\nlanguage=EN\n"));
            // Writable gives 0606, so the ordinary user may write through the other bits;
            // read-only gives 0604. Either way root owns the file.
            QVERIFY(QFile::setPermissions(file,
                                          config == QLatin1String("writable")
                                              ? QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                  | QFileDevice::ReadOther | QFileDevice::WriteOther
                                              : QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                  | QFileDevice::ReadOther));
        }
        if (programDir == QLatin1String("open to all")) {
            // 0707: anyone may create files in it, though root owns it.
            QVERIFY(QFile::setPermissions(dir,
                                          QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                              | QFileDevice::ExeOwner | QFileDevice::ReadOther
                                              | QFileDevice::WriteOther | QFileDevice::ExeOther));
        } else if (programDir == QLatin1String("read-only")) {
            // 0505: no one but root may create files in it.
            QVERIFY(QFile::setPermissions(dir,
                                          QFileDevice::ReadOwner | QFileDevice::ExeOwner
                                              | QFileDevice::ReadOther | QFileDevice::ExeOther));
        } else {
            // The user's own, as an unpacked copy in the home directory is.
            QVERIFY(QFile::setPermissions(
                dir, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
            // The directory, already 0700, becomes the ordinary user's entirely.
            QCOMPARE(::chown(QFile::encodeName(dir).constData(), OrdinaryUid, OrdinaryUid), 0);
        }
    }
    // ConfigFile treats dir as the program's directory until the reset below.
    ConfigFile::setApplicationDirForTesting(dir);

    QString path;
    {
        // defaultPath is decided as the ordinary user, so write access is judged for that user and
        // not for root; the scope restores root before the checks.
        AsOrdinaryUser user;
        path = ConfigFile::defaultPath();
    }
    ConfigFile::setApplicationDirForTesting(QString());
    // Puts owner write back after the read-only rows took it away; the result is not checked, as
    // the missing row has no directory.
    QFile::setPermissions(dir,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    // The per-user answer: the fake home's config location plus headset-companion/config.ini.
    const QString userPath = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/headset-companion/config.ini");
    QCOMPARE(path, beside ? file : userPath);
}

void tst_ConfigFile::rootCreatesNothingBesideAnInstalledProgram()
{
    // Root owns /usr/bin: only the layout tells an installed copy from a portable one.
    const QString dir = m_dir->filePath(QStringLiteral("usr/bin"));
    QVERIFY(QDir().mkpath(dir));
    ConfigFile::setApplicationDirForTesting(dir);
    // Without a share folder, the usr/bin directory counts as a portable copy and config.ini goes
    // beside it.
    QCOMPARE(ConfigFile::defaultPath(), dir + QStringLiteral("/config.ini"));
    // The same directory with usr/share/headset-companion beside it now reads as installed.
    QVERIFY(QDir().mkpath(m_dir->filePath(QStringLiteral("usr/share/headset-companion"))));
    const QString path = ConfigFile::defaultPath();
    ConfigFile::setApplicationDirForTesting(QString());
    // So the path moves to the per-user location inside the fake home.
    QVERIFY(path.startsWith(m_home.path()));
}

void tst_ConfigFile::unwritableFileIsReadAndSavingGoesToTheUser()
{
    // A run as root left config.ini beside the program; the user's run reads it, and saves
    // to the per-user file, keeping what the old file held beside the new values.
    const QString dir = m_dir->filePath(QStringLiteral("bin"));
    QVERIFY(QDir().mkpath(dir));
    const QString rootsFile = dir + QStringLiteral("/config.ini");
    const QByteArray rootsText = "[General]\nlanguage=KR\n\n[EqualizerSetting1]\nslider32Hz=7\n";
    // Written by this root process, so the file stays root's after the folder is handed over
    // below.
    QVERIFY(writeText(rootsFile, rootsText));
    // The folder becomes the user's, leaving the file's own permissions as what keeps the save out
    // of it.
    QCOMPARE(::chown(QFile::encodeName(dir).constData(), OrdinaryUid, OrdinaryUid), 0);
    for (const QString &reachable : {m_dir->path(), m_home.path()}) {
        // 0705 on the test folder and the fake home, so the ordinary user can reach paths beneath
        // them.
        QVERIFY(QFile::setPermissions(reachable,
                                      QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                          | QFileDevice::ExeOwner | QFileDevice::ReadOther
                                          | QFileDevice::ExeOther));
    }
    // The per-user folder is the user's.
    const QString userDir = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    QVERIFY(QDir().mkpath(userDir));
    // Hands every level from the config folder up to, but not including, the fake home to the
    // user; with userDir two levels below home, both levels are chowned and home stays root's.
    for (QString d = userDir; d != m_home.path(); d = QFileInfo(d).absolutePath()) {
        QCOMPARE(::chown(QFile::encodeName(d).constData(), OrdinaryUid, OrdinaryUid), 0);
    }
    ConfigFile::setApplicationDirForTesting(dir);

    QString loadedFrom;
    QString language;
    QString savedTo;
    QString error;
    bool saved = false;
    {
        AsOrdinaryUser user;
        // loadPath is where settings are read from, which here differs from where they will be
        // saved.
        loadedFrom = ConfigFile::loadPath();
        const std::unique_ptr<QSettings> settings(ConfigFile::open(loadedFrom));
        language = ConfigFile::value(settings.get(), QStringLiteral("language")).toString();
        // Saved to defaultPath, the per-user file, which does not exist yet; savedTo reports where
        // the save went.
        saved = ConfigFile::save(
            ConfigFile::defaultPath(),
            [](QSettings *s) {
                ConfigFile::setValue(s, QStringLiteral("language"), QStringLiteral("EN"));
            },
            &error, &savedTo);
    }
    ConfigFile::setApplicationDirForTesting(QString());

    QCOMPARE(loadedFrom, rootsFile);
    QCOMPARE(language, QStringLiteral("KR"));
    QVERIFY2(saved, qPrintable(error));
    QCOMPARE(savedTo, userDir + QStringLiteral("/headset-companion/config.ini"));
    // Root's file is left byte for byte as written.
    QCOMPARE(readAll(rootsFile), rootsText);
    const QSettings written(freshCopy(savedTo), QSettings::IniFormat);
    QCOMPARE(written.value(QStringLiteral("language")).toString(), QStringLiteral("EN"));
    // A value only the old file held, carried into the new file beside the new language.
    QCOMPARE(written.value(QStringLiteral("EqualizerSetting1/slider32Hz")).toInt(), 7);
    // The per-user folder lies in the fake home shared by all tests, so it is removed here rather
    // than by init.
    QDir(userDir).removeRecursively();
}

void tst_ConfigFile::perUserSaveCreatesFolder()
{
    // The program directory cannot take the file, and the per-user folder does not exist yet.
    ConfigFile::setApplicationDirForTesting(m_dir->filePath(QStringLiteral("gone")));
    // A program directory that does not exist sends the path to the per-user location.
    const QString path = ConfigFile::defaultPath();
    ConfigFile::setApplicationDirForTesting(QString());
    QVERIFY(path.startsWith(m_home.path()));
    // Removes the folder that will hold config.ini, so the save has to create it.
    QDir(QFileInfo(path).absolutePath()).removeRecursively();

    const std::unique_ptr<QSettings> settings(ConfigFile::open(path));
    settings->setValue(QStringLiteral("language"), QStringLiteral("EN"));
    QString error;
    QVERIFY2(ConfigFile::commit(settings.get(), &error), qPrintable(error));
    // A successful commit leaves the error text empty.
    QCOMPARE(error, QString());
    QCOMPARE(QSettings(freshCopy(path), QSettings::IniFormat).value("language").toString(),
             QStringLiteral("EN"));
}

void tst_ConfigFile::saveKeepsLinks_data()
{
    QTest::addColumn<QString>("link"); // how config.ini reaches the real file

    QTest::newRow("relative symlink") << "relative";
    QTest::newRow("absolute symlink") << "absolute";
    QTest::newRow("symlink to a symlink") << "chain";
    // Only the link exists; the save creates the file it points at.
    QTest::newRow("symlink to a file not made yet") << "dangling";
    QTest::newRow("relative symlink in a symlinked folder") << "through folder link";
    // A second name for the same inode instead of a symlink.
    QTest::newRow("hard link") << "hard";
}

void tst_ConfigFile::saveKeepsLinks()
{
    QFETCH(QString, link);

    // The settings live in a dotfiles folder; config.ini only points there.
    const QString realDir = m_dir->filePath(QStringLiteral("dotfiles"));
    QVERIFY(QDir().mkpath(realDir));
    const QString real = realDir + QStringLiteral("/headset.ini");
    QString path = m_dir->filePath(QStringLiteral("config.ini"));
    // Every row but dangling starts with content that the save must keep beside its new value.
    if (link != QLatin1String("dangling")) {
        QVERIFY(writeText(real, "[Effect]\ncurrentEffect=bathRoom\n"));
    }
    if (link == QLatin1String("through folder link")) {
        // "cfg" is itself a link to nest/deeper, where the file's link climbs two folders:
        // the kernel climbs from nest/deeper, not from cfg.
        const QString deeper = m_dir->filePath(QStringLiteral("nest/deeper"));
        QVERIFY(QDir().mkpath(deeper));
        // cfg points to nest/deeper, relative to m_dir.
        QCOMPARE(::symlink("nest/deeper",
                           QFile::encodeName(m_dir->filePath(QStringLiteral("cfg"))).constData()),
                 0);
        // Resolved from nest/deeper, ../../dotfiles/headset.ini is m_dir/dotfiles/headset.ini;
        // resolved as text from cfg it would land one level above m_dir.
        QCOMPARE(::symlink("../../dotfiles/headset.ini",
                           QFile::encodeName(deeper + QStringLiteral("/config.ini")).constData()),
                 0);
        path = m_dir->filePath(QStringLiteral("cfg/config.ini"));
    }
    const QByteArray pathName = QFile::encodeName(path);
    if (link == QLatin1String("through folder link")) {
        // made above
    } else if (link == QLatin1String("relative") || link == QLatin1String("dangling")) {
        // Relative to config.ini's own folder, m_dir.
        QCOMPARE(::symlink("dotfiles/headset.ini", pathName.constData()), 0);
    } else if (link == QLatin1String("absolute")) {
        QCOMPARE(::symlink(QFile::encodeName(real).constData(), pathName.constData()), 0);
    } else if (link == QLatin1String("chain")) {
        const QString middle = m_dir->filePath(QStringLiteral("middle.ini"));
        QCOMPARE(
            ::symlink(QFile::encodeName(real).constData(), QFile::encodeName(middle).constData()),
            0);
        // config.ini to middle.ini to the absolute real path: two hops.
        QCOMPARE(::symlink("middle.ini", pathName.constData()), 0);
    } else {
        // A rename over config.ini would give it a new inode and leave headset.ini old, which the
        // link-count check below detects.
        QCOMPARE(::link(QFile::encodeName(real).constData(), pathName.constData()), 0);
    }

    QString error;
    QVERIFY2(ConfigFile::save(
                 path,
                 [](QSettings *settings) {
                     ConfigFile::setValue(settings, QStringLiteral("Equalizer/slider32Hz"), 6);
                 },
                 &error),
             qPrintable(error));

    // The new value must land in the real file, not in a new file at config.ini.
    const QByteArray text = readAll(real);
    QVERIFY2(text.contains("slider32Hz=6"), text.constData());
    // Read through the link, the same bytes.
    QCOMPARE(readAll(path), text);
    if (link == QLatin1String("hard")) {
        struct stat st
        {
        };
        QCOMPARE(::stat(pathName.constData(), &st), 0);
        // Two names on one inode, so the file was rewritten in place, not renamed over.
        QCOMPARE(int(st.st_nlink), 2);
    } else {
        // The link survived; a save that put a plain file in its place fails here.
        QVERIFY(QFileInfo(path).isSymLink());
    }
    if (link != QLatin1String("dangling")) {
        QVERIFY(text.contains("currentEffect=bathRoom"));
    }
    // No scratch, backup or lock file left beside the real file.
    QCOMPARE(QDir(realDir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList {"headset.ini"});
}

void tst_ConfigFile::saveKeepsModeAndFollowsUmask_data()
{
    QTest::addColumn<int>("existingMode"); // -1: no file yet
    QTest::addColumn<int>("umaskValue");
    QTest::addColumn<int>("expected");

    // An existing file keeps its mode whatever the umask: 0600 under 022 does not widen to 0644.
    QTest::newRow("private file stays private") << 0600 << 022 << 0600;
    QTest::newRow("group-readable file stays so") << 0640 << 077 << 0640;
    QTest::newRow("read-only file stays read-only") << 0444 << 022 << 0444;
    // New files get 0666 less the umask: 0666 & ~022 = 0644, & ~077 = 0600, & ~002 = 0664.
    QTest::newRow("new file, umask 022") << -1 << 022 << 0644;
    QTest::newRow("new file, umask 077") << -1 << 077 << 0600;
    QTest::newRow("new file, umask 002") << -1 << 002 << 0664;
}

void tst_ConfigFile::saveKeepsModeAndFollowsUmask()
{
    QFETCH(int, existingMode);
    QFETCH(int, umaskValue);
    QFETCH(int, expected);

    const QString path = m_dir->filePath(QStringLiteral("config.ini"));
    const QByteArray name = QFile::encodeName(path);
    if (existingMode >= 0) {
        QVERIFY(writeText(path, "[General]\nlanguage=EN\n"));
        // chmod after writing, because writeText created the file under the current umask.
        QCOMPARE(::chmod(name.constData(), mode_t(existingMode)), 0);
    }
    // Set only around the save and restored before any check, since a failing QVERIFY returns at
    // once and would leave the process umask changed for later tests.
    const mode_t oldMask = ::umask(mode_t(umaskValue));
    QString error;
    const bool saved = ConfigFile::save(
        path,
        [](QSettings *settings) {
            ConfigFile::setValue(settings, QStringLiteral("language"), QStringLiteral("CN"));
        },
        &error);
    ::umask(oldMask);
    QVERIFY2(saved, qPrintable(error));
    struct stat st
    {
    };
    QCOMPARE(::stat(name.constData(), &st), 0);
    // 07777 keeps permission, setuid, setgid and sticky bits and drops the file-type bits.
    QCOMPARE(int(st.st_mode & 07777), expected);
}

void tst_ConfigFile::saveClearsWhatAKilledSaveLeft()
{
    const QString path = m_dir->filePath(QStringLiteral("config.ini"));
    QVERIFY(writeText(path, "[General]\nlanguage=EN\n"));
    // A save killed half-way: its scratch folder, with the file and QSettings' lock in it.
    const QString stale = m_dir->filePath(QStringLiteral("config.ini.save-k1LLed"));
    QVERIFY(QDir().mkpath(stale));
    QVERIFY(writeText(stale + QStringLiteral("/config.ini"), "[General]\nlanguage=half"));
    QVERIFY(writeText(stale + QStringLiteral("/format.ini.lock"), "12345\n"));
    // One that a save in another process is still working in, and the user's own files
    // whose names only look alike.
    const QString running = m_dir->filePath(QStringLiteral("config.ini.save-Runnin"));
    QVERIFY(QDir().mkpath(running));
    // An exclusive flock on the folder stands for a save still running elsewhere; the test expects
    // this folder to be left alone.
    const int held = ::open(QFile::encodeName(running).constData(), O_RDONLY | O_DIRECTORY);
    QVERIFY(held >= 0);
    QCOMPARE(::flock(held, LOCK_EX), 0);
    // Files whose names merely share a prefix with scratch folders must stay untouched.
    QVERIFY(writeText(m_dir->filePath(QStringLiteral("config.ini.backup")), "mine"));
    QVERIFY(writeText(m_dir->filePath(QStringLiteral("config.ini.save-mine.txt")), "mine"));

    QString error;
    // The lock is held throughout the save and released right after it, before any check can
    // return early.
    const bool saved = ConfigFile::save(
        path,
        [](QSettings *settings) {
            ConfigFile::setValue(settings, QStringLiteral("language"), QStringLiteral("CN"));
        },
        &error);
    ::close(held);
    QVERIFY2(saved, qPrintable(error));
    // Only the unlocked stale folder is gone; the locked one and the user's look-alikes remain.
    QStringList left
        = QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    left.sort();
    QCOMPARE(left,
             (QStringList {"config.ini", "config.ini.backup", "config.ini.save-Runnin",
                           "config.ini.save-mine.txt"}));
}

void tst_ConfigFile::unreadableFilesAreRefused_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");

    // Opening a FIFO for reading blocks until a writer appears.
    QTest::newRow("FIFO without a writer") << "fifo"
                                           << "not a regular file";
    // Reading /dev/zero never reaches an end.
    QTest::newRow("device") << "device"
                            << "not a regular file";
    QTest::newRow("folder") << "folder"
                            << "it is a folder";
    // One byte over ConfigFile::MaxFileSize.
    QTest::newRow("just above 1 MiB") << "large"
                                      << "larger than 1 MiB";
    QTest::newRow("100 MB") << "huge"
                            << "larger than 1 MiB";
}

void tst_ConfigFile::unreadableFilesAreRefused()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);

    QString path = m_dir->filePath(QStringLiteral("config.ini"));
    const QByteArray name = QFile::encodeName(path);
    if (kind == QLatin1String("fifo")) {
        QCOMPARE(::mkfifo(name.constData(), 0600), 0);
    } else if (kind == QLatin1String("device")) {
        // A device outside m_dir; the stat comparisons below apply to it as well.
        path = QStringLiteral("/dev/zero");
    } else if (kind == QLatin1String("folder")) {
        QVERIFY(QDir().mkpath(path));
    } else {
        // A valid file, only too big; sparse, so the test costs no disk.
        QVERIFY(writeText(path, "[Equalizer]\nslider32Hz=5\n"));
        // Growing the file by resize leaves a hole, so its size is large while it uses almost no
        // blocks.
        QVERIFY(QFile::resize(path,
                              kind == QLatin1String("large") ? ConfigFile::MaxFileSize + 1
                                                             : qint64(100) * 1000 * 1000));
    }
    struct stat before
    {
    };
    // Inode, size and mode before, to show that the refused commit below changed nothing.
    QCOMPARE(::stat(QFile::encodeName(path).constData(), &before), 0);

    // Run aside: a read that blocks is the fault, and must not hang the test run.
    QString error;
    std::unique_ptr<QSettings> settings;
    // open runs on its own thread, so a blocking open stalls only that thread and the timed wait
    // can still notice.
    QThread *reader
        = QThread::create([&] { settings.reset(ConfigFile::open(path, nullptr, &error)); });
    reader->start();
    if (!reader->wait(5000)) {
        // Let the blocked open return, then fail.
        const int writer = ::open(name.constData(), O_WRONLY | O_NONBLOCK);
        reader->wait();
        ::close(writer);
        delete reader;
        QFAIL("opening the file blocked");
    }
    delete reader;
    // The error gives both the reason and the path in native form.
    QVERIFY2(error.contains(reason), qPrintable(error));
    QVERIFY2(error.contains(QDir::toNativeSeparators(path)), qPrintable(error));
    // A refused file opens as an empty settings object, which the lines below go on using.
    QCOMPARE(settings->allKeys(), QStringList());

    // Nothing is written over what could not be read.
    settings->setValue(QStringLiteral("Equalizer/slider32Hz"), 1);
    QString commitError;
    QVERIFY(!ConfigFile::commit(settings.get(), &commitError));
    // commit repeats the open's error rather than reporting a new one.
    QCOMPARE(commitError, error);
    struct stat after
    {
    };
    QCOMPARE(::stat(QFile::encodeName(path).constData(), &after), 0);
    // Same inode: not replaced; same size and mode: not rewritten or chmodded.
    QCOMPARE(after.st_ino, before.st_ino);
    QCOMPARE(after.st_size, before.st_size);
    QCOMPARE(after.st_mode, before.st_mode);
}

void tst_ConfigFile::readingNeedsNoTemporaryDirectory()
{
    const QString path = m_dir->filePath(QStringLiteral("config.ini"));
    QVERIFY(writeText(path, "[Equalizer]\nslider32Hz=5\n[Effect]\ncurrentEffect=bathRoom\n"));
    // A temporary directory nothing can be made in, not even by root: as a full one is.
    const QByteArray oldTmp = qgetenv("TMPDIR");
    // /proc/self refuses new entries even for root, standing for a temporary directory with no
    // room.
    qputenv("TMPDIR", "/proc/self");
    // Confirms the setting took effect: QTemporaryDir now fails.
    QVERIFY(!QTemporaryDir().isValid());
    QString error;
    int slider = 0;
    bool saved = false;
    {
        const std::unique_ptr<QSettings> settings(ConfigFile::open(path, nullptr, &error));
        // Lower-case group spelling, read through the case-insensitive lookup.
        slider = ConfigFile::value(settings.get(), QStringLiteral("equalizer/slider32Hz")).toInt();
        saved = ConfigFile::save(
            path,
            [](QSettings *s) {
                ConfigFile::setValue(s, QStringLiteral("Equalizer/slider64Hz"), -2);
            },
            &error);
    }
    // Restored before any check can return early.
    qputenv("TMPDIR", oldTmp);
    QCOMPARE(slider, 5);
    QVERIFY2(saved, qPrintable(error));
    const QSettings plain(freshCopy(path), QSettings::IniFormat);
    // Both existing keys kept and the new one added.
    QCOMPARE(
        plain.allKeys(),
        (QStringList {"Effect/currentEffect", "Equalizer/slider32Hz", "Equalizer/slider64Hz"}));
}

void tst_ConfigFile::byteOrderMarkIsSkipped()
{
    const QString path = m_dir->filePath(QStringLiteral("config.ini"));
    // A UTF-8 byte order mark before the first, top-level key, with CRLF endings.
    QVERIFY(writeText(path, "\xEF\xBB\xBFlanguage=KR\r\n[Equalizer]\r\nslider32Hz=4\r\n"));
    {
        const std::unique_ptr<QSettings> settings(ConfigFile::open(path));
        // Found as language, so the mark did not become part of the key's name.
        QCOMPARE(ConfigFile::value(settings.get(), QStringLiteral("language")).toString(),
                 QStringLiteral("KR"));
        QCOMPARE(ConfigFile::value(settings.get(), QStringLiteral("Equalizer/slider32Hz")).toInt(),
                 4);
    }
    QVERIFY(ConfigFile::save(path, [](QSettings *settings) {
        ConfigFile::setValue(settings, QStringLiteral("language"), QStringLiteral("EN"));
    }));
    const QByteArray text = readAll(path);
    // The mark appears neither raw at the start nor percent-escaped, as it would if kept as part
    // of a key.
    QVERIFY2(!text.contains("%EF") && !text.startsWith("\xEF\xBB\xBF"), text.constData());
    const QSettings plain(freshCopy(path), QSettings::IniFormat);
    // Exactly two keys: no third key spelled with the mark.
    QCOMPARE(plain.allKeys(), (QStringList {"Equalizer/slider32Hz", "language"}));
    QCOMPARE(plain.value(QStringLiteral("language")).toString(), QStringLiteral("EN"));
}

void tst_ConfigFile::groupsDifferingInLetterCaseAreOne()
{
    const QString path = m_dir->filePath(QStringLiteral("config.ini"));
    // Three sections whose names differ only in case, each holding its own key.
    QVERIFY(writeText(path,
                      "[equalizer]\nslider32Hz=3\n[EQUALIZER]\nslider64Hz=5\n"
                      "[Equalizer]\nslider125Hz=-1\n"));
    {
        const std::unique_ptr<QSettings> settings(ConfigFile::open(path));
        // Whichever spelling the reader asks for, all three keys are there.
        for (const QString &group : {QStringLiteral("Equalizer"), QStringLiteral("equalizer")}) {
            ConfigFile::beginGroup(settings.get(), group);
            QCOMPARE(ConfigFile::value(settings.get(), QStringLiteral("slider32Hz")).toInt(), 3);
            QCOMPARE(ConfigFile::value(settings.get(), QStringLiteral("slider64Hz")).toInt(), 5);
            QCOMPARE(ConfigFile::value(settings.get(), QStringLiteral("slider125Hz")).toInt(), -1);
            settings->endGroup();
        }
    }
    // The save writes through one spelling.
    QVERIFY(ConfigFile::save(path, [](QSettings *settings) {
        ConfigFile::setValue(settings, QStringLiteral("Equalizer/slider32Hz"), 9);
    }));
    // The save leaves one group.
    const QSettings plain(freshCopy(path), QSettings::IniFormat);
    // One group holding all three keys: slider32Hz, slider64Hz and slider125Hz.
    QCOMPARE(plain.childGroups().size(), 1);
    QCOMPARE(plain.allKeys().size(), 3);
}

void tst_ConfigFile::failedSave_data()
{
    QTest::addColumn<QString>("how");
    // A file-size limit stands for the full disk.
    QTest::newRow("the disk refuses the bytes") << "full";
    // config.ini is a file, and the save aims at config.ini/config.ini inside it.
    QTest::newRow("the folder is a file") << "folder is a file";
    QTest::newRow("the file is a folder") << "file is a folder";
}

void tst_ConfigFile::failedSave()
{
    QFETCH(QString, how);

    const QByteArray old = "[General]\nlanguage=EN\n\n[Effect]\ncurrentEffect=bathRoom\n";
    QString path = m_dir->filePath(QStringLiteral("config.ini"));
    // The file whose old bytes must survive; in the folder row, the file inside the folder.
    QString survivor = path;
    if (how == QLatin1String("folder is a file")) {
        QVERIFY(writeText(path, old));
        path += QStringLiteral("/config.ini");
    } else if (how == QLatin1String("file is a folder")) {
        QVERIFY(QDir().mkpath(path));
        QVERIFY(writeText(path + QStringLiteral("/inside"), old));
        survivor = path + QStringLiteral("/inside");
    } else {
        QVERIFY(writeText(path, old));
    }
    // The listing before the save; a failed save must leave it exactly so.
    const QStringList before
        = QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);

    const std::unique_ptr<QSettings> settings(ConfigFile::open(path));
    // programSettings' text, far longer than the limit below allows.
    const QVariantMap values = programSettings();
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        settings->setValue(it.key(), it.value());
    }
    QString error;
    bool saved = true;
    // The limit object exists only in this branch, so the retry at the end runs without it.
    if (how == QLatin1String("full")) {
        // Room for the lock file, not for the settings (well over 1000 bytes).
        FileSizeLimit limit(400);
        saved = ConfigFile::commit(settings.get(), &error);
    } else {
        saved = ConfigFile::commit(settings.get(), &error);
    }
    QVERIFY(!saved);
    // The message names the target's folder in native separators.
    QVERIFY(error.contains(QDir::toNativeSeparators(QFileInfo(path).absolutePath())));
    // The file the user knows, and why; never the scratch file the save worked in.
    QVERIFY2(error.contains(QLatin1String("config.ini")) && !error.contains(QLatin1String(".save-"))
                 && !error.contains(QLatin1String("format.ini")),
             qPrintable(error));
    if (how != QLatin1String("folder is a file")) {
        // config.ini followed by a colon and the reason; the folder-is-a-file row is not held to
        // this form.
        QVERIFY2(error.contains(QLatin1String("config.ini: ")), qPrintable(error));
    }
    // The old bytes survive every failure.
    QCOMPARE(readAll(survivor), old);
    // Nothing half-written is left behind.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);

    if (how == QLatin1String("full")) {
        // With room again, the next save (a new settings object, as every flow opens its
        // own) goes through.
        const std::unique_ptr<QSettings> again(ConfigFile::open(path));
        again->setValue(QStringLiteral("language"), QStringLiteral("CN"));
        QVERIFY(ConfigFile::commit(again.get(), &error));
        const QSettings plain(freshCopy(path), QSettings::IniFormat);
        QCOMPARE(plain.value(QStringLiteral("language")).toString(), QStringLiteral("CN"));
    }
}

void tst_ConfigFile::garbage_data()
{
    QTest::addColumn<QByteArray>("file");

    QByteArray noise;
    // A fixed seed gives the same 64 KiB of noise on every run, so a failing row can be
    // reproduced.
    quint32 seed = 2024;
    for (int i = 0; i < 65536; ++i) {
        seed = seed * 1664525u + 1013904223u;
        // The high byte of each state, which varies more between steps than the low bits.
        noise.append(char(seed >> 24));
    }
    QTest::newRow("random bytes") << noise;
    QTest::newRow("zero bytes") << QByteArray(4096, '\0');
    QTest::newRow("empty") << QByteArray("");
    QTest::newRow("signs only") << QByteArray("====\n[[[]]]\n;;;\n\\\\\\\n%%%\n@@@\n");
    // Exactly MaxFileSize bytes: at the limit, not over it, so it is parsed rather than refused.
    QTest::newRow("one endless line") << QByteArray(int(ConfigFile::MaxFileSize), '[');
    // The length is given because the text holds NUL bytes, where a QByteArray built from a C
    // string would stop; 2 mark bytes and 6 two-byte characters make 14.
    QTest::newRow("UTF-16 text") << QByteArray("\xFF\xFE[\0E\0q\0u\0a\0l\0", 14);
}

void tst_ConfigFile::garbage()
{
    QFETCH(QByteArray, file);

    const QString path = m_dir->filePath(QStringLiteral("config.ini"));
    QVERIFY(writeText(path, file));
    const std::unique_ptr<QSettings> settings(ConfigFile::open(path));
    ConfigFile::beginGroup(settings.get(), QStringLiteral("Equalizer"));
    // Defaults: nothing in the garbage counts as these keys.
    QCOMPARE(ConfigFile::value(settings.get(), QStringLiteral("slider32Hz"), 0).toInt(), 0);
    settings->endGroup();
    ConfigFile::beginGroup(settings.get(), QStringLiteral("Effect"));
    QCOMPARE(
        ConfigFile::value(settings.get(), QStringLiteral("currentEffect"), QString()).toString(),
        QString());
    settings->endGroup();

    // Saving over it leaves a clean file.
    settings->setValue(QStringLiteral("Equalizer/slider32Hz"), 3);
    // commit over garbage succeeds, and plain QSettings reads the new value from the result.
    QVERIFY(ConfigFile::commit(settings.get()));
    QCOMPARE(QSettings(freshCopy(path), QSettings::IniFormat).value("Equalizer/slider32Hz").toInt(),
             3);
}

// An @Variant(...) value hands its bytes to QDataStream, and some of QtGui's readers trust
// a count in them: a QPolygonF claiming 2^28 points took 8 minutes and 4 GB before it
// crashed headsetctl apply. The program writes no such value; such a line reads as nothing,
// however Qt's escapes spell it, and the lines around it still load.
void tst_ConfigFile::binaryValuesAreNotRead_data()
{
    QTest::addColumn<QByteArray>("shapeLine");
    QTest::addColumn<QVariant>("shape");

    // The value exactly as Qt writes a polygon (a small one: the point is that it is read).
    QByteArray line;
    {
        // Real QSettings output for a one-point polygon, so the first row matches Qt's spelling
        // exactly.
        const QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("qt.ini"));
        {
            QSettings qt(path, QSettings::IniFormat);
            qt.setValue(QStringLiteral("shape"), QVariant::fromValue(QPolygonF({QPointF(1, 2)})));
        }
        // Keeps the shape= line; if several matched, the last would win.
        for (const QByteArray &l : readAll(path).split('\n')) {
            if (l.startsWith("shape=")) {
                line = l;
            }
        }
    }
    // Every row is built from this line, so it must really carry the typed-value prefix.
    QVERIFY(line.startsWith("shape=@Variant("));
    // Copies line first, because QByteArray::replace changes its object in place and would alter
    // the line for the next row.
    const auto spelt = [&](const char *how) { return QByteArray(line).replace("@Variant(", how); };
    QTest::newRow("as Qt writes it") << line << QVariant();
    QTest::newRow("hex escape") << spelt("\\x40Variant(") << QVariant();
    // A hex escape with more digits than fit in 16 bits.
    QTest::newRow("hex escape past 16 bits") << spelt("\\x10040Variant(") << QVariant();
    QTest::newRow("octal escape") << spelt("\\100Variant(") << QVariant();
    QTest::newRow("quoted") << spelt("\"@Variant(").append('"') << QVariant();
    QTest::newRow("list item") << spelt("x, @Variant(") << QVariant();
    // Backslash-newline joins the halves into @Variant( when the line is read.
    QTest::newRow("continued line") << spelt("@Var\\\niant(") << QVariant();
    QTest::newRow("continued CRLF line") << spelt("@Var\\\r\niant(") << QVariant();
    // Qt's reader drops an escape it does not know.
    QTest::newRow("unknown escape before the parenthesis") << spelt("@Variant\\i(") << QVariant();
    QTest::newRow("unknown escape inside the word") << spelt("@Vari\\qant(") << QVariant();
    QTest::newRow("escaped blank before it") << spelt("\\ @Variant(") << QVariant();
    QTest::newRow("date and time spelling") << spelt("@DateTime(") << QVariant();
    // Two @ signs are QSettings' escape for a leading @, so the value is the text @Variant(x).
    QTest::newRow("a string that says so")
        << QByteArray("shape=@@Variant(x)") << QVariant(QStringLiteral("@Variant(x)"));
    // The value starts with =, so once \q is dropped it reads as text beginning =@Variant(1).
    QTest::newRow("a string after an equals sign")
        << QByteArray("shape==@Variant\\q(1)") << QVariant(QStringLiteral("=@Variant(1)"));
    QTest::newRow("a quoted string after an equals sign")
        << QByteArray("shape=\"=@Variant(1)\"") << QVariant(QStringLiteral("=@Variant(1)"));
    // @String( reads its content as text; \0 puts a NUL character into it.
    QTest::newRow("a string with a NUL that says so")
        << QByteArray("shape=@String(@Variant(x\\0))")
        << QVariant(QStringLiteral("@Variant(x") + QChar(0) + QLatin1Char(')'));
}

void tst_ConfigFile::binaryValuesAreNotRead()
{
    QFETCH(QByteArray, shapeLine);
    QFETCH(QVariant, shape);

    const QString path = m_dir->filePath(QStringLiteral("config.ini"));
    // The line sits between two ordinary keys of the same group, so a reader that lost its place
    // after it would miss slider64Hz.
    QVERIFY(writeText(path, "[Equalizer]\nslider32Hz=5\n" + shapeLine + "\nslider64Hz=-6\n"));
    const std::unique_ptr<QSettings> settings(ConfigFile::open(path));
    // An invalid QVariant for the binary rows: the key is absent, neither a polygon nor text.
    QCOMPARE(settings->value(QStringLiteral("Equalizer/shape")), shape);
    QCOMPARE(settings->value(QStringLiteral("Equalizer/slider32Hz")).toInt(), 5);
    QCOMPARE(settings->value(QStringLiteral("Equalizer/slider64Hz")).toInt(), -6);
}

// Files that broke the reader or the save: each loads (what can be read), saves, and reads
// back the same.
void tst_ConfigFile::hostileFilesLoadAndSave_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("expected"); // invalid: the key is not read

    // A polygon claiming 2^28 points, behind an escape the old filter read as a letter:
    // 4 GB and a crash at start-up.
    QTest::newRow("polygon behind an unknown escape")
        << QByteArray("[Equalizer]\nslider32Hz=3\nk=@Variant\\i(\\0\\0\\0V\\x10\\0\\0\\0\\0\\0\\0"
                      "\\0\\0\\0\\0\\0\\0\\0\\0\\0\\0\\0\\0\\0)\n")
        << "Equalizer/k" << QVariant();
    // Loaded as the text "=@Variant(1)", which no save could then write.
    QTest::newRow("text that looks like a value after its equals sign")
        << QByteArray("[Other]\nnote==@Variant\\q(1)\n") << "Other/note"
        << QVariant(QStringLiteral("=@Variant(1)"));
    QTest::newRow("the same, quoted as a save writes it")
        << QByteArray("[Other]\nnote=\"=@Variant(1)\"\n") << "Other/note"
        << QVariant(QStringLiteral("=@Variant(1)"));
    // The typed value hides in the second list item, behind a hex escape.
    QTest::newRow("list item spelt with an escape")
        << QByteArray("[Other]\nlist=a, \\x40Variant(\\0\\0\\0\\x2\\0\\0\\0\\x5)\n") << "Other/list"
        << QVariant();
}

void tst_ConfigFile::hostileFilesLoadAndSave()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, key);
    QFETCH(QVariant, expected);

    const QString path = m_dir->filePath(QStringLiteral("config.ini"));
    QVERIFY(writeText(path, file));
    {
        const std::unique_ptr<QSettings> settings(ConfigFile::open(path));
        QCOMPARE(settings->value(key), expected);
    }
    QString error;
    QVERIFY2(ConfigFile::save(
                 path,
                 [](QSettings *settings) {
                     ConfigFile::setValue(settings, QStringLiteral("language"),
                                          QStringLiteral("EN"));
                 },
                 &error),
             qPrintable(error));
    const std::unique_ptr<QSettings> again(ConfigFile::open(path));
    // After the save the key reads the same way: dropped keys stay absent and text stays text.
    QCOMPARE(again->value(key), expected);
    QCOMPARE(again->value(QStringLiteral("language")).toString(), QStringLiteral("EN"));
    // And a second save of what was read goes through as well.
    QVERIFY2(ConfigFile::commit(again.get(), &error), qPrintable(error));
}

// A key of a million slashes was normalised one character at a time: half a minute to the
// window. A file of the largest size read costs its length, whatever its shape; bench/config
// prints the figures.
void tst_ConfigFile::largeFilesCostTheirLength_data()
{
    QTest::addColumn<QByteArray>("line");

    // 64 bytes below the limit leave room for the 25-byte [Equalizer] prefix and the final
    // newline; e.g. the first row's line is size+3 bytes and the whole file size+29.
    const int size = int(ConfigFile::MaxFileSize) - 64;
    QTest::newRow("a key of slashes") << QByteArray(size, '\\').prepend("x").append("=1");
    // Each %2F is three bytes standing for one slash.
    QTest::newRow("a key of slashes, %-escaped")
        << QByteArray("%2F").repeated(size / 3).append("=1");
    QTest::newRow("a key of many groups") << QByteArray("a\\").repeated(size / 2).append("b=1");
    QTest::newRow("a section of slashes") << QByteArray(size, '\\').prepend("[x").append("]\nk=1");
    // Three-byte [x lines, none closed, then a lone ].
    QTest::newRow("sections never closed") << QByteArray("[x\n").repeated(size / 3).append("]");
    QByteArray keys;
    // Stops once within 16 bytes of size, so the file still fits.
    for (int i = 0; keys.size() < size - 16; ++i) {
        keys += "k" + QByteArray::number(i) + "=1\n";
    }
    QTest::newRow("many keys") << keys;
}

void tst_ConfigFile::largeFilesCostTheirLength()
{
    QFETCH(QByteArray, line);

    const QString path = m_dir->filePath(QStringLiteral("config.ini"));
    QVERIFY(writeText(path, "[Equalizer]\nslider32Hz=5\n" + line + "\n"));
    // Guards the rows: a file over the limit would be refused, saying nothing about parsing cost.
    QVERIFY(QFileInfo(path).size() <= ConfigFile::MaxFileSize);
    const std::unique_ptr<QSettings> settings(ConfigFile::open(path));
    QCOMPARE(ConfigFile::value(settings.get(), QStringLiteral("equalizer/slider32Hz")).toInt(), 5);
    ConfigFile::setValue(settings.get(), QStringLiteral("Equalizer/slider64Hz"), 2);
    QString error;
    QVERIFY2(ConfigFile::commit(settings.get(), &error), qPrintable(error));
    const std::unique_ptr<QSettings> again(ConfigFile::open(path));
    QCOMPARE(ConfigFile::value(again.get(), QStringLiteral("Equalizer/slider64Hz")).toInt(), 2);
}

// A save killed at any of its file calls, or one of them failing: the file is then the old
// text or the new, whole; a rewrite in place cut short is rolled back when the file is next
// opened; a failure reports itself and leaves the old text and nothing else.
void tst_ConfigFile::saveStoppedAtAnyStep_data()
{
    QTest::addColumn<bool>("hardLinked"); // rewritten in place, else renamed over
    QTest::addColumn<bool>("longer"); // the new text longer than the old
    QTest::addColumn<QByteArray>("step");
    QTest::addColumn<int>("failure"); // 0: killed there

    // Each in-place step is killed once with new text shorter than the old and once with longer.
    const char *const inPlaceSteps[] = {"open",
                                        "read",
                                        "journal open",
                                        "write",
                                        "journal fsync",
                                        "journal rename",
                                        "journal folder fsync",
                                        "fallocate",
                                        "pwrite",
                                        "ftruncate",
                                        "fsync"};
    for (const char *step : inPlaceSteps) {
        for (const bool longer : {false, true}) {
            QTest::addRow("in place, %s text, killed at %s", longer ? "longer" : "shorter", step)
                << true << longer << QByteArray(step) << 0;
        }
    }
    // Injected failures where they can occur: no space as the file grows, I/O errors while it
    // shrinks or syncs.
    QTest::newRow("in place, disk full at fallocate")
        << true << true << QByteArray("fallocate") << ENOSPC;
    QTest::newRow("in place, disk full at pwrite")
        << true << true << QByteArray("pwrite") << ENOSPC;
    QTest::newRow("in place, shorter, I/O error at ftruncate")
        << true << false << QByteArray("ftruncate") << EIO;
    QTest::newRow("in place, I/O error at fsync") << true << true << QByteArray("fsync") << EIO;
    QTest::newRow("in place, journal cannot be synced")
        << true << true << QByteArray("journal fsync") << EIO;
    // A save that renames over the file has fewer steps, tried with longer text only.
    for (const char *step : {"open", "write", "fchmod", "fsync", "rename"}) {
        QTest::addRow("renamed, killed at %s", step) << false << true << QByteArray(step) << 0;
    }
    QTest::newRow("renamed, disk full at write") << false << true << QByteArray("write") << ENOSPC;
}

void tst_ConfigFile::saveStoppedAtAnyStep()
{
    QFETCH(bool, hardLinked);
    QFETCH(bool, longer);
    QFETCH(QByteArray, step);
    QFETCH(int, failure);

    const QString path = m_dir->filePath(QStringLiteral("config.ini"));
    const QString other = m_dir->filePath(QStringLiteral("dotfiles.ini"));
    // An old note of 10 or 4000 bytes against a new one of 3000: longer means 10 to 3000, shorter
    // 4000 to 3000.
    const QByteArray old = "[Effect]\ncurrentEffect=bathRoom\n\n[Other]\nnote="
        + QByteArray(longer ? 10 : 4000, 'o') + "\n";
    QVERIFY(writeText(path, old));
    // A second name forces the rewrite in place, since a rename would separate the names.
    if (hardLinked) {
        QCOMPARE(::link(QFile::encodeName(path).constData(), QFile::encodeName(other).constData()),
                 0);
    }
    const QStringList entries = folderEntries(m_dir->path());

    // Set in the parent before the fork so the child sees them; the hook is installed only in the
    // child, leaving the parent's later open and save unhooked.
    stopStep = step.constData();
    stopErrno = failure;
    const int status = inChild([&] {
        FileSafety::setStepHookForTesting(stopAtStep);
        // Exit 0 on success and 1 on a reported failure; a kill at the step exits with
        // KilledAtStep instead.
        return ConfigFile::save(path,
                                [](QSettings *settings) {
                                    ConfigFile::setValue(settings, QStringLiteral("Other/note"),
                                                         QString(3000, QLatin1Char('n')));
                                })
            ? 0
            : 1;
    });
    // Cleared so nothing later in this process matches a step.
    stopStep = nullptr;
    QVERIFY(WIFEXITED(status));
    // Killed rows must die at their step; failing rows must report failure, never success.
    QCOMPARE(WEXITSTATUS(status), failure == 0 ? KilledAtStep : 1);

    // The next reader finds the old text, whole: rolled back where it was torn.
    const std::unique_ptr<QSettings> settings(ConfigFile::open(path));
    QCOMPARE(readAll(path), old);
    // Journal, scratch and temporary files are all gone after that open.
    QCOMPARE(folderEntries(m_dir->path()), entries);
    if (hardLinked) {
        struct stat a
        {
        }, b {};
        QCOMPARE(::stat(QFile::encodeName(path).constData(), &a), 0);
        QCOMPARE(::stat(QFile::encodeName(other).constData(), &b), 0);
        // Both names still on one inode.
        QCOMPARE(a.st_ino, b.st_ino);
    }
    // And the next save goes through.
    QString error;
    QVERIFY2(ConfigFile::save(
                 path,
                 [](QSettings *s) {
                     ConfigFile::setValue(s, QStringLiteral("Other/note"), QStringLiteral("n"));
                 },
                 &error),
             qPrintable(error));
    QVERIFY(readAll(path).contains("note=n\n"));
    QCOMPARE(folderEntries(m_dir->path()), entries);
}

// A writable config.ini in a folder the user may not write (a portable copy unpacked by
// root, say) is rewritten in place, and the save makes nothing anywhere else: formerly a
// scratch folder in the temporary directory, left there when the save was killed.
void tst_ConfigFile::readOnlyFolderSavesInPlaceAndNowhereElse()
{
    const QString dir = m_dir->filePath(QStringLiteral("portable"));
    const QString tmp = m_dir->filePath(QStringLiteral("tmp"));
    QVERIFY(QDir().mkpath(dir));
    QVERIFY(QDir().mkpath(tmp));
    const QString path = dir + QStringLiteral("/config.ini");
    QVERIFY(writeText(path, "[General]\nlanguage=KR\n"));
    // The file and the substitute temporary folder belong to the user; the folder holding the file
    // stays root's.
    for (const QString &owned : {path, tmp}) {
        QCOMPARE(::chown(QFile::encodeName(owned).constData(), OrdinaryUid, OrdinaryUid), 0);
    }
    // 0555: the user may read the folder but create nothing in it, so no rename over config.ini is
    // possible.
    QCOMPARE(::chmod(QFile::encodeName(dir).constData(), 0555), 0);
    // 0755 so the user can reach the folder.
    QCOMPARE(::chmod(QFile::encodeName(m_dir->path()).constData(), 0755), 0);
    const QByteArray oldTmp = qgetenv("TMPDIR");
    // The temporary directory points at a folder the user may write, so anything the save left
    // there shows below.
    qputenv("TMPDIR", QFile::encodeName(tmp));
    QString error;
    bool saved = false;
    {
        AsOrdinaryUser user;
        saved = ConfigFile::save(
            path,
            [](QSettings *s) {
                ConfigFile::setValue(s, QStringLiteral("language"), QStringLiteral("EN"));
            },
            &error);
    }
    qputenv("TMPDIR", oldTmp);
    QVERIFY2(saved, qPrintable(error));
    QCOMPARE(readAll(path), QByteArray("[General]\nlanguage=EN\n"));
    // Nothing beside the file either.
    QCOMPARE(folderEntries(dir), QStringList {"config.ini"});
    QCOMPARE(folderEntries(tmp), QStringList());
}

// The same kill points for a config.ini in a folder the user may not write: the old text
// waits in the user's cache meanwhile, and the next open as that user puts it back whole.
void tst_ConfigFile::readOnlyFolderSaveStoppedAtAnyStep_data()
{
    QTest::addColumn<bool>("longer");
    QTest::addColumn<QByteArray>("step");

    for (const char *step :
         {"open", "read", "journal open", "write", "journal fsync", "journal rename",
          "journal folder fsync", "fallocate", "pwrite", "ftruncate", "fsync"}) {
        for (const bool longer : {false, true}) {
            QTest::addRow("%s text, killed at %s", longer ? "longer" : "shorter", step)
                << longer << QByteArray(step);
        }
    }
}

void tst_ConfigFile::readOnlyFolderSaveStoppedAtAnyStep()
{
    QFETCH(bool, longer);
    QFETCH(QByteArray, step);
    // Without root, the chown below and the ID switch cannot work.
    if (::geteuid() != 0) {
        QSKIP("needs root, to make a folder the saving user may not write");
    }
    const QString dir = m_dir->filePath(QStringLiteral("portable"));
    QVERIFY(QDir().mkpath(dir));
    const QString path = dir + QStringLiteral("/config.ini");
    const QByteArray old = "[Effect]\ncurrentEffect=bathRoom\n\n[Other]\nnote="
        + QByteArray(longer ? 10 : 4000, 'o') + "\n";
    QVERIFY(writeText(path, old));
    QCOMPARE(::chown(QFile::encodeName(path).constData(), OrdinaryUid, OrdinaryUid), 0);
    QCOMPARE(::chmod(QFile::encodeName(dir).constData(), 0555), 0);
    QCOMPARE(::chmod(QFile::encodeName(m_dir->path()).constData(), 0755), 0);
    // The saving user's own cache (the tests' home is root's).
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    const QString rollback = cache + QStringLiteral("/headset-companion/rollback");
    QVERIFY(QDir().mkpath(rollback));
    // Opens every level from rollback up to and including the fake home, so the user can reach the
    // folder.
    for (QString up = rollback; up.startsWith(m_home.path()); up = QFileInfo(up).absolutePath()) {
        QCOMPARE(::chmod(QFile::encodeName(up).constData(), 0755), 0);
    }
    // Owned by the user and 0700, the rollback folder is private to the saving user.
    QCOMPARE(::chown(QFile::encodeName(rollback).constData(), OrdinaryUid, OrdinaryUid), 0);
    QCOMPARE(::chmod(QFile::encodeName(rollback).constData(), 0700), 0);

    stopStep = step.constData();
    stopErrno = 0;
    const int status = inChild([&] {
        // All three IDs, saved ones included: the child never needs root again and exits after the
        // save; a failed switch exits 2 and fails the check below.
        if (::setresgid(OrdinaryUid, OrdinaryUid, OrdinaryUid) != 0
            || ::setresuid(OrdinaryUid, OrdinaryUid, OrdinaryUid) != 0) {
            return 2;
        }
        FileSafety::setStepHookForTesting(stopAtStep);
        return ConfigFile::save(path,
                                [](QSettings *settings) {
                                    ConfigFile::setValue(settings, QStringLiteral("Other/note"),
                                                         QString(3000, QLatin1Char('n')));
                                })
            ? 0
            : 1;
    });
    stopStep = nullptr;
    QVERIFY(WIFEXITED(status));
    // Every row here is a kill; none injects a failure.
    QCOMPARE(WEXITSTATUS(status), KilledAtStep);

    // The next reader, the same user, finds the old text, whole, and nothing left over.
    {
        // Opened as the user, who alone can read the rollback folder, so the restore happens at
        // this open.
        AsOrdinaryUser user;
        const std::unique_ptr<QSettings> settings(ConfigFile::open(path));
    }
    QCOMPARE(readAll(path), old);
    QCOMPARE(folderEntries(dir), QStringList {"config.ini"});
    // Restored and emptied.
    QCOMPARE(folderEntries(rollback), QStringList());
    // And the next save goes through.
    QString error;
    bool saved = false;
    {
        AsOrdinaryUser user;
        saved = ConfigFile::save(
            path,
            [](QSettings *s) {
                ConfigFile::setValue(s, QStringLiteral("Other/note"), QStringLiteral("n"));
            },
            &error);
    }
    QVERIFY2(saved, qPrintable(error));
    QVERIFY(readAll(path).contains("note=n\n"));
    QCOMPARE(folderEntries(rollback), QStringList());
}

// With a file-size limit (ulimit -f) below the text, a save fails and says so instead of
// the process being killed; a config.ini larger than the limit still reads.
void tst_ConfigFile::fileSizeLimit_data()
{
    QTest::addColumn<bool>("hardLinked");
    QTest::newRow("renamed over") << false;
    QTest::newRow("rewritten in place") << true;
}

void tst_ConfigFile::fileSizeLimit()
{
    QFETCH(bool, hardLinked);

    const QString path = m_dir->filePath(QStringLiteral("config.ini"));
    // 64 KiB of note, four times the 16 KiB limit the child sets, so reading a file over the limit
    // is tested too.
    const QByteArray old
        = "[Equalizer]\nslider32Hz=5\n[Other]\nnote=" + QByteArray(64 * 1024, 'o') + "\n";
    QVERIFY(writeText(path, old));
    if (hardLinked) {
        QCOMPARE(
            ::link(QFile::encodeName(path).constData(),
                   QFile::encodeName(m_dir->filePath(QStringLiteral("other.ini"))).constData()),
            0);
    }
    const QStringList entries = folderEntries(m_dir->path());
    const int status = inChild([&] {
        // SIGXFSZ's default action ends the process; if it reached the child, WIFSIGNALED below
        // would name it.
        std::signal(SIGXFSZ, SIG_DFL);
        rlimit limit {};
        getrlimit(RLIMIT_FSIZE, &limit);
        // Soft limit only; the hard limit stays as it was.
        limit.rlim_cur = 16 * 1024;
        setrlimit(RLIMIT_FSIZE, &limit);
        FileSafety::ignoreFileSizeLimitSignal();
        int result = 0;
        {
            const std::unique_ptr<QSettings> settings(ConfigFile::open(path));
            if (ConfigFile::value(settings.get(), QStringLiteral("Equalizer/slider32Hz")).toInt()
                != 5) {
                // Bit 1: the large old file did not read.
                result |= 1;
            }
        }
        QString error;
        const bool saved = ConfigFile::save(
            path,
            [](QSettings *s) {
                // Another 64 KiB, taking the text far past 16 KiB.
                ConfigFile::setValue(s, QStringLiteral("Other/more"),
                                     QString(64 * 1024, QLatin1Char('m')));
            },
            &error);
        // Bit 2: the save succeeded, or its message lacks the system's text for EFBIG.
        if (saved || !error.contains(QString::fromLocal8Bit(std::strerror(EFBIG)))) {
            result |= 2;
        }
        // What fits is saved.
        if (!ConfigFile::save(m_dir->filePath(QStringLiteral("small.ini")), [](QSettings *s) {
                ConfigFile::setValue(s, QStringLiteral("language"), QStringLiteral("EN"));
            })) {
            // Bit 4: a file well under the limit failed to save; e.g. exit status 6 means bits 2
            // and 4.
            result |= 4;
        }
        return result;
    });
    QVERIFY2(WIFEXITED(status), WIFSIGNALED(status) ? strsignal(WTERMSIG(status)) : "?");
    QCOMPARE(WEXITSTATUS(status), 0);
    QCOMPARE(readAll(path), old);
    // The folder gains small.ini and nothing else.
    QCOMPARE(folderEntries(m_dir->path()), QStringList(entries) << QStringLiteral("small.ini"));
}

// As Qt's own save-file class: a file the user may not write is not replaced, even where
// the folder would allow a rename, and whichever link leads to it.
void tst_ConfigFile::targetTheUserMayNotWriteIsRefused_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("read-only file") << "direct";
    QTest::newRow("read-only file behind a symlink") << "symlink";
    QTest::newRow("read-only file with a second name") << "hard";
}

void tst_ConfigFile::targetTheUserMayNotWriteIsRefused()
{
    QFETCH(QString, how);

    const QString dir = m_dir->filePath(QStringLiteral("user"));
    QVERIFY(QDir().mkpath(dir));
    const QString real = dir + QStringLiteral("/real.ini");
    const QByteArray old = "[General]\nlanguage=KR\n";
    QVERIFY(writeText(real, old));
    // 0444: no one but root may write it.
    QCOMPARE(::chmod(QFile::encodeName(real).constData(), 0444), 0);
    QString path = real;
    if (how == QLatin1String("symlink")) {
        path = dir + QStringLiteral("/config.ini");
        QCOMPARE(::symlink("real.ini", QFile::encodeName(path).constData()), 0);
    } else if (how == QLatin1String("hard")) {
        path = dir + QStringLiteral("/config.ini");
        QCOMPARE(::link(QFile::encodeName(real).constData(), QFile::encodeName(path).constData()),
                 0);
    }
    for (const QString &owned : {dir, real}) {
        // lchown changes each named entry itself; with the folder the user's, the folder alone
        // would let the user rename over the file.
        QCOMPARE(::lchown(QFile::encodeName(owned).constData(), OrdinaryUid, OrdinaryUid), 0);
    }
    // 0701: the user may pass through m_dir but neither list nor write it.
    QVERIFY(QFile::setPermissions(m_dir->path(),
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                      | QFileDevice::ExeOwner | QFileDevice::ExeOther));
    const QStringList entries = folderEntries(dir);
    QString error;
    bool saved = true;
    {
        AsOrdinaryUser user;
        saved = ConfigFile::save(
            path,
            [](QSettings *s) {
                ConfigFile::setValue(s, QStringLiteral("language"), QStringLiteral("EN"));
            },
            &error);
    }
    QVERIFY(!saved);
    // The message carries the system's text for EACCES.
    QVERIFY2(error.contains(QString::fromLocal8Bit(std::strerror(EACCES))), qPrintable(error));
    // The path the caller passed, not the link's target.
    QVERIFY2(error.contains(QDir::toNativeSeparators(path)), qPrintable(error));
    QCOMPARE(readAll(real), old);
    QCOMPARE(folderEntries(dir), entries);
    // A symlink stays a symlink, and the other rows gained none.
    QCOMPARE(QFileInfo(path).isSymLink(), how == QLatin1String("symlink"));
}

// A save replaces the file by a new one, which gets the user's group unless told: the old
// file's group is kept where the user belongs to it.
void tst_ConfigFile::saveKeepsTheGroup_data()
{
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("expected");
    QTest::newRow("a group of the user's") << 4343 << 4343;
    QTest::newRow("a group the user is not in") << 4242 << int(OrdinaryUid);
}

void tst_ConfigFile::saveKeepsTheGroup()
{
    QFETCH(int, group);
    QFETCH(int, expected);

    const QString dir = m_dir->filePath(QStringLiteral("user"));
    QVERIFY(QDir().mkpath(dir));
    const QString path = dir + QStringLiteral("/config.ini");
    QVERIFY(writeText(path, "[General]\nlanguage=KR\n"));
    // 0640 makes the group matter: it decides who else may read the file.
    QCOMPARE(::chmod(QFile::encodeName(path).constData(), 0640), 0);
    QCOMPARE(::chown(QFile::encodeName(path).constData(), OrdinaryUid, gid_t(group)), 0);
    // The folder is the user's, so a replacement file can be created there.
    QCOMPARE(::chown(QFile::encodeName(dir).constData(), OrdinaryUid, OrdinaryUid), 0);
    QVERIFY(QFile::setPermissions(m_dir->path(),
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                      | QFileDevice::ExeOwner | QFileDevice::ExeOther));
    // The user belongs to 4343 as well as to a group of its own.
    gid_t groups[NGROUPS_MAX];
    // The process's supplementary groups, saved to put back afterwards.
    const int groupCount = ::getgroups(NGROUPS_MAX, groups);
    const gid_t usersGroups[] = {4343};
    // As root this process's supplementary list becomes just 4343; the ID switch below leaves that
    // list in place.
    QCOMPARE(::setgroups(1, usersGroups), 0);
    QString error;
    bool saved = false;
    {
        AsOrdinaryUser user;
        saved = ConfigFile::save(
            path,
            [](QSettings *s) {
                ConfigFile::setValue(s, QStringLiteral("language"), QStringLiteral("EN"));
            },
            &error);
    }
    // getgroups returns -1 on failure; qMax turns that into an empty list rather than a negative
    // count.
    QCOMPARE(::setgroups(size_t(qMax(groupCount, 0)), groups), 0);
    QVERIFY2(saved, qPrintable(error));
    struct stat st
    {
    };
    QCOMPARE(::stat(QFile::encodeName(path).constData(), &st), 0);
    // 4343 is kept; 4242 gives way to the user's own group, whose number equals OrdinaryUid.
    QCOMPARE(int(st.st_gid), expected);
    QCOMPARE(int(st.st_uid), int(OrdinaryUid));
    QCOMPARE(int(st.st_mode & 07777), 0640);
}

// QVariant::toInt keeps the low 32 bits of a bigger number: "4294967298" was +2 dB.
void tst_ConfigFile::numbersAreNeverWrapped_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<int>("expected"); // read within -12..12, default 0

    QTest::newRow("a band's level") << QByteArray("7") << 7;
    QTest::newRow("negative") << QByteArray("-3") << -3;
    // The low 32 bits would give 2; the value is clamped to the upper bound instead.
    QTest::newRow("2^32 + 2") << QByteArray("4294967298") << 12;
    QTest::newRow("2^63 - 1") << QByteArray("9223372036854775807") << 12;
    // One past INT_MAX, clamped likewise.
    QTest::newRow("2^31") << QByteArray("2147483648") << 12;
    QTest::newRow("-2^32 - 2") << QByteArray("-4294967298") << -12;
    // Not representable in 64 bits: treated as no number, giving the default.
    QTest::newRow("beyond 64 bits") << QByteArray("99999999999999999999") << 0;
    QTest::newRow("not a number") << QByteArray("loud") << 0;
    QTest::newRow("a list") << QByteArray("1, 2") << 0;
}

void tst_ConfigFile::numbersAreNeverWrapped()
{
    QFETCH(QByteArray, stored);
    QFETCH(int, expected);

    const QString path = m_dir->filePath(QStringLiteral("config.ini"));
    QVERIFY(writeText(path, "[Equalizer]\nslider32Hz=" + stored + "\n"));
    const std::unique_ptr<QSettings> settings(ConfigFile::open(path));
    ConfigFile::beginGroup(settings.get(), QStringLiteral("equalizer"));
    // Arguments after the key: default, lower bound, upper bound.
    QCOMPARE(ConfigFile::readInt(settings.get(), QStringLiteral("slider32Hz"), 0, -12, 12),
             expected);
    // Without bounds, the nearest int.
    const int unbounded = ConfigFile::readInt(settings.get(), QStringLiteral("slider32Hz"), 0);
    // Same sign and at least as far from zero as the bounded result: 4294967298 without bounds
    // must give a large positive int, not 2.
    QCOMPARE(unbounded < 0, expected < 0);
    QVERIFY(qAbs(qint64(unbounded)) >= qAbs(expected));
    // A missing key gives the default, which lies inside the bounds.
    QCOMPARE(ConfigFile::readInt(settings.get(), QStringLiteral("slider64Hz"), -5, -12, 12), -5);
    settings->endGroup();
}

// Creates the Qt application object and runs the slots above in the order QtTest defines.
QTEST_MAIN(tst_ConfigFile)
#include "tst_configfile.moc"
