// SPDX-License-Identifier: GPL-3.0-or-later
// Saves one profile again and again: profilesaver DIR NAME VARIANT COUNT. Two of these on one
// name are two programs saving the same profile at once.
#include "model/profilestore.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 5) {
        QTextStream(stderr) << "usage: profilesaver DIR NAME VARIANT COUNT\n";
        return 2;
    }
    const int variant = args.at(3).toInt();
    Profile profile;
    HeadsetMessages::Gains gains {};
    gains.fill(variant);
    profile.equalizer = gains;
    profile.noiseCancelling = variant % 2 == 1;
    Profile::Surround surround;
    surround.on = variant % 2 == 0;
    surround.levels = QVector<int>(8, variant % 4);
    surround.positions = QVector<QPointF>(8, QPointF(variant * 10.5, -variant * 3.25));
    profile.surround = surround;
    const ProfileStore store(args.at(1));
    const int count = args.at(4).toInt();
    for (int i = 0; i < count; ++i) {
        QString error;
        if (!store.save(args.at(2), profile, error)) {
            QTextStream(stderr) << error << '\n';
            return 1;
        }
    }
    return 0;
}
