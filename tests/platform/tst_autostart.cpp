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

private:
    QString configHome() const { return m_dir->filePath(QStringLiteral("config")); }
    QString entry() const { return configHome() + QStringLiteral("/autostart/headset-companion.desktop"); }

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
                             + QStringLiteral("/autostart/headset-companion.desktop");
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

    QTest::newRow("plain") << "/usr/bin/headset-companion" << "/usr/bin/headset-companion --hidden";
    QTest::newRow("space") << "/home/a b/hc" << "\"/home/a b/hc\" --hidden";
    // A literal % would start a field code.
    QTest::newRow("percent") << "/opt/100%/hc" << "/opt/100%%/hc --hidden";
    QTest::newRow("percent and space") << "/opt/50% off/hc" << "\"/opt/50%% off/hc\" --hidden";
    // Inside quotes $ and " get a backslash, which the value's own escaping doubles.
    QTest::newRow("dollar") << "/opt/$HOME/hc" << "\"/opt/\\\\$HOME/hc\" --hidden";
    QTest::newRow("double quote") << "/opt/a\"b/hc" << "\"/opt/a\\\\\"b/hc\" --hidden";
    QTest::newRow("backslash") << "/opt/a\\b/hc" << "\"/opt/a\\\\\\\\b/hc\" --hidden";
    QTest::newRow("single quote") << "/home/o'neil/hc" << "\"/home/o'neil/hc\" --hidden";
    // A newline would end the line and the entry with it.
    QTest::newRow("newline") << "/opt/a\nb/hc" << "\"/opt/a\\nb/hc\" --hidden";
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
    // Written in place: no scratch file beside it.
    QCOMPARE(QDir(configHome() + QStringLiteral("/autostart")).entryList(QDir::Files | QDir::Hidden),
             QStringList{"headset-companion.desktop"});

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

QTEST_GUILESS_MAIN(TestAutostart)
#include "tst_autostart.moc"
