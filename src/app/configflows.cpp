#include "app/configflows.h"

#include "device/cmaincontrol.h"
#include "device/usermessage.h"
#include "pages/effectpage.h"
#include "pages/equlizerpage.h"
#include "pages/soundsurround.h"
#include "settings/configfile.h"

#include <QDebug>
#include <QFileInfo>
#include <QSettings>

#include <memory>

ConfigFlows::ConfigFlows(equlizerPage *equalizer, effectPage *effects, soundSurround *surround)
    : m_equalizer(equalizer), m_effects(effects), m_surround(surround)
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
    const QString path = ConfigFile::defaultPath();
    qDebug() << path;
    const std::unique_ptr<QSettings> settings(ConfigFile::open(path));
    loadPages(settings.get());
}

QList<QByteArray> ConfigFlows::loadDefaultsForLater(CMainControl *control)
{
    if (!QFileInfo::exists(ConfigFile::defaultPath())) {
        return {};
    }
    return control->captureMessages([this] { loadDefaults(); });
}

void ConfigFlows::save(const QString &language)
{
    const QString path = ConfigFile::defaultPath();
    qDebug() << "file selected is " << path;
    if (path.isEmpty()) {
        return;
    }
    qDebug() << path;
    QString error;
    const bool saved = ConfigFile::save(path, [this, &language](QSettings *settings) {
        m_equalizer->saveSettings(settings);
        m_effects->saveSettings(settings);
        m_surround->saveSettings(settings);
        ConfigFile::setValue(settings, QStringLiteral("language"), language);
    }, &error);
    // A failure is told as one; the previous file stays as it was.
    if (saved) {
        UserMessage::information(QStringLiteral("SaveInfo"), QStringLiteral("save success"));
    } else {
        qWarning() << "saving" << path << "failed:" << error;
        UserMessage::information(QStringLiteral("SaveInfo"),
                                 QStringLiteral("save failed: %1").arg(error));
    }
}

void ConfigFlows::loadFile(const QString &fileName)
{
    qDebug() << fileName;
    const std::unique_ptr<QSettings> settings(ConfigFile::open(fileName));
    loadPages(settings.get());
}
