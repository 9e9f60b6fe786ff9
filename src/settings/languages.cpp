// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/languages.h"

#include "buildconfig.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace Languages {
namespace {

// Empty means searchDirs() builds its list itself. A non-empty list replaces that whole list, the
// configured data directory included.
QStringList &searchDirsOverride()
{
    static QStringList dirs;
    return dirs;
}

// Empty means the directory of the running QCoreApplication is used.
QString &applicationDirOverride()
{
    static QString dir;
    return dir;
}

} // namespace

const QVector<Language> &all()
{
    // The table is built once, on first use. byValue() returns pointers into it, and they stay
    // valid for the rest of the program.
    static const QVector<Language> languages = {
        {"EN", "en.qm", "EN", false},
        {"CN", "cn.qm", "CN", true},
        {"KR", "kr.qm", "KR", false},
        {"Japan", "jp.qm", "Janpan", false},
        {"French", "french.qm", "french", false},
        {"German", "german.qm", "german", false},
        {"Portuguese", "Portuguese.qm", "Portuguese", false},
        {"Italian", "Italian.qm", "Italian", false},
        {"Spain", "Spain.qm", "Spain", false},
        {"Arabic", "Arabic.qm", "Arabic", false},
    };
    return languages;
}

const Language *byValue(const QString &value)
{
    // The first entry whose value matches is returned.
    for (const Language &language : all()) {
        if (value == QLatin1String(language.value)) {
            return &language;
        }
    }
    return nullptr;
}

QStringList searchDirs()
{
    if (!searchDirsOverride().isEmpty()) {
        return searchDirsOverride();
    }
    QStringList dirs;
    QString appDir = applicationDirOverride();
    // Without a QCoreApplication object there is no executable directory, and only the configured
    // data directory is searched.
    if (appDir.isEmpty() && QCoreApplication::instance()) {
        appDir = QCoreApplication::applicationDirPath();
    }
    // Only where the program was put: a file in the working directory (a Downloads
    // folder, say) is nobody's, and a damaged one crashed the translator at every start.
    if (!appDir.isEmpty()) {
        dirs << appDir << appDir + QStringLiteral("/translations")
             << QDir::cleanPath(appDir
                                + QStringLiteral("/../share/headset-companion/translations"));
    }
    // HC_DATA_DIR comes from buildconfig.h; the literals join at compile time.
    dirs << QStringLiteral(HC_DATA_DIR "/translations");
    // Only the first copy of each directory is kept, so the search order stays as built. For
    // example, a data directory equal to the cleaned ../share path is searched only once, at the
    // earlier place.
    dirs.removeDuplicates();
    return dirs;
}

QString locateTranslation(const QString &qmFile)
{
    const QStringList dirs = searchDirs();
    for (const QString &dir : dirs) {
        // The bare name is resolved inside dir. isFile() is false both for a missing entry and for
        // a folder of that name, so the search moves on to the next directory.
        const QFileInfo candidate(QDir(dir), qmFile);
        if (candidate.isFile()) {
            return candidate.absoluteFilePath();
        }
    }
    return QString();
}

void setApplicationDirForTesting(const QString &dir)
{
    applicationDirOverride() = dir;
}

void setSearchDirsForTesting(const QStringList &dirs)
{
    searchDirsOverride() = dirs;
}

} // namespace Languages
