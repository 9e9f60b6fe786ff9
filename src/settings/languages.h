// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

// The ten interface languages, in the order of the language menu.
namespace Languages {

struct Language
{
    const char *menuCaption; // "EN", "CN" and "KR" pass through the translator
    const char *qmFile; // translation file, by bare name
    const char *value; // label text and the value saved as "language"
    bool chineseTray; // the tray menu speaks Chinese only for Chinese
};

const QVector<Language> &all();

// The entry whose saved value equals `value` exactly (letter case included), or null.
const Language *byValue(const QString &value);

// Where translation files are looked for, in order: beside the executable (and in its
// translations folder, as in the build tree), then ../share/headset-companion/translations
// relative to it (an install to any prefix), then the data directory the build was
// configured with. Never the working directory.
QStringList searchDirs();

// The first of searchDirs() that holds `qmFile`, by bare name. Empty when none has it.
QString locateTranslation(const QString &qmFile);

// Tests point the lookup at their own directories; empty strings restore the defaults.
void setSearchDirsForTesting(const QStringList &dirs);

// Tests stand in for the directory of the running executable; an empty string restores it.
void setApplicationDirForTesting(const QString &dir);

} // namespace Languages
