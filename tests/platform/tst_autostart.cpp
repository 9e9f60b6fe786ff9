// SPDX-License-Identifier: GPL-3.0-or-later
// Start at login: the XDG autostart entry, where it goes, what it runs, and failures.
#include "platform/autostart.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

// Every test function runs in a fresh temporary directory, with XDG_CONFIG_HOME pointed into it,
// so the Autostart calls read and write there and never in the real user's configuration. cleanup
// restores the environment after each function.
class TestAutostart : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void entryFollowsXdgConfigHome_data();
    void entryFollowsXdgConfigHome();
    void execValueQuotesThePath_data();
    void execValueQuotesThePath();
    void enableWritesAndDisableRemoves();
    void failuresLeaveTheEntryAsItWas_data();
    void failuresLeaveTheEntryAsItWas();
    void legacyEntryIsRecognisedAndMoved_data();
    void legacyEntryIsRecognisedAndMoved();
    void legacyEntryReadAsTheDesktopReadsIt_data();
    void legacyEntryReadAsTheDesktopReadsIt();

private:
    // The "config" folder is not created by init. Tests that need it call mkpath themselves;
    // entryFollowsXdgConfigHome relies on setEnabled creating the whole path on its own.
    QString configHome() const { return m_dir->filePath(QStringLiteral("config")); }
    // The older file name that moveLegacyEntry migrates from. isEnabled also reads it, since the
    // legacy tests expect it to report on when only this file exists.
    QString legacyEntry() const
    {
        return configHome() + QStringLiteral("/autostart/headset-companion.desktop");
    }
    QString entry() const
    {
        return configHome()
            + QStringLiteral("/autostart/io.github.headset_companion.HeadsetCompanion.desktop");
    }

    // Owned here: made in init and deleted in cleanup, and deleting it removes the whole tree,
    // entries included.
    QTemporaryDir *m_dir = nullptr;
    QByteArray m_savedHome;
    // qgetenv returns a null array for an unset variable. cleanup uses that to tell "unset" from
    // "set but empty".
    QByteArray m_savedConfigHome;
};

void TestAutostart::init()
{
    // Made per test function rather than once in initTestCase, so no file left by one row or test
    // can change what the next one sees.
    m_dir = new QTemporaryDir;
    QVERIFY(m_dir->isValid());
    // Saved because entryFollowsXdgConfigHome overrides HOME to test the ~/.config fallback.
    m_savedHome = qgetenv("HOME");
    m_savedConfigHome = qgetenv("XDG_CONFIG_HOME");
    // encodeName gives the path in the local 8-bit file name encoding that the environment
    // expects.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(configHome()));
}

void TestAutostart::cleanup()
{
    qputenv("HOME", m_savedHome);
    // isNull rather than isEmpty, so a variable that was set to an empty value is put back as set,
    // not removed.
    if (m_savedConfigHome.isNull()) {
        qunsetenv("XDG_CONFIG_HOME");
    } else {
        qputenv("XDG_CONFIG_HOME", m_savedConfigHome);
    }
    delete m_dir;
    m_dir = nullptr;
}

void TestAutostart::entryFollowsXdgConfigHome_data()
{
    QTest::addColumn<bool>("setConfigHome");
    QTest::newRow("XDG_CONFIG_HOME") << true;
    QTest::newRow("unset: ~/.config") << false;
}

void TestAutostart::entryFollowsXdgConfigHome()
{
    QFETCH(bool, setConfigHome);
    // This folder is never created, so the "unset" row also checks that setEnabled makes
    // ~/.config/autostart itself.
    const QString home = m_dir->filePath(QStringLiteral("home"));
    qputenv("HOME", QFile::encodeName(home));
    if (!setConfigHome) {
        qunsetenv("XDG_CONFIG_HOME");
    }
    // With home at /tmp/t/home and no XDG_CONFIG_HOME, the expected path is
    // /tmp/t/home/.config/autostart/ followed by the entry's file name.
    const QString expected = (setConfigHome ? configHome() : home + QStringLiteral("/.config"))
        + QStringLiteral("/autostart/io.github.headset_companion.HeadsetCompanion.desktop");
    QCOMPARE(Autostart::entryPath(), expected);

    QString error;
    QVERIFY2(Autostart::setEnabled(true, QStringLiteral("/usr/bin/headset-companion"), &error),
             qPrintable(error));
    QVERIFY(QFile::exists(expected));
    QVERIFY(Autostart::isEnabled());
}

