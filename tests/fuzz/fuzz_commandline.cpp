// SPDX-License-Identifier: GPL-3.0-or-later
// headsetctl's command line: the input is the argument list, NUL-separated as in argv.
// Beyond the sanitizers, whatever the parser accepts to send must be what the headset
// accepts: every message, framed as the transport frames it, goes through the virtual
// headset's decoder, which knows the report table on its own. A parsed "eq" must also
// leave exactly the ten gains given.
//
// "apply" reads files: the parser runs in a scratch directory holding a few config.ini
// files, and arguments naming anything outside it are skipped, so that no device node or
// pipe is ever opened. (Only the parser: libFuzzer's own paths are relative to where it
// was started.)

#include "headsetctl/commandline.h"
#include "virtual-headset/reportdecoder.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

QString configDir;

[[noreturn]] void fail(const char *what, const QStringList &arguments, const QString &detail)
{
    std::fprintf(stderr, "headsetctl command line: %s\n  arguments:", what);
    for (const QString &argument : arguments) {
        std::fprintf(stderr, " '%s'", argument.toUtf8().toPercentEncoding(" '#+-").constData());
    }
    std::fprintf(stderr, "\n  %s\n", qPrintable(detail));
    std::abort();
}

void writeFile(const QString &name, const QByteArray &text)
{
    QFile file(name);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(name));
        std::exit(1);
    }
}

std::vector<std::uint8_t> frame(const QByteArray &block)
{
    std::vector<std::uint8_t> report = {0x4F, 0x30, 0x80, 0x18};
    report.insert(report.end(), block.cbegin(), block.cend());
    unsigned sum = 0;
    for (std::uint8_t byte : report) {
        sum += byte;
    }
    report.push_back(std::uint8_t(sum));
    return report;
}

QString expectedEqualizerWords(const QStringList &gains)
{
    static const char *const bands[]
        = {"32Hz", "64Hz", "125Hz", "250Hz", "500Hz", "1kHz", "2kHz", "4kHz", "8kHz", "16kHz"};
    QString words = QStringLiteral("EQ");
    for (int band = 0; band < 10; ++band) {
        const int gain = gains.at(band).toInt();
        words += QStringLiteral(" %1 %2%3dB")
                     .arg(QLatin1String(bands[band]), gain > 0 ? QStringLiteral("+") : QString())
                     .arg(gain);
    }
    return words;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static QCoreApplication app(*argc, *argv);
    static QTemporaryDir scratch(QDir::tempPath() + QStringLiteral("/hc-fuzz-cmdline.XXXXXX"));
    if (!scratch.isValid()) {
        std::fprintf(stderr, "no scratch directory\n");
        std::exit(1);
    }
    configDir = scratch.path();
    const QString started = QDir::currentPath();
    QDir::setCurrent(configDir);
    writeFile(QStringLiteral("config.ini"),
              "[Equalizer]\nslider32Hz=4\nslider64Hz=3\nslider125Hz=1\nslider250Hz=0\n"
              "slider500Hz=0\nslider1000Hz=0\nslider2000Hz=1\nslider4000Hz=2\n"
              "slider8000Hz=3\nslider16000Hz=3\n\n[Effect]\ncurrentEffect=outdoorEffect\n");
    writeFile(QStringLiteral("effect.ini"), "[effect]\ncurrenteffect=livingRoom\r\n");
    writeFile(QStringLiteral("odd.ini"), "[EQUALIZER]\nSLIDER32HZ=99\nslider64Hz=abc\n");
    writeFile(QStringLiteral("empty.ini"), "");
    QDir::setCurrent(started);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    QStringList arguments;
    if (size > 0) {
        // Decoded as QCoreApplication::arguments() decodes argv.
        const QList<QByteArray> parts
            = QByteArray::fromRawData(reinterpret_cast<const char *>(data), int(size)).split('\0');
        for (const QByteArray &part : parts) {
            if (part.contains('/')) {
                return 0;
            }
            arguments << QString::fromLocal8Bit(part);
        }
    }

    const QString started = QDir::currentPath();
    if (!QDir::setCurrent(configDir)) {
        std::fprintf(stderr, "the scratch directory went away\n");
        std::exit(1);
    }
    const HeadsetCtl::ParsedCommandLine parsed = HeadsetCtl::parseCommandLine(arguments);
    QDir::setCurrent(started);
    const HeadsetCtl::Invocation &invocation = parsed.invocation;
    if (!parsed.ok()) {
        return 0;
    }
    if (invocation.action != HeadsetCtl::Action::Send) {
        if (!invocation.messages.isEmpty()) {
            fail("messages for a command that sends nothing", arguments, invocation.command);
        }
        return 0;
    }
    // Some commands only the running program can carry out (a channel level, the system's
    // volume): they send the headset nothing themselves, but must have a call for the program.
    if (invocation.messages.isEmpty()
        && !(invocation.needsProgram && !invocation.calls.isEmpty())) {
        fail("accepted, but nothing to send", arguments, invocation.command);
    }

    VirtualHeadset::ReportDecoder decoder;
    std::string lastWords;
    for (const QByteArray &message : invocation.messages) {
        int at = 0;
        while (at < message.size()) {
            if (message.size() - at < 2) {
                fail("message ends inside a block header", arguments,
                     QString::fromLatin1(message.toHex(' ')));
            }
            const int length = quint8(message.at(at + 1)) + 2;
            const QByteArray block = message.mid(at, length);
            at += length;
            const VirtualHeadset::ReportDecoder::Result result = decoder.decode(frame(block));
            lastWords = result.words;
            const QString words = QString::fromStdString(result.words);
            if (!result.accepted || words.contains(QLatin1String("malformed"))
                || words.contains(QLatin1String("unrecognised"))) {
                fail("the headset would not take a message", arguments,
                     QString::fromLatin1(block.toHex(' ')) + QStringLiteral(": ") + words);
            }
        }
    }

    if (invocation.command == QLatin1String("eq")) {
        QStringList gains;
        for (const QString &argument : arguments) {
            if (argument != QLatin1String("eq") && !argument.startsWith(QLatin1String("--"))
                && argument != QLatin1String("-v")) {
                gains << argument;
            }
        }
        const QString words = QString::fromStdString(lastWords);
        if (gains.size() != 10 || !words.startsWith(expectedEqualizerWords(gains))) {
            fail("eq sent other gains than given", arguments, words);
        }
    }
    return 0;
}
