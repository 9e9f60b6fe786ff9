// SPDX-License-Identifier: GPL-3.0-or-later
// The INI codec on its own, with Qt's INI reader as the judge: every text below reads to the
// same keys and values as QSettings::IniFormat reads it from a file, and what the codec
// writes is what QSettings writes.

#include "settings/inicodec.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

// Which items of a list value are null strings, as a string of 0s and 1s.
static QString nullItems(const QVariant &value)
{
    QString marks;
    for (const QString &item : value.toStringList()) {
        marks += item.isNull() ? QLatin1Char('1') : QLatin1Char('0');
    }
    return marks;
}

class tst_IniCodec : public QObject
{
    Q_OBJECT

private slots:
    void readsAsQtReads_data();
    void readsAsQtReads();
    void writesWhatItReads_data();
    void writesWhatItReads();
};

void tst_IniCodec::readsAsQtReads_data()
{
    QTest::addColumn<QByteArray>("text");

    QTest::newRow("escapes") << QByteArray(
        "a=\\x41\\101\\t\\\"\\\\\\?\\'\nb=x\\qy\nc=\\x\nd=\\x10041\n");
    QTest::newRow("blanks around values")
        << QByteArray("a =  padded \t\nb=\"  kept  \"\nc=esc\\x20 \n");
    QTest::newRow("quotes and lists")
        << QByteArray("a=\"x, y\"\nb=x, y ,z\nc=\"a\"b\"c\"\nd=,\ne=\"\",\n");
    QTest::newRow("comments") << QByteArray("; top\na=1;note\nb=\"x;y\"\n  ;indented\nc=2\n");
    QTest::newRow("continued lines") << QByteArray("a=one\\\ntwo\nb=x\\\r\ny\r\nc=3\r\n");
    QTest::newRow("%-escaped keys")
        << QByteArray("k%20a=1\n%U221A=2\n% 41=3\n%U0x42=4\n%0x=5\n%4=6\n%-1=7\n");
    QTest::newRow("sections") << QByteArray(
        "[general]\na=1\n[%General]\nb=2\n[ spaced ]\nc=3\n[a\\b]\nd=4\n"
        "[open\ne=5\n[x;y]\nf=6\n[x]\ng=7\n");
    QTest::newRow("typed values") << QByteArray(
        "a=@ByteArray(x\\0y)\nb=@String(t\\0)\nc=@Rect(1 2 3 4)\n"
        "d=@Size(5 6)\ne=@Point(7 8)\nf=@Invalid()\ng=@@x\n"
        "h=@Rect(1 2)\ni=@x, @@y\nj=a, @Size(1 2)\n");
    QTest::newRow("keys spelt twice") << QByteArray("[A]\nk=1\n[B]\nk=2\n[A]\nk=3\n");
    QTest::newRow("Latin-1 bytes") << QByteArray("k\xE9=caf\xE9\n");
    QTest::newRow("damaged lines") << QByteArray("no equals\n=empty key\n==\n\"quote=open\nlast=1");
    QTest::newRow("blank lines and CR only") << QByteArray("\r\r\n\n  a=1\rb=2\r");
    QTest::newRow("empty values") << QByteArray(
        "a=\nb= \t\nc=\"\"\nd=,\ne=,x\nf=x,\ng=\\x\n[s]\nh=\n");
}

void tst_IniCodec::readsAsQtReads()
{
    QFETCH(QByteArray, text);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("qt.ini"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
    file.close();
    const QSettings qt(path, QSettings::IniFormat);
    const QSettings::SettingsMap ours = IniCodec::decode(text);

    QStringList qtKeys;
    for (const QString &key : qt.allKeys()) {
        const QString normalized = IniCodec::normalizedKey(key);
        // Qt lists a stored "a//b" but cannot read it back by any name; such keys are
        // compared by presence only.
        if (!normalized.isEmpty()) {
            qtKeys << normalized;
            QVERIFY2(ours.contains(normalized), qPrintable(normalized));
            if (qt.value(key).isValid()) {
                QCOMPARE(ours.value(normalized), qt.value(key));
                // QVariant's == takes a null string for an empty one; QVariant::isNull and a
                // stream of the value do not, so an empty value must be Qt's kind of empty.
                QCOMPARE(ours.value(normalized).isNull(), qt.value(key).isNull());
                QCOMPARE(nullItems(ours.value(normalized)), nullItems(qt.value(key)));
            }
        }
    }
    QStringList ourKeys = ours.keys();
    qtKeys.removeDuplicates();
    qtKeys.sort();
    QCOMPARE(ourKeys, qtKeys);
}

void tst_IniCodec::writesWhatItReads_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("the program's kind of file")
        << QByteArray("[General]\nlanguage=EN\n\n[Equalizer]\nslider32Hz=-3\n\n[7.1SoundSurround]\n"
                      "C=\"106.024, 100.5\"\nchannleC=-7\n");
    QTest::newRow("everything escaped") << QByteArray(
        "[%General]\nx=1\n[a\\b]\nk%20=\\x1\\x7f\\0\\x31\\t\" a \"\nl=x, \"y,z\", @@q\n"
        "b=@ByteArray(\\0\\x1)\nn=@String(x\\0)\np=@Point(1 2)\ni=@Invalid()\n");
}

void tst_IniCodec::writesWhatItReads()
{
    QFETCH(QByteArray, text);

    const QSettings::SettingsMap map = IniCodec::decode(text);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("qt.ini"));
    {
        QSettings qt(path, QSettings::IniFormat);
        for (auto it = map.cbegin(); it != map.cend(); ++it) {
            qt.setValue(it.key(), it.value());
        }
    }
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray written = IniCodec::encode(map);
    QCOMPARE(written, file.readAll());
    QCOMPARE(IniCodec::decode(written), map);
}

QTEST_GUILESS_MAIN(tst_IniCodec)
#include "tst_inicodec.moc"