// Two escaping layers are expected in turn. The path is quoted only when it needs it, and every %
// is doubled. Then the desktop-file value escaping doubles each backslash and writes a newline as
// \n. For the backslash row, the path a\b becomes a\\b inside quotes and a\\\\b in the value,
// which is eight backslashes in this C++ source.
void TestAutostart::execValueQuotesThePath_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("exec");

    QTest::newRow("plain") << "/usr/bin/headset-companion"
                           << "/usr/bin/headset-companion --hidden";
    QTest::newRow("space") << "/home/a b/hc"
                           << "\"/home/a b/hc\" --hidden";
    // A literal % would start a field code.
    QTest::newRow("percent") << "/opt/100%/hc"
                             << "/opt/100%%/hc --hidden";
    QTest::newRow("percent and space") << "/opt/50% off/hc"
                                       << "\"/opt/50%% off/hc\" --hidden";
    // Inside quotes $ and " get a backslash, which the value's own escaping doubles.
    QTest::newRow("dollar") << "/opt/$HOME/hc"
                            << "\"/opt/\\\\$HOME/hc\" --hidden";
    QTest::newRow("double quote") << "/opt/a\"b/hc"
                                  << "\"/opt/a\\\\\"b/hc\" --hidden";
    QTest::newRow("backslash") << "/opt/a\\b/hc"
                               << "\"/opt/a\\\\\\\\b/hc\" --hidden";
    // A single quote only forces the double quotes; it gets no backslash.
    QTest::newRow("single quote") << "/home/o'neil/hc"
                                  << "\"/home/o'neil/hc\" --hidden";
    // A newline would end the line and the entry with it.
    QTest::newRow("newline") << "/opt/a\nb/hc"
                             << "\"/opt/a\\nb/hc\" --hidden";
}

void TestAutostart::execValueQuotesThePath()
{
    QFETCH(QString, program);
    QFETCH(QString, exec);
    // execValue is checked as a pure string function; nothing is written to disk.
    QCOMPARE(Autostart::execValue(program), exec);
}

void TestAutostart::enableWritesAndDisableRemoves()
{
    QString error;
    // The directory is new, so no entry exists yet.
    QVERIFY(!Autostart::isEnabled());
    // Off when already off is no failure.
    QVERIFY(Autostart::setEnabled(false, QStringLiteral("/x"), &error));

    // The space forces a quoted Exec, while TryExec below must keep the bare path.
    const QString program = QStringLiteral("/home/me/my apps/headset-companion");
    QVERIFY2(Autostart::setEnabled(true, program, &error), qPrintable(error));
    QVERIFY(Autostart::isEnabled());
    QFile file(entry());
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Splitting on '\n' and matching whole lines means keys must be written with no blanks around
    // '=' and with LF endings.
    const QList<QByteArray> lines = file.readAll().split('\n');
    file.close();
    QCOMPARE(lines.first(), QByteArray("[Desktop Entry]"));
    QVERIFY(lines.contains("Type=Application"));
    QVERIFY(lines.contains("Exec=\"/home/me/my apps/headset-companion\" --hidden"));
    // Skipped once the program is gone; started after the panel that holds the tray.
    QVERIFY(lines.contains("TryExec=/home/me/my apps/headset-companion"));
    QVERIFY(lines.contains("X-GNOME-Autostart-Delay=3"));
    QVERIFY(lines.contains("X-KDE-autostart-after=panel"));
    // Written in place: no scratch file beside it.
    QCOMPARE(
        QDir(configHome() + QStringLiteral("/autostart")).entryList(QDir::Files | QDir::Hidden),
        QStringList {"io.github.headset_companion.HeadsetCompanion.desktop"});

    // Again: still one entry, now for the program as it is today.
    QVERIFY(Autostart::setEnabled(true, QStringLiteral("/usr/bin/headset-companion"), &error));
    // The same QFile is reopened after close, so it reads the file as the second setEnabled
    // rewrote it. The newlines around the match make Exec a whole line.
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll().contains("\nExec=/usr/bin/headset-companion --hidden\n"));
    file.close();

    // The program passed here differs from the one last written, so removal must not depend on it.
    QVERIFY2(Autostart::setEnabled(false, program, &error), qPrintable(error));
    QVERIFY(!Autostart::isEnabled());
    QVERIFY(!QFile::exists(entry()));
}

