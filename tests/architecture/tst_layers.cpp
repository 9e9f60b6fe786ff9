// SPDX-License-Identifier: GPL-3.0-or-later
// The layers of the source tree, checked on the tree and on the built tool: an include that
// runs upward, or a GUI library creeping into headsetctl, fails here rather than in review.
#include <QDirIterator>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

class TestLayers : public QObject
{
    Q_OBJECT

private slots:
    void includesRunDownward_data();
    void includesRunDownward();
    void busAndTrayIncludeNoPage_data();
    void busAndTrayIncludeNoPage();
    void headsetctlLoadsNoGuiLibrary_data();
    void headsetctlLoadsNoGuiLibrary();
};

void TestLayers::includesRunDownward_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QStringList>("mayInclude");

    QTest::newRow("app") << "app" << QStringList {"app",      "pages",  "ui",      "model",
                                                  "settings", "device", "platform"};
    QTest::newRow("pages") << "pages" << QStringList {"pages",    "ui",     "model",
                                                      "settings", "device", "platform"};
    QTest::newRow("model") << "model" << QStringList {"model", "settings", "device", "platform"};
    QTest::newRow("ui") << "ui" << QStringList {"ui", "platform"};
    QTest::newRow("settings") << "settings" << QStringList {"settings"};
    QTest::newRow("device") << "device" << QStringList {"device"};
    QTest::newRow("platform") << "platform" << QStringList {"platform"};
}

void TestLayers::includesRunDownward()
{
    QFETCH(QString, folder);
    QFETCH(QStringList, mayInclude);

    const QString root = qEnvironmentVariable("HC_SOURCE_DIR") + QStringLiteral("/src/");
    QVERIFY2(QFileInfo(root + folder).isDir(), qPrintable(root + folder));
    // A project include names its folder; generated headers (forms, build configuration)
    // have none and belong to whoever includes them.
    static const QRegularExpression include(QStringLiteral("^\\s*#\\s*include\\s+\"([^\"]+)\""),
                                            QRegularExpression::MultilineOption);
    QStringList offences;
    QDirIterator files(root + folder, {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                       QDirIterator::Subdirectories);
    int seen = 0;
    while (files.hasNext()) {
        QFile file(files.next());
        QVERIFY(file.open(QIODevice::ReadOnly));
        ++seen;
        const QString text = QString::fromUtf8(file.readAll());
        auto matches = include.globalMatch(text);
        while (matches.hasNext()) {
            const QString header = matches.next().captured(1);
            const int slash = header.indexOf(QLatin1Char('/'));
            if (slash < 0) {
                if (!header.startsWith(QLatin1String("ui_"))
                    && header != QLatin1String("buildconfig.h")) {
                    offences << QStringLiteral("%1: \"%2\" does not name its folder")
                                    .arg(QFileInfo(file).fileName(), header);
                }
                continue;
            }
            if (!mayInclude.contains(header.left(slash))) {
                offences << QStringLiteral("%1: \"%2\"").arg(QFileInfo(file).fileName(), header);
            }
        }
    }
    QVERIFY(seen > 0);
    QVERIFY2(offences.isEmpty(), qPrintable(offences.join(QLatin1String("; "))));
}

// The session bus and the tray reach the headset through the model only: a page header there
// would be a second path to the headset's state beside it.
void TestLayers::busAndTrayIncludeNoPage_data()
{
    QTest::addColumn<QString>("file");
    for (const char *file :
         {"busservice.h", "busservice.cpp", "busmethods.cpp", "trayicon.h", "trayicon.cpp"}) {
        QTest::newRow(file) << QString::fromLatin1(file);
    }
}

void TestLayers::busAndTrayIncludeNoPage()
{
    QFETCH(QString, file);
    QFile source(qEnvironmentVariable("HC_SOURCE_DIR") + QStringLiteral("/src/app/") + file);
    QVERIFY2(source.open(QIODevice::ReadOnly), qPrintable(source.fileName()));
    static const QRegularExpression include(
        QStringLiteral("^\\s*#\\s*include\\s+\"(pages/[^\"]+|app/mainwindow\\.h)\""),
        QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = include.match(QString::fromUtf8(source.readAll()));
    QVERIFY2(!match.hasMatch(), qPrintable(match.captured(1)));
}

void TestLayers::headsetctlLoadsNoGuiLibrary_data()
{
    QTest::addColumn<QString>("library");
    QTest::newRow("Qt Widgets") << "libQt5Widgets";
    QTest::newRow("Qt Gui") << "libQt5Gui";
    QTest::newRow("libudev") << "libudev";
}

void TestLayers::headsetctlLoadsNoGuiLibrary()
{
    QFETCH(QString, library);

    QProcess readelf;
    readelf.start(QStringLiteral("readelf"),
                  {QStringLiteral("--dynamic"), qEnvironmentVariable("HC_HEADSETCTL")});
    QVERIFY2(readelf.waitForFinished(10000), "readelf did not run");
    QCOMPARE(readelf.exitCode(), 0);
    const QString dynamic = QString::fromUtf8(readelf.readAllStandardOutput());
    // The dynamic section is read, not guessed: it must name Qt Core.
    QVERIFY2(dynamic.contains(QLatin1String("[libQt5Core.so")), qPrintable(dynamic));
    QVERIFY2(!dynamic.contains(QStringLiteral("[%1.so").arg(library)), qPrintable(dynamic));
}

QTEST_GUILESS_MAIN(TestLayers)
#include "tst_layers.moc"
