// The configuration flows of the main window: the start-up load, save and select.
#include "app/mainwindow.h"
#include "ui_mainwindow.h"

#include "device/cmaincontrol.h"
#include "settings/configfile.h"
#include "pages/effectpage.h"
#include "pages/equlizerpage.h"
#include "pages/soundsurround.h"
#include "device/usermessage.h"
#include "ui/userdialogs.h"

#include <QCoreApplication>
#include <QDebug>
#include <QSettings>

#include <memory>

void MainWindow::loadPageSettings(QSettings *settings)
{
    m_equalizerPage->loadSettings(settings);
    m_effectPage->loadSettings(settings);
    m_surroundPage->loadSettings(settings);
}

void MainWindow::loadDefaultSetting()
{
    CMainControl *control = CMainControl::getInstance();
    if (!control->openDevice(false)) {
        // Without the headset nothing is applied; the pages keep their built-in defaults.
        control->m_deviceConnected = false;
        return;
    }
    setDeviceStatusPicture(true);

    const QString path = ConfigFile::loadPath();
    qDebug() << path;
    const std::unique_ptr<QSettings> settings(ConfigFile::open(path));
    loadPageSettings(settings.get());
}

void MainWindow::on_saveConfigButton_clicked()
{
    ui->selectConfigButton->setChecked(false);
    ui->aboutButton->setChecked(false);

    const QString path = ConfigFile::defaultPath();
    qDebug() << "file selected is " << path;
    if (path.isEmpty()) {
        return;
    }
    qDebug() << path;
    QString error;
    QString savedTo;
    const bool saved = ConfigFile::save(path, [this](QSettings *settings) {
        m_equalizerPage->saveSettings(settings);
        m_effectPage->saveSettings(settings);
        m_surroundPage->saveSettings(settings);
        ConfigFile::setValue(settings, QStringLiteral("language"), m_strLanguage);
    }, &error, &savedTo);
    // A failure is told as one; the previous file stays as it was.
    if (saved) {
        qDebug() << "settings saved to" << savedTo;
        UserMessage::information(QStringLiteral("SaveInfo"), QStringLiteral("save success"));
    } else {
        qWarning() << "saving" << path << "failed:" << error;
        UserMessage::information(QStringLiteral("SaveInfo"),
                                 QStringLiteral("save failed: %1").arg(error));
    }
}

void MainWindow::on_selectConfigButton_clicked()
{
    ui->saveConfigButton->setChecked(false);
    ui->aboutButton->setChecked(false);

    const QString fileName = UserDialogs::getOpenFileName(
        this, tr("select configuration file"), QCoreApplication::applicationDirPath(),
        tr("ini Files(*.ini)"));
    if (fileName.isEmpty()) {
        return;
    }
    qDebug() << fileName;
    // The picked file's "language" is ignored: only the sound settings are taken. A file
    // that cannot be read (a FIFO, a device, one far too big) changes nothing.
    QString error;
    const std::unique_ptr<QSettings> settings(ConfigFile::open(fileName, nullptr, &error));
    if (!error.isEmpty()) {
        UserMessage::information(tr("select configuration file"), error);
        return;
    }
    loadPageSettings(settings.get());
}
