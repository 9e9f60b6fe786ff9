// SPDX-License-Identifier: GPL-3.0-or-later
// The layers of the source tree, checked on the tree and on the built tool: an include that
// runs upward, two parts that include each other, or a GUI library creeping into headsetctl,
// fails here rather than in review.
#include <QDirIterator>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QRegularExpression &projectInclude()
{
    static const QRegularExpression include(QStringLiteral("^\\s*#\\s*include\\s+\"([^\"]+)\""),
                                            QRegularExpression::MultilineOption);
    return include;
}

// A unit is a header and its source together, named by folder and base name as includes
// name them: "settings/configfile" for configfile.h and configfile.cpp.
QString unitOf(const QString &path)
{
    const int dot = path.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? path : path.left(dot);
}

// Every pair of units under `root` that include each other, as "a <-> b" with a before b,
// sorted. Includes without a folder (generated forms, the build configuration) belong to no
// unit.
QStringList mutualIncludes(const QString &root)
{
    QMap<QString, QSet<QString>> uses;
    QDirIterator files(root, {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            qWarning("cannot read %s", qPrintable(path));
            continue;
        }
        const QString unit = unitOf(QDir(root).relativeFilePath(path));
        auto matches = projectInclude().globalMatch(QString::fromUtf8(file.readAll()));
        while (matches.hasNext()) {
            const QString header = matches.next().captured(1);
            if (header.contains(QLatin1Char('/')) && unitOf(header) != unit) {
                uses[unit].insert(unitOf(header));
            }
        }
    }
    QStringList pairs;
    for (auto it = uses.cbegin(); it != uses.cend(); ++it) {
        for (const QString &other : it.value()) {
            if (it.key() < other && uses.value(other).contains(it.key())) {
                pairs << QStringLiteral("%1 <-> %2").arg(it.key(), other);
            }
        }
    }
    pairs.sort();
    return pairs;
}

// Every line under `root` that assigns the transport's connection flag, as "file:line: text":
// the suites raise and drop the connection through the device link instead. A comparison
// (`==`) is a read and passes.
QStringList flagWrites(const QString &root)
{
    static const QRegularExpression write(
        QStringLiteral("m_deviceConnected\\s*(\\.\\s*store\\s*\\(|=(?!=)|\\|=|&=|\\^=)"));
    QStringList found;
    QDirIterator files(root, {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            qWarning("cannot read %s", qPrintable(path));
            continue;
        }
        const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
        for (int i = 0; i < lines.size(); ++i) {
            if (write.match(lines.at(i)).hasMatch()) {
                found << QStringLiteral("%1:%2: %3")
                             .arg(QDir(root).relativeFilePath(path))
                             .arg(i + 1)
                             .arg(lines.at(i).trimmed());
            }
        }
    }
    found.sort();
    return found;
}

} // namespace