void TestAutostart::failuresLeaveTheEntryAsItWas_data()
{
    // The error column is a message prefix: a failed enable when the autostart folder cannot be
    // made, and a failed disable when the entry cannot be removed.
    QTest::addColumn<bool>("enable");
    QTest::addColumn<QString>("error");
    QTest::newRow("the folder cannot be made") << true << "Cannot create the folder";
    QTest::newRow("the entry cannot be removed") << false << "Cannot remove";
}

void TestAutostart::failuresLeaveTheEntryAsItWas()
{
    QFETCH(bool, enable);
    QFETCH(QString, error);
    // The config folder exists, so the blocker made below is the only obstacle.
    QVERIFY(QDir().mkpath(configHome()));
    if (enable) {
        // A file where the folder should be (no permission trick: the tests may run as root).
        QFile blocker(configHome() + QStringLiteral("/autostart"));
        // Opening for writing creates the empty file; the QFile destructor closes it at the end of
        // the block.
        QVERIFY(blocker.open(QIODevice::WriteOnly));
    } else {
        // A folder by the entry's name cannot be unlinked.
        QVERIFY(QDir().mkpath(entry() + QStringLiteral("/keep")));
    }
    // Recorded rather than assumed: the test asks only that a failure leaves isEnabled as it was,
    // whatever a folder at the entry path counts as.
    const bool enabledBefore = Autostart::isEnabled();

    QString message;
    QVERIFY(!Autostart::setEnabled(enable, QStringLiteral("/usr/bin/headset-companion"), &message));
    // startsWith leaves the text after the fixed prefix free.
    QVERIFY2(message.startsWith(error), qPrintable(message));
    QCOMPARE(Autostart::isEnabled(), enabledBefore);
}

void TestAutostart::legacyEntryIsRecognisedAndMoved_data()
{
    QTest::addColumn<QByteArray>("legacy");
    QTest::addColumn<QByteArray>("current"); // empty: none
    QTest::addColumn<QList<QByteArray>>("expectedLines");
    QTest::addColumn<bool>("on"); // whether the session starts it, before and after

    // A legacy entry for a different program path, switched on for GNOME. The rows below vary its
    // keys or add an entry under the new name.
    const QByteArray written
        = "[Desktop Entry]\nType=Application\nExec=/usr/local/bin/headset-companion "
          "--hidden\nX-GNOME-Autostart-enabled=true\n";
    // The move rewrites Exec and TryExec for the program passed to moveLegacyEntry and keeps the
    // desktop's enabled key.
    QTest::newRow("moved, for today's program")
        << written << QByteArray()
        << QList<QByteArray> {"Exec=/usr/bin/headset-companion --hidden",
                              "TryExec=/usr/bin/headset-companion",
                              "X-GNOME-Autostart-enabled=true"}
        << true;
    QByteArray gnomeOff = written;
    gnomeOff.replace("enabled=true", "enabled=false");
    QTest::newRow("switched off by the desktop stays off")
        << gnomeOff << QByteArray() << QList<QByteArray> {"X-GNOME-Autostart-enabled=false"}
        << false;
    QTest::newRow("hidden stays hidden")
        << written + "Hidden=true\n"
        << QByteArray() << QList<QByteArray> {"Hidden=true"} << false;
    // When both files exist, the new-name entry is kept untouched, with its /opt/hc Exec not
    // rewritten, and the legacy file is only removed.
    QTest::newRow("an entry under the new name wins")
        << written << QByteArray("[Desktop Entry]\nExec=/opt/hc --hidden\n")
        << QList<QByteArray> {"Exec=/opt/hc --hidden"} << true;
}

