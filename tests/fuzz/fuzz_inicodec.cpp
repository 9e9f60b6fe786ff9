// SPDX-License-Identifier: GPL-3.0-or-later
// config.ini's text codec on its own, in memory: any bytes are read, what was read is
// written, and that text is read again. Beyond the sanitizers: every key reads back under
// the same name with the same value, the text written reads without a damaged line, and
// no value was ever read through QDataStream: the codec only makes the types the INI text
// spells itself, and nothing it writes is @Variant(...) or @DateTime(...).
//
// Qt Gui is linked and its types registered, so that a value that reached QDataStream
// would be decoded as the program would decode it, polygons and images included.

#include "roundtrip.h"
#include "settings/inicodec.h"

#include <QCoreApplication>
#include <QPolygonF>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

// The types the INI grammar spells in plain text: strings, lists of them, @ByteArray,
// @String, @Rect, @Size, @Point and @Invalid, the last four also as list items.
bool spelledAsText(const QVariant &value, bool inList = false)
{
    switch (value.type()) {
    case QVariant::Invalid:
    case QVariant::String:
    case QVariant::ByteArray:
    case QVariant::Rect:
    case QVariant::Size:
    case QVariant::Point:
        return true;
    case QVariant::StringList:
        return !inList;
    case QVariant::List: {
        if (inList) {
            return false;
        }
        const QVariantList items = value.toList();
        for (const QVariant &item : items) {
            if (!spelledAsText(item, true)) {
                return false;
            }
        }
        return true;
    }
    default:
        return false;
    }
}

// What reading the text written gives back at best. Qt writes every group named "general" in
// any letter case as [%General], which reads back as "General"; of keys that then meet, the
// one written last, the last in order of names, counts.
RoundTrip::Values expectedBack(const QSettings::SettingsMap &read)
{
    RoundTrip::Values expected;
    for (auto it = read.cbegin(); it != read.cend(); ++it) {
        const QString &key = it.key();
        const int slash = key.indexOf(QLatin1Char('/'));
        if (slash == 7 && key.startsWith(QLatin1String("general"), Qt::CaseInsensitive)) {
            expected.insert(QLatin1String("General") + key.midRef(slash), it.value());
        } else {
            expected.insert(key, it.value());
        }
    }
    return expected;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    // As in headsetctl, which reads config.ini without a display.
    static QCoreApplication app(*argc, *argv);
    // Links Qt Gui and registers its types with QVariant.
    if (!QVariant::fromValue(QPolygonF(QVector<QPointF> {QPointF(1, 2)})).canConvert<QPolygonF>()) {
        std::fprintf(stderr, "Qt Gui types are not registered\n");
        std::exit(1);
    }
    qInstallMessageHandler(RoundTrip::quietMessages);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray input(reinterpret_cast<const char *>(data), int(size));

    const QSettings::SettingsMap read = IniCodec::decode(input);
    for (auto it = read.cbegin(); it != read.cend(); ++it) {
        if (!spelledAsText(it.value())) {
            RoundTrip::fail(QStringLiteral("key '%1' was read as %2, which only QDataStream spells")
                                .arg(it.key(), RoundTrip::described(it.value())),
                            input);
        }
    }

    const QByteArray written = IniCodec::encode(read);
    IniCodec::DecodeNotes notes;
    const QSettings::SettingsMap back = IniCodec::decode(written, &notes);
    if (notes.binaryValues > 0) {
        RoundTrip::fail(QStringLiteral("%1 values were written as @Variant or @DateTime")
                            .arg(notes.binaryValues),
                        input);
    }
    if (notes.damaged) {
        RoundTrip::fail(QStringLiteral("the text written has damaged lines:\n%1")
                            .arg(QString::fromLatin1(written.toPercentEncoding(" =[]/\n,\"@"))),
                        input);
    }
    const QString fault = RoundTrip::fault(expectedBack(read), back);
    if (!fault.isEmpty()) {
        RoundTrip::fail(fault, input);
    }
    return 0;
}
