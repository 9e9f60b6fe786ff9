#pragma once

#include <QString>
#include <QVector>

// The ten interface languages, in the order of the language menu.
namespace Languages {

struct Language
{
    const char *menuCaption;   // "EN", "CN" and "KR" pass through the translator
    const char *qmFile;        // translation file, by bare name
    const char *value;         // label text and the value saved as "language"
    bool chineseTray;          // the tray menu speaks Chinese only for Chinese
};

const QVector<Language> &all();

// The entry whose saved value equals `value` exactly (letter case included), or null.
const Language *byValue(const QString &value);

// Where a translation file is found: the working directory first, then beside the
// executable, then the installed data directory. Empty when none has it.
QString locateTranslation(const QString &qmFile);

// Tests point the lookup at their own directories; empty strings restore the defaults.
void setSearchDirsForTesting(const QStringList &dirs);

} // namespace Languages
