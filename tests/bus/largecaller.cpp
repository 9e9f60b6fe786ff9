// SPDX-License-Identifier: GPL-3.0-or-later
// A client that knows no better: calls one method of the program with one argument of the
// given size, waits for the answer and prints it ("reply" or the error's name).
//
//   bus_largecaller METHOD MEBIBYTES
//
// SetEqualizer gets an array of ints of that size, any other method a string.
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QVector>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: bus_largecaller METHOD MEBIBYTES\n");
        return 2;
    }
    const QString method = QString::fromLatin1(argv[1]);
    const int bytes = QString::fromLatin1(argv[2]).toInt() * 1024 * 1024;
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("io.github.headset_companion.HeadsetCompanion"),
        QStringLiteral("/io/github/headset_companion/HeadsetCompanion"),
        QStringLiteral("io.github.headset_companion.HeadsetCompanion1"), method);
    if (method == QLatin1String("SetEqualizer")) {
        call << QVariant::fromValue(QVector<int>(bytes / int(sizeof(int)), 1).toList());
    } else {
        call << QString(QLatin1Char('/') + QString(bytes - 1, QLatin1Char('a')));
    }
    const QDBusMessage reply = QDBusConnection::sessionBus().call(call, QDBus::Block, 60000);
    std::printf("%s\n",
                reply.type() == QDBusMessage::ReplyMessage ? "reply"
                                                           : qPrintable(reply.errorName()));
    return 0;
}