class TestLayers : public QObject
{
    Q_OBJECT

private slots:
    void includesRunDownward_data();
    void includesRunDownward();
    void mutualIncludesFound_data();
    void mutualIncludesFound();
    void noTwoUnitsIncludeEachOther();
    void reachesNoPage_data();
    void reachesNoPage();
    void flagWritesFound_data();
    void flagWritesFound();
    void noSuiteWritesTheConnectionFlag_data();
    void noSuiteWritesTheConnectionFlag();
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
    const QRegularExpression &include = projectInclude();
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

// The check below on small trees whose answer is known: a check that finds nothing proves
// nothing unless it can find something.
void TestLayers::mutualIncludesFound_data()
{
    QTest::addColumn<QStringList>("files"); // "path: included header", one include each
    QTest::addColumn<QStringList>("pairs");

    QTest::newRow("header includes header")
        << QStringList {"a/one.h: a/two.h", "a/two.h: a/one.h"} << QStringList {"a/one <-> a/two"};
    QTest::newRow("a source includes back")
        << QStringList {"a/one.h: b/two.h", "b/two.cpp: a/one.h"}
        << QStringList {"a/one <-> b/two"};
    QTest::newRow("one way only") << QStringList {"a/one.cpp: a/two.h", "a/two.h: a/three.h"}
                                  << QStringList();
    QTest::newRow("a source includes its own header")
        << QStringList {"a/one.cpp: a/one.h", "a/one.h: a/two.h"} << QStringList();
    QTest::newRow("same name in two folders")
        << QStringList {"a/one.cpp: b/two.h", "b/two.cpp: c/one.h"} << QStringList();
}

void TestLayers::mutualIncludesFound()
{
    QFETCH(QStringList, files);
    QFETCH(QStringList, pairs);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    for (const QString &entry : files) {
        const int colon = entry.indexOf(QLatin1Char(':'));
        const QString path = dir.filePath(entry.left(colon));
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        QFile file(path);
        QVERIFY(file.open(QIODevice::Append));
        file.write(QStringLiteral("#include <QString>\n#include \"%1\"\n")
                       .arg(entry.mid(colon + 1).trimmed())
                       .toUtf8());
    }
    QCOMPARE(mutualIncludes(dir.path()), pairs);
}

void TestLayers::noTwoUnitsIncludeEachOther()
{
    const QString root = qEnvironmentVariable("HC_SOURCE_DIR") + QStringLiteral("/src");
    QVERIFY2(QFileInfo(root).isDir(), qPrintable(root));
    const QStringList pairs = mutualIncludes(root);
    QVERIFY2(pairs.isEmpty(), qPrintable(pairs.join(QLatin1String("; "))));
}

// Parts of the program that see the pages only as widgets, or reach the headset through the
// model only: they include no page header and not the window's (a second path to the
// headset's state beside the model).
void TestLayers::reachesNoPage_data()
{
    QTest::addColumn<QString>("unit");
    QTest::newRow("window accessibility") << "app/windowaccessibility";
    QTest::newRow("bus service") << "app/busservice";
    QTest::newRow("bus methods") << "app/busmethods";
    QTest::newRow("tray") << "app/trayicon";
}

void TestLayers::reachesNoPage()
{
    QFETCH(QString, unit);

    const QString root = qEnvironmentVariable("HC_SOURCE_DIR") + QStringLiteral("/src/");
    QStringList offences;
    int seen = 0;
    for (const QString &suffix : {QStringLiteral(".h"), QStringLiteral(".cpp")}) {
        QFile file(root + unit + suffix);
        if (!file.open(QIODevice::ReadOnly)) {
            continue;
        }
        ++seen;
        auto matches = projectInclude().globalMatch(QString::fromUtf8(file.readAll()));
        while (matches.hasNext()) {
            const QString header = matches.next().captured(1);
            if (header.startsWith(QLatin1String("pages/"))
                || header == QLatin1String("app/mainwindow.h")) {
                offences << QStringLiteral("%1%2: \"%3\"").arg(unit, suffix, header);
            }
        }
    }
    QVERIFY2(seen > 0, qPrintable(root + unit));
    QVERIFY2(offences.isEmpty(), qPrintable(offences.join(QLatin1String("; "))));
}

void TestLayers::flagWritesFound_data()
{
    QTest::addColumn<QString>("line"); // FLAG stands for the flag's name
    QTest::addColumn<bool>("write");

    QTest::newRow("through the singleton") << "CMainControl::getInstance()->FLAG = true;" << true;
    QTest::newRow("through a pointer, no spaces") << "control->FLAG=false;" << true;
    QTest::newRow("store") << "control->FLAG.store(connected);" << true;
    QTest::newRow("compound") << "control->FLAG |= up;" << true;
    QTest::newRow("compared") << "QVERIFY(control->FLAG == true);" << false;
    QTest::newRow("loaded") << "QCOMPARE(control->FLAG.load(), connected);" << false;
    QTest::newRow("read") << "QVERIFY(!CMainControl::getInstance()->FLAG);" << false;
    QTest::newRow("through the link") << "TestSupport::setHeadsetConnected(true);" << false;
}

void TestLayers::flagWritesFound()
{
    QFETCH(QString, line);
    QFETCH(bool, write);
    // The flag's name is put together here, so that this file passes its own check.
    line.replace(QStringLiteral("FLAG"), QStringLiteral("m_device") + QStringLiteral("Connected"));

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("a"))));
    QFile file(dir.filePath(QStringLiteral("a/tst_one.cpp")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QStringLiteral("void f()\n{\n    %1\n}\n").arg(line).toUtf8());
    file.close();
    QCOMPARE(flagWrites(dir.path()),
             write ? QStringList {QStringLiteral("a/tst_one.cpp:3: ") + line} : QStringList());
}

// The suites and benchmarks have the headset connected and disconnected through the device
// link (tests/common/devicelink.h), never by writing the transport's flag.
void TestLayers::noSuiteWritesTheConnectionFlag_data()
{
    QTest::addColumn<QString>("folder");
    QTest::newRow("tests") << "tests";
    QTest::newRow("bench") << "bench";
}

void TestLayers::noSuiteWritesTheConnectionFlag()
{
    QFETCH(QString, folder);

    const QString root = qEnvironmentVariable("HC_SOURCE_DIR") + QLatin1Char('/') + folder;
    QVERIFY2(QFileInfo(root).isDir(), qPrintable(root));
    const QStringList writes = flagWrites(root);
    QVERIFY2(writes.isEmpty(), qPrintable(writes.join(QLatin1String("; "))));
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
