// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/configkeys.h"

#include <QDebug>
#include <QHash>
#include <QPair>
#include <QStringList>
#include <QVector>

#include <algorithm>

namespace ConfigFile {
namespace {

// The existing spelling of `wanted` among `names`: the exact one when present, else the
// first that differs only in letter case, else `wanted` itself.
QString existingSpelling(const QStringList &names, const QString &wanted)
{
    if (names.contains(wanted)) {
        return wanted;
    }
    for (const QString &name : names) {
        if (name.compare(wanted, Qt::CaseInsensitive) == 0) {
            return name;
        }
    }
    return wanted;
}

// Resolves every segment of a slash-separated path below the current group; the last
// segment names a key or, with `lastIsGroup`, a group.
QString resolve(QSettings *settings, const QString &path, bool lastIsGroup)
{
    const QStringList segments = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QStringList resolved;
    for (int i = 0; i < segments.size(); ++i) {
        const bool last = i == segments.size() - 1;
        const QStringList names
            = (last && !lastIsGroup) ? settings->childKeys() : settings->childGroups();
        resolved << existingSpelling(names, segments.at(i));
        if (!last) {
            settings->beginGroup(resolved.last());
        }
    }
    for (int i = 1; i < resolved.size(); ++i) {
        settings->endGroup();
    }
    return resolved.join(QLatin1Char('/'));
}

} // namespace

void beginGroup(QSettings *settings, const QString &name)
{
    Q_ASSERT_X(settings, "ConfigFile::beginGroup", "settings");
    settings->beginGroup(resolve(settings, name, true));
}

QVariant value(QSettings *settings, const QString &key, const QVariant &defaultValue)
{
    Q_ASSERT_X(settings, "ConfigFile::value", "settings");
    return settings->value(resolve(settings, key, false), defaultValue);
}

void setValue(QSettings *settings, const QString &key, const QVariant &value)
{
    Q_ASSERT_X(settings, "ConfigFile::setValue", "settings");
    settings->setValue(resolve(settings, key, false), value);
}

qint64 toInteger(const QVariant &stored, bool *ok)
{
    bool isNumber = false;
    qint64 number = 0;
    switch (stored.userType()) {
    case QMetaType::QString:
        number = stored.toString().toLongLong(&isNumber);
        break;
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Bool:
        number = stored.toLongLong(&isNumber);
        break;
    case QMetaType::ULongLong:
        isNumber = stored.toULongLong() <= quint64(std::numeric_limits<qint64>::max());
        number = isNumber ? stored.toLongLong() : 0;
        break;
    default:
        break;
    }
    if (ok) {
        *ok = isNumber;
    }
    return isNumber ? number : 0;
}

int readInt(QSettings *settings, const QString &key, int defaultValue, int min, int max)
{
    const QVariant stored = value(settings, key);
    if (!stored.isValid()) {
        return defaultValue;
    }
    bool isNumber = false;
    const qint64 number = toInteger(stored, &isNumber);
    const QString where
        = settings->group().isEmpty() ? key : settings->group() + QLatin1Char('/') + key;
    if (!isNumber) {
        qDebug() << "config:" << where << stored << "is no whole number; read as" << defaultValue;
        return defaultValue;
    }
    const qint64 clamped = std::clamp<qint64>(number, min, max);
    if (clamped != number) {
        qDebug() << "config:" << where << number << "is beyond" << min << ".." << max << "; read as"
                 << clamped;
    }
    return int(clamped);
}

QSettings::SettingsMap foldGroups(const QSettings::SettingsMap &raw)
{
    // Each group is known by its parent and its folded name, and keeps the spelling it was
    // first met with. Names are pieces of the keys and of their folded copies (folding keeps
    // every character's place), so a key of many segments costs its length, not its length
    // squared nor a string per segment.
    QVector<QString> foldedKeys;
    foldedKeys.reserve(raw.size());
    QHash<QPair<int, QStringRef>, int> groups;
    QVector<QStringRef> spellings;
    QSettings::SettingsMap map;
    for (auto it = raw.cbegin(); it != raw.cend(); ++it) {
        const QString &rawKey = it.key();
        foldedKeys.append(rawKey.toCaseFolded());
        const QString &folded = foldedKeys.last();
        QString key;
        key.reserve(rawKey.size());
        int parent = -1;
        int start = 0;
        for (int slash = rawKey.indexOf(QLatin1Char('/')); slash >= 0;
             start = slash + 1, slash = rawKey.indexOf(QLatin1Char('/'), start)) {
            if (slash == start) {
                continue;
            }
            const QPair<int, QStringRef> id(parent, folded.midRef(start, slash - start));
            auto known = groups.constFind(id);
            if (known == groups.cend()) {
                known = groups.insert(id, spellings.size());
                spellings.append(rawKey.midRef(start, slash - start));
            }
            parent = known.value();
            key += spellings.at(parent);
            key += QLatin1Char('/');
        }
        if (start == rawKey.size()) {
            continue; // no key after the last slash
        }
        key += rawKey.midRef(start);
        if (!map.contains(key)) {
            map.insert(key, it.value());
        }
    }
    return map;
}

} // namespace ConfigFile
