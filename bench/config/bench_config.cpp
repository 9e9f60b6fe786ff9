// SPDX-License-Identifier: GPL-3.0-or-later
// What reading and saving config.ini costs: the file the program writes, and files of
// nearly 1 MiB (the most it reads) whose one key is a run of slashes or of groups. Prints
// the median of a few runs of open (read and parse) and save (format, write, sync) in
// milliseconds; judges nothing.

#include "settings/configfile.h"
#include "settings/configsave.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Milliseconds elapsed from `from` up to this call.
double milliseconds(Clock::time_point from)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - from).count();
}

// Sorts a copy; for an even count this picks the upper middle value. With five runs it is index 2.
// It needs at least one value, and measure always gives five.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Builds a file with the same groups and keys the program writes: General, three equalizer groups
// of ten bands, Effect, and the surround group with two keys for each of eight channels.
QByteArray programFile()
{
    QByteArray text = "[General]\nlanguage=EN\n";
    for (const char *group : {"Equalizer", "EqualizerSetting1", "EqualizerSetting2"}) {
        text += QByteArray("\n[") + group + "]\n";
        for (const char *band :
             {"32", "64", "125", "250", "500", "1000", "2000", "4000", "8000", "16000"}) {
            text += QByteArray("slider") + band + "Hz=3\n";
        }
    }
    text += "\n[Effect]\ncurrentEffect=bathRoom\n\n[7.1SoundSurround]\nSoundSurroundSwitch=1\n";
    for (const char *channel : {"C", "L", "LS", "LB", "W", "RB", "RS", "R"}) {
        text += QByteArray(channel) + "=\"106.024, 100.5\"\nchannle" + channel + "=-3\n";
    }
    return text;
}

// Writes the text once and exits if that fails, then times five rounds, each an open followed by a
// save of the same file.
void measure(const char *name, const QByteArray &text, const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(text) != text.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        std::exit(1);
    }
    file.close();
    std::vector<double> opens;
    std::vector<double> saves;
    for (int run = 0; run < 5; ++run) {
        auto start = Clock::now();
        {
            // The scope destroys the settings inside the timed span, so open includes tearing them
            // down.
            const std::unique_ptr<QSettings> settings(ConfigFile::open(path));
        }
        opens.push_back(milliseconds(start));
        start = Clock::now();
        // Writing the run number makes each save's value differ from the previous run's, so there
        // is always a change to write.
        const bool saved = ConfigFile::save(path, [run](QSettings *settings) {
            ConfigFile::setValue(settings, QStringLiteral("Equalizer/slider32Hz"), run);
        });
        saves.push_back(milliseconds(start));
        if (!saved) {
            std::fprintf(stderr, "save of %s failed\n", name);
            std::exit(1);
        }
    }
    std::printf("%-28s %8d bytes   open %8.2f ms   save %8.2f ms\n", name, int(text.size()),
                median(opens), median(saves));
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    if (!dir.isValid()) {
        return 1;
    }
    const QString path = dir.filePath(QStringLiteral("config.ini"));
    // Keeps 64 bytes below MaxFileSize for the text added around each run; the largest addition,
    // "[Equalizer]\nx" plus "=1\n", is 16 bytes, so every file stays within the limit.
    const int size = int(ConfigFile::MaxFileSize) - 64;
    measure("program's own file", programFile(), path);
    measure("key of slashes", QByteArray(size, '\\').prepend("[Equalizer]\nx").append("=1\n"),
            path);
    // Repeats "a\" size/2 times, so the key has about size/2 backslash-separated groups, ending in
    // b.
    measure("key of many groups",
            QByteArray("a\\").repeated(size / 2).prepend("[Equalizer]\n").append("b=1\n"), path);
    measure("section of slashes", QByteArray(size, '\\').prepend("[x").append("]\nk=1\n"), path);
    return 0;
}
