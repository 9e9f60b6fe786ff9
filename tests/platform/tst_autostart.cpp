// SPDX-License-Identifier: GPL-3.0-or-later
// Start at login: the XDG autostart entry, where it goes, what it runs, and failures.
#include "platform/autostart.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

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

private:
    QString configHome() const { return m_dir->filePath(QStringLiteral("config")); }
    QString legacyEntry() const
    {
        return configHome() + QStringLiteral("/autostart/headset-companion.desktop");
    }
    QString entry() const
    {
        return configHome()
            + QStringLiteral("/autostart/io.github.headset_companion.HeadsetCompanion.desktop");
    }

    QTemporaryDir *m_dir = nullptr;
    QByteArray m_savedHome;
    QByteArray m_savedConfigHome;
};

void TestAutostart::init()
{
    m_dir = new QTemporaryDir;
    QVERIFY(m_dir->isValid());
    m_savedHome = qgetenv("HOME");
    m_savedConfigHome = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(configHome()));
}

void TestAutostart::cleanup()
{
    qputenv("HOME", m_savedHome);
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
    const QString home = m_dir->filePath(QStringLiteral("home"));
    qputenv("HOME", QFile::encodeName(home));
    if (!setConfigHome) {
        qunsetenv("XDG_CONFIG_HOME");
    }
    const QString expected = (setConfigHome ? configHome() : home + QStringLiteral("/.config"))
        + QStringLiteral("/autostart/io.github.headset_companion.HeadsetCompanion.desktop");
    QCOMPARE(Autostart::entryPath(), expected);

    QString error;
    QVERIFY2(Autostart::setEnabled(true, QStringLiteral("/usr/bin/headset-companion"), &error),
             qPrintable(error));
    QVERIFY(QFile::exists(expected));
    QVERIFY(Autostart::isEnabled());
}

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
    QCOMPARE(Autostart::execValue(program), exec);
}

void TestAutostart::enableWritesAndDisableRemoves()
{
    QString error;
    QVERIFY(!Autostart::isEnabled());
    // Off when already off is no failure.
    QVERIFY(Autostart::setEnabled(false, QStringLiteral("/x"), &error));

    const QString program = QStringLiteral("/home/me/my apps/headset-companion");
    QVERIFY2(Autostart::setEnabled(true, program, &error), qPrintable(error));
    QVERIFY(Autostart::isEnabled());
    QFile file(entry());
    QVERIFY(file.open(QIODevice::ReadOnly));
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
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll().contains("\nExec=/usr/bin/headset-companion --hidden\n"));
    file.close();

    QVERIFY2(Autostart::setEnabled(false, program, &error), qPrintable(error));
    QVERIFY(!Autostart::isEnabled());
    QVERIFY(!QFile::exists(entry()));
}

void TestAutostart::failuresLeaveTheEntryAsItWas_data()
{
    QTest::addColumn<bool>("enable");
    QTest::addColumn<QString>("error");
    QTest::newRow("the folder cannot be made") << true << "Cannot create the folder";
    QTest::newRow("the entry cannot be removed") << false << "Cannot remove";
}

void TestAutostart::failuresLeaveTheEntryAsItWas()
{
    QFETCH(bool, enable);
    QFETCH(QString, error);
    QVERIFY(QDir().mkpath(configHome()));
    if (enable) {
        // A file where the folder should be (no permission trick: the tests may run as root).
        QFile blocker(configHome() + QStringLiteral("/autostart"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
    } else {
        // A folder by the entry's name cannot be unlinked.
        QVERIFY(QDir().mkpath(entry() + QStringLiteral("/keep")));
    }
    const bool enabledBefore = Autostart::isEnabled();

    QString message;
    QVERIFY(!Autostart::setEnabled(enable, QStringLiteral("/usr/bin/headset-companion"), &message));
    QVERIFY2(message.startsWith(error), qPrintable(message));
    QCOMPARE(Autostart::isEnabled(), enabledBefore);
}

void TestAutostart::legacyEntryIsRecognisedAndMoved_data()
{
    QTest::addColumn<QByteArray>("legacy");
    QTest::addColumn<QByteArray>("current"); // empty: none
    QTest::addColumn<QList<QByteArray>>("expectedLines");

    const QByteArray written
        = "[Desktop Entry]\nType=Application\nExec=/usr/local/bin/headset-companion "
          "--hidden\nX-GNOME-Autostart-enabled=true\n";
    QTest::newRow("moved, for today's program")
        << written << QByteArray()
        << QList<QByteArray> {"Exec=/usr/bin/headset-companion --hidden",
                              "TryExec=/usr/bin/headset-companion",
                              "X-GNOME-Autostart-enabled=true"};
    QByteArray gnomeOff = written;
    gnomeOff.replace("enabled=true", "enabled=false");
    QTest::newRow("switched off by the desktop stays off")
        << gnomeOff << QByteArray() << QList<QByteArray> {"X-GNOME-Autostart-enabled=false"};
    QTest::newRow("hidden stays hidden") << written + "Hidden=true\n"
                                         << QByteArray() << QList<QByteArray> {"Hidden=true"};
    QTest::newRow("an entry under the new name wins")
        << written << QByteArray("[Desktop Entry]\nExec=/opt/hc --hidden\n")
        << QList<QByteArray> {"Exec=/opt/hc --hidden"};
}

void TestAutostart::legacyEntryIsRecognisedAndMoved()
{
    QFETCH(QByteArray, legacy);
    QFETCH(QByteArray, current);
    QFETCH(QList<QByteArray>, expectedLines);
    QVERIFY(QDir().mkpath(configHome() + QStringLiteral("/autostart")));
    QFile old(legacyEntry());
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write(legacy);
    old.close();
    if (!current.isEmpty()) {
        QFile now(entry());
        QVERIFY(now.open(QIODevice::WriteOnly));
        now.write(current);
    }
    QVERIFY(Autostart::isEnabled());

    QString error;
    QVERIFY2(Autostart::moveLegacyEntry(QStringLiteral("/usr/bin/headset-companion"), &error),
             qPrintable(error));
    QVERIFY(!QFile::exists(legacyEntry()));
    QVERIFY(Autostart::isEnabled());
    QFile moved(entry());
    QVERIFY(moved.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = moved.readAll().split('\n');
    for (const QByteArray &line : expectedLines) {
        QVERIFY2(lines.contains(line), line.constData());
    }
    moved.close();
    // Nothing left to move; switching off removes whatever is there.
    QVERIFY(Autostart::moveLegacyEntry(QStringLiteral("/usr/bin/headset-companion"), &error));
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.close();
    QVERIFY(Autostart::setEnabled(false, QStringLiteral("/usr/bin/headset-companion"), &error));
    QVERIFY(!Autostart::isEnabled());
    QVERIFY(!QFile::exists(legacyEntry()));
}

QTEST_GUILESS_MAIN(TestAutostart)
#include "tst_autostart.moc"
