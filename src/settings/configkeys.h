// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSettings>
#include <QString>
#include <QVariant>

#include <climits>

// Group and key names of the settings match without regard to letter case, as in the
// Windows program's INI store: "7.1Soundsurround" reads what "7.1SoundSurround" wrote, and
// files written on Windows with other letter case load. QSettings on Linux compares
// case-sensitively (it ignores Qt::CaseInsensitive on a registered format, too), so the
// folding is done here: code that reads or writes the settings file goes through these
// rather than the QSettings members of the same names.
namespace ConfigFile {

// QSettings::beginGroup(name), where `name` picks the group already in the file whose
// name differs at most in letter case (exact spelling first); a new group takes `name`
// as given. Pair with settings->endGroup().
void beginGroup(QSettings *settings, const QString &name);

// QSettings::value(key, defaultValue), where `key` (relative to the current group) finds
// the stored key whose name differs at most in letter case; exact spelling first.
QVariant value(QSettings *settings, const QString &key, const QVariant &defaultValue = QVariant());

// QSettings::setValue(key, value), overwriting the stored key whose name differs at most
// in letter case instead of adding a second one beside it.
void setValue(QSettings *settings, const QString &key, const QVariant &value);

// A stored whole number, read as 64 bits (QVariant::toInt keeps the low 32 bits of
// "4294967298": 2). False in `ok` for anything else, text beyond 64 bits included.
qint64 toInteger(const QVariant &stored, bool *ok);

// value(key) as a whole number within min..max: beyond them it is clamped, and text that
// is no whole number (or none that fits 64 bits) reads `defaultValue`; either way with a
// note in the trace. A missing key reads `defaultValue` quietly.
int readInt(QSettings *settings, const QString &key, int defaultValue, int min = INT_MIN,
            int max = INT_MAX);

// `map` with groups whose names differ only in letter case made one, spelt as the first of
// them (in map order); of two keys that then clash, the first stays.
QSettings::SettingsMap foldGroups(const QSettings::SettingsMap &map);

} // namespace ConfigFile