void TestAutostart::legacyEntryIsRecognisedAndMoved()
{
    QFETCH(QByteArray, legacy);
    QFETCH(QByteArray, current);
    QFETCH(QList<QByteArray>, expectedLines);
    QFETCH(bool, on);
    QVERIFY(QDir().mkpath(configHome() + QStringLiteral("/autostart")));
    QFile old(legacyEntry());
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write(legacy);
    old.close();
    // An empty current means no new-name entry. The QFile closes at the end of this block, so the
    // bytes are on disk before isEnabled reads them.
    if (!current.isEmpty()) {
        QFile now(entry());
        QVERIFY(now.open(QIODevice::WriteOnly));
        now.write(current);
    }
    // Before the move, isEnabled must already judge the legacy file the way the moved one will be
    // judged.
    QCOMPARE(Autostart::isEnabled(), on);

    QString error;
    QVERIFY2(Autostart::moveLegacyEntry(QStringLiteral("/usr/bin/headset-companion"), &error),
             qPrintable(error));
    // The legacy file is gone in every row, including the one where the new-name entry wins.
    QVERIFY(!QFile::exists(legacyEntry()));
    QCOMPARE(Autostart::isEnabled(), on);
    QFile moved(entry());
    QVERIFY(moved.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = moved.readAll().split('\n');
    // Only the listed lines are required; anything else in the moved file is left free.
    for (const QByteArray &line : expectedLines) {
        QVERIFY2(lines.contains(line), line.constData());
    }
    moved.close();
    // Nothing left to move; switching off removes whatever is there.
    QVERIFY(Autostart::moveLegacyEntry(QStringLiteral("/usr/bin/headset-companion"), &error));
    // Opening for writing recreates the legacy file empty, so the following disable must remove a
    // leftover legacy entry too.
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.close();
    QVERIFY(Autostart::setEnabled(false, QStringLiteral("/usr/bin/headset-companion"), &error));
    QVERIFY(!Autostart::isEnabled());
    QVERIFY(!QFile::exists(legacyEntry()));
}

// The legacy entry read as the desktop reads it: blanks around =, CRLF, comments and any
// size count as the session counts them; an entry that is off stays off; the user's Exec and
// keys survive the move; what is no readable entry stays where it is and counts as off.
void TestAutostart::legacyEntryReadAsTheDesktopReadsIt_data()
{
    QTest::addColumn<QString>("kind"); // file, folder, dangling, fifo
    QTest::addColumn<QByteArray>("legacy");
    QTest::addColumn<bool>("on");
    // Rows with an empty list expect the legacy path to stay where it is and no new entry to
    // appear.
    QTest::addColumn<QList<QByteArray>>("expectedLines"); // empty with `kind` != file: not moved

    const QByteArray head = "[Desktop Entry]\nType=Application\n"
                            "Exec=/usr/local/bin/headset-companion --hidden\n";
    // Blanks around '=' must still be read as Hidden, and the moved entry writes the key back as
    // Hidden=true.
    QTest::newRow("Hidden = true") << "file" << head + "Hidden = true\n"
                                   << false << QList<QByteArray> {"Hidden=true"};
    // The moved line is matched after a split on '\n' with no '\r' left, so the move must rewrite
    // CRLF as LF.
    QTest::newRow("CRLF, switched off")
        << "file"
        << QByteArray("[Desktop Entry]\r\nType=Application\r\nExec=/usr/local/bin/"
                      "headset-companion --hidden\r\nX-GNOME-Autostart-enabled=false\r\n")
        << false << QList<QByteArray> {"X-GNOME-Autostart-enabled=false"};
    // A 70 KiB comment pushes Hidden past 64 KiB, so a reader that stopped at a size limit would
    // wrongly count the entry as on.
    QTest::newRow("over 64 KiB, hidden at the end")
        << "file" << head + "# " + QByteArray(70 * 1024, 'x') + "\nHidden=true\n"
        << false << QList<QByteArray> {"Hidden=true"};
    // Neither the commented Hidden nor the blank-only line counts. The head has no enabled key, so
    // X-GNOME-Autostart-enabled=true is one the move adds.
    QTest::newRow("a comment switches nothing off")
        << "file" << head + "# Hidden=true\n  \n"
        << true << QList<QByteArray> {"X-GNOME-Autostart-enabled=true"};
    // Hidden counts only in [Desktop Entry]; the other group is carried into the moved file.
    QTest::newRow("switched off in another group only")
        << "file" << head + "[Desktop Action Quiet]\nHidden=true\n"
        << true << QList<QByteArray> {"[Desktop Action Quiet]", "X-GNOME-Autostart-enabled=true"};
    // The user's own Exec is kept verbatim, not replaced, while TryExec still names today's
    // program. The UTF-8 name and the delay of 10 survive instead of the default delay of 3.
    QTest::newRow("the user's Exec and keys")
        << "file"
        << QByteArray("[Desktop Entry]\nType=Application\nExec=env QT_SCALE_FACTOR=2 "
                      "/usr/local/bin/headset-companion --hidden --verbose\n"
                      "Name[de]=Kopfh\xc3\xb6rer\nX-GNOME-Autostart-Delay=10\n")
        << true
        << QList<QByteArray> {"Exec=env QT_SCALE_FACTOR=2 /usr/local/bin/headset-companion "
                              "--hidden --verbose",
                              "Name[de]=Kopfh\xc3\xb6rer", "X-GNOME-Autostart-Delay=10",
                              "TryExec=/usr/bin/headset-companion"};
    // An empty file has no [Desktop Entry] group, so it is no entry: it counts as off and is left
    // in place.
    QTest::newRow("empty") << "file" << QByteArray() << false << QList<QByteArray>();
    // The length is given explicitly because the embedded NUL bytes would otherwise end the
    // literal early.
    QTest::newRow("binary") << "file"
                            << QByteArray("\x7f"
                                          "ELF\x02\x01\x01\0\0\xff\xfe",
                                          12)
                            << false << QList<QByteArray>();
    QTest::newRow("folder") << "folder" << QByteArray() << false << QList<QByteArray>();
    QTest::newRow("dangling link") << "dangling" << QByteArray() << false << QList<QByteArray>();
    QTest::newRow("FIFO") << "fifo" << QByteArray() << false << QList<QByteArray>();
}

void TestAutostart::legacyEntryReadAsTheDesktopReadsIt()
{
    QFETCH(QString, kind);
    QFETCH(QByteArray, legacy);
    QFETCH(bool, on);
    QFETCH(QList<QByteArray>, expectedLines);
    QVERIFY(QDir().mkpath(configHome() + QStringLiteral("/autostart")));
    if (kind == QLatin1String("folder")) {
        QVERIFY(QDir().mkpath(legacyEntry()));
    } else if (kind == QLatin1String("dangling")) {
        // QFile::link(target, link) makes a symlink to a file that is never created.
        QVERIFY(QFile::link(m_dir->filePath(QStringLiteral("nowhere.desktop")), legacyEntry()));
    } else if (kind == QLatin1String("fifo")) {
        // A FIFO with no writer would block a plain open for reading, so this row would hang if
        // either call opened it that way.
        QCOMPARE(::mkfifo(QFile::encodeName(legacyEntry()).constData(), 0600), 0);
    } else {
        QFile old(legacyEntry());
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write(legacy);
    }
    const bool moves = !expectedLines.isEmpty();
    QCOMPARE(Autostart::isEnabled(), on);
    if (!moves) {
        // The expected warning must be emitted, or the test fails. It is registered after the
        // first isEnabled call, so it matches a warning from the move or from the later check.
        QTest::ignoreMessage(
            QtWarningMsg, QRegularExpression(QStringLiteral("^start at login: .*counts as off$")));
    }
    QString error;
    // Leaving an unreadable legacy path alone is not an error, so the move still returns true.
    QVERIFY2(Autostart::moveLegacyEntry(QStringLiteral("/usr/bin/headset-companion"), &error),
             qPrintable(error));
    QCOMPARE(Autostart::isEnabled(), on);
    const QFileInfo left(legacyEntry());
    // isSymLink is needed because exists() follows the link and is false for a dangling one.
    QCOMPARE(left.exists() || left.isSymLink(), !moves);
    QCOMPARE(QFileInfo::exists(entry()), moves);
    if (moves) {
        QFile moved(entry());
        QVERIFY(moved.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = moved.readAll().split('\n');
        for (const QByteArray &line : expectedLines) {
            QVERIFY2(lines.contains(line), line.constData());
        }
        // The moved file must carry the main group header, whatever other groups it keeps.
        QVERIFY(lines.contains("[Desktop Entry]"));
    }
}

QTEST_GUILESS_MAIN(TestAutostart)
#include "tst_autostart.moc"
