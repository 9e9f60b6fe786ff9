// SPDX-License-Identifier: GPL-3.0-or-later
// Where the translation files are looked for: only where the program was put, never the
// working directory.

#include "settings/languages.h"

#include "buildconfig.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// A name no installed copy of the program holds: the configured data folder is searched too,
// and a real en.qm there would be found where the table expects nothing.
static QString qmName()
{
    return QStringLiteral("lookup-test-only.qm");
}

class tst_TranslationLookup : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void firstPlaceThatHasIt_data();
    void firstPlaceThatHasIt();
    void configuredDataDirectoryLast();

private:
    std::unique_ptr<QTemporaryDir> m_root;
    QString m_oldCurrent;
};

void tst_TranslationLookup::init()
{
    m_root.reset(new QTemporaryDir);
    QVERIFY(m_root->isValid());
    // An install to a prefix of the user's own: <prefix>/bin and <prefix>/share, and a
    // Downloads folder the program is started from.
    for (const char *dir :
         {"prefix/bin/translations", "prefix/share/headset-companion/translations", "Downloads"}) {
        QVERIFY(QDir().mkpath(m_root->filePath(QString::fromLatin1(dir))));
    }
    m_oldCurrent = QDir::currentPath();
    QVERIFY(QDir::setCurrent(m_root->filePath(QStringLiteral("Downloads"))));
    Languages::setApplicationDirForTesting(m_root->filePath(QStringLiteral("prefix/bin")));
}

void tst_TranslationLookup::cleanup()
{
    Languages::setApplicationDirForTesting(QString());
    QDir::setCurrent(m_oldCurrent);
}

void tst_TranslationLookup::firstPlaceThatHasIt_data()
{
    QTest::addColumn<QStringList>("holding"); // folders below the root that hold the file
    QTest::addColumn<QString>("expected"); // the one found; empty: none

    const QString cwd = QStringLiteral("Downloads");
    const QString beside = QStringLiteral("prefix/bin");
    const QString buildTree = QStringLiteral("prefix/bin/translations");
    const QString share = QStringLiteral("prefix/share/headset-companion/translations");

    QTest::newRow("only in the working directory") << QStringList {cwd} << QString();
    QTest::newRow("working directory and installed") << QStringList {cwd, share} << share;
    QTest::newRow("beside the executable first")
        << QStringList {beside, buildTree, share} << beside;
    QTest::newRow("build tree's translations folder")
        << QStringList {buildTree, share} << buildTree;
    QTest::newRow("relocated install") << QStringList {share} << share;
}

void tst_TranslationLookup::firstPlaceThatHasIt()
{
    QFETCH(QStringList, holding);
    QFETCH(QString, expected);

    for (const QString &dir : holding) {
        QFile file(m_root->filePath(dir + QLatin1Char('/') + qmName()));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not a translation");
    }
    const QString found = Languages::locateTranslation(qmName());
    QCOMPARE(found,
             expected.isEmpty() ? QString()
                                : m_root->filePath(expected + QLatin1Char('/') + qmName()));
}

void tst_TranslationLookup::configuredDataDirectoryLast()
{
    const QStringList dirs = Languages::searchDirs();
    QCOMPARE(dirs.last(), QStringLiteral(HC_DATA_DIR "/translations"));
    QVERIFY(!dirs.contains(QDir::currentPath()));
    QVERIFY(!dirs.contains(QStringLiteral(".")));
}

QTEST_GUILESS_MAIN(tst_TranslationLookup)
#include "tst_translationlookup.moc"
