// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/configflows.h"

#include "device/cmaincontrol.h"
#include "device/usermessage.h"
#include "pages/effectpage.h"
#include "pages/equlizerpage.h"
#include "pages/soundsurround.h"
#include "settings/configfile.h"
#include "settings/configsave.h"
#include "settings/readerrortext.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include <memory>

ConfigFlows::ConfigFlows(equlizerPage *equalizer, effectPage *effects, soundSurround *surround)
    : m_equalizer(equalizer)
    , m_effects(effects)
    , m_surround(surround)
{
}

void ConfigFlows::loadPages(QSettings *settings)
{
    m_equalizer->loadSettings(settings);
    m_effects->loadSettings(settings);
    m_surround->loadSettings(settings);
}

void ConfigFlows::loadDefaults()
{
    const QString path = ConfigFile::loadPath();
    qDebug() << path;
    const std::unique_ptr<QSettings> settings(ConfigFile::open(path));
    loadPages(settings.get());
}

QList<QByteArray> ConfigFlows::loadDefaultsForLater(CMainControl *control)
{
    if (!QFileInfo::exists(ConfigFile::loadPath())) {
        return {};
    }
    return control->captureMessages([this] { loadDefaults(); });
}

bool ConfigFlows::saveQuietly(const QString &language, QString *savedTo, QString *error)
{
    const QString path = ConfigFile::defaultPath();
    qDebug() << "file selected is " << path;
    if (path.isEmpty()) {
        *error = QStringLiteral("no place to save to");
        return false;
    }
    qDebug() << path;
    return ConfigFile::save(
        path,
        [this, &language](QSettings *settings) {
            m_equalizer->saveSettings(settings);
            m_effects->saveSettings(settings);
            m_surround->saveSettings(settings);
            ConfigFile::setValue(settings, QStringLiteral("language"), language);
        },
        error, savedTo);
}

void ConfigFlows::save(const QString &language)
{
    const QString path = ConfigFile::defaultPath();
    if (path.isEmpty()) {
        return;
    }
    QString error;
    QString savedTo;
    // A failure is told as one; the previous file stays as it was.
    if (saveQuietly(language, &savedTo, &error)) {
        qDebug() << "settings saved to" << savedTo;
        // Where they went is worth knowing when it is not where they were read from (a
        // config.ini beside the program that this user cannot write).
        UserMessage::information(QStringLiteral("SaveInfo"), QStringLiteral("save success"),
                                 QDir::toNativeSeparators(savedTo));
    } else {
        qWarning() << "saving" << path << "failed:" << error;
        UserMessage::information(QStringLiteral("SaveInfo"),
                                 QStringLiteral("save failed: %1").arg(error));
    }
}

bool ConfigFlows::loadFile(const QString &fileName, QString *error)
{
    qDebug() << fileName;
    // The picked file's "language" is ignored: only the sound settings are taken. A file
    // that cannot be read (a FIFO, a device, one far too big) changes nothing.
    QString failure;
    // config.ini may be missing (defaults then); a file someone names must be there.
    if (!QFileInfo::exists(fileName)) {
        if (error) {
            *error = ConfigFile::readErrorText({FileSafety::ReadError::Missing, 0},
                                               QDir::toNativeSeparators(fileName),
                                               ConfigFile::Wording::Window);
        }
        return false;
    }
    const std::unique_ptr<QSettings> settings(ConfigFile::open(fileName, nullptr, &failure));
    if (!failure.isEmpty()) {
        if (error) {
            *error = failure;
        }
        return false;
    }
    loadPages(settings.get());
    return true;
}
