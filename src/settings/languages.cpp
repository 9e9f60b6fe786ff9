#include "settings/languages.h"

#include "buildconfig.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>


namespace Languages {
namespace {

QStringList &searchDirsOverride()
{
    static QStringList dirs;
    return dirs;
}

} // namespace

const QVector<Language> &all()
{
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
    for (const Language &language : all()) {
        if (value == QLatin1String(language.value)) {
            return &language;
        }
    }
    return nullptr;
}

QString locateTranslation(const QString &qmFile)
{
    QStringList dirs = searchDirsOverride();
    if (dirs.isEmpty()) {
        dirs << QDir::currentPath();
        if (QCoreApplication::instance()) {
            dirs << QCoreApplication::applicationDirPath()
                 << QCoreApplication::applicationDirPath() + QStringLiteral("/translations");
        }
        dirs << QStringLiteral(HC_DATA_DIR "/translations");
    }
    for (const QString &dir : qAsConst(dirs)) {
        const QFileInfo candidate(QDir(dir), qmFile);
        if (candidate.isFile()) {
            return candidate.absoluteFilePath();
        }
    }
    return QString();
}

void setSearchDirsForTesting(const QStringList &dirs)
{
    searchDirsOverride() = dirs;
}

} // namespace Languages
