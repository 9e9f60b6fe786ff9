// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/effectpage.h"
#include "ui_effectpage.h"

#include "device/headsetmessages.h"
#include "device/headsetprotocol.h"
#include "model/headsetmodel.h"
#include "settings/configfile.h"
#include "settings/soundsettingskeys.h"
#include "ui/appstyle.h"

#include <QDebug>
#include <QPixmap>
#include <QSettings>

namespace {

// The protocol's table gives each environment its curve and its stored name; the page adds
// the picture. Same order: the page's buttons.
using HeadsetProtocol::Environments;
enum { Theater, Bathroom, Outdoor, LivingRoom, NoEffect, EnvironmentCount };
static_assert(EnvironmentCount == HeadsetProtocol::EnvironmentCount, "one table");

const char *const Pictures[EnvironmentCount] = {
    ":/resources/theater.jpg",    ":/resources/bathroom.jpg", ":/resources/outdoor.jpg",
    ":/resources/livingroom.jpg", ":/resources/noEffect.jpg",
};

// The two orders would only matter if several buttons were checked at once, which the
// exclusive group rules out.
const int SaveOrder[] = {Bathroom, LivingRoom, NoEffect, Outdoor, Theater};
const int LoadOrder[] = {Theater, Outdoor, NoEffect, LivingRoom, Bathroom};

const char *const Group = SoundSettingsKeys::EffectGroup;
const char *const Key = SoundSettingsKeys::EffectKey;

} // namespace

effectPage::effectPage(QWidget *parent, HeadsetModel *model)
    : QDialog(parent)
    , ui(new Ui::effectPage)
    , m_model(model)
{
    ui->setupUi(this);
    for (int index = 0; index < EnvironmentCount; ++index) {
        button(index)->setStyleSheet(QString::fromLatin1(AppStyle::ActionButton));
    }
    // The page is not on screen at start; its first picture is decoded when it first is.
    ui->effectPicture->setScaledContents(true);
    for (int index = 0; index < EnvironmentCount; ++index) {
        connect(button(index), &QPushButton::toggled, this, &effectPage::noticeChange);
    }
}

void effectPage::showEvent(QShowEvent *event)
{
    if (!m_pictureShown) {
        QPixmap picture(QString::fromLatin1(Pictures[NoEffect]));
        // Had it been set at construction, the screen scaling of the page would have shrunk
        // it with the label; it is shrunk the same way here, so it looks as it did.
        const QSize size = ui->effectPicture->size();
        if (!picture.isNull() && picture.size() != size) {
            picture = picture.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        }
        ui->effectPicture->setPixmap(picture);
        m_pictureShown = true;
    }
    QDialog::showEvent(event);
}

effectPage::~effectPage()
{
    delete ui;
}

QPushButton *effectPage::button(int index) const
{
    switch (index) {
    case Theater:
        return ui->theaterEffectButton;
    case Bathroom:
        return ui->bathRoomEffectButton;
    case Outdoor:
        return ui->outdoorEffectButton;
    case LivingRoom:
        return ui->livingRoomEffectButton;
    default:
        return ui->noEffectButton;
    }
}

void effectPage::showEffectPicture(const QString &path)
{
    // A picture that does not load leaves the label empty; the selection goes on.
    ui->effectPicture->setPixmap(QPixmap(path));
    ui->effectPicture->setScaledContents(true);
    m_pictureShown = true;
}

void effectPage::selectEnvironment(int index)
{
    showEffectPicture(QString::fromLatin1(Pictures[index]));

    // Opened afresh on every click, whatever the connection flag says: a headset plugged
    // in since the last try is found here. A failed open has shown its own box. The click
    // never waits for the queue worker: a headset it is busy with is open.
    if (m_model->openHeadset(Feedback::TellUser) != OperationResult::Sent) {
        return;
    }
    sendEnvironment(index);
}

void effectPage::sendEnvironment(int index)
{
    m_model->tellEnvironment(Environments[size_t(index)].environment);
}

OperationResult effectPage::chooseEnvironment(HeadsetMessages::Environment environment,
                                              Feedback feedback)
{
    int index = -1;
    for (int i = 0; i < EnvironmentCount; ++i) {
        if (Environments[size_t(i)].environment == environment) {
            index = i;
        }
    }
    if (index < 0) {
        return OperationResult::Invalid;
    }
    // The click's order, but the open comes first: a failure leaves the page as it was.
    const HeadsetModel::QuietMessages quietly(*m_model.get(), feedback);
    const OperationResult opened = m_model->openHeadset(feedback);
    if (opened != OperationResult::Sent) {
        return opened;
    }
    button(index)->setChecked(true);
    showEffectPicture(QString::fromLatin1(Pictures[index]));
    sendEnvironment(index);
    return OperationResult::Sent;
}

std::optional<HeadsetMessages::Environment> effectPage::environment() const
{
    for (int index = 0; index < EnvironmentCount; ++index) {
        if (button(index)->isChecked()) {
            return Environments[size_t(index)].environment;
        }
    }
    return std::nullopt;
}

void effectPage::noticeChange()
{
    const std::optional<HeadsetMessages::Environment> now = environment();
    if (now != m_seenEnvironment) {
        m_seenEnvironment = now;
        emit changed();
    }
}

void effectPage::on_theaterEffectButton_clicked()
{
    selectEnvironment(Theater);
}
void effectPage::on_bathRoomEffectButton_clicked()
{
    selectEnvironment(Bathroom);
}
void effectPage::on_outdoorEffectButton_clicked()
{
    selectEnvironment(Outdoor);
}
void effectPage::on_livingRoomEffectButton_clicked()
{
    selectEnvironment(LivingRoom);
}
void effectPage::on_noEffectButton_clicked()
{
    selectEnvironment(NoEffect);
}

void effectPage::saveSettings(QSettings *pSettings)
{
    Q_ASSERT_X(pSettings, "saveSettings", "pSettings");
    if (!pSettings) {
        qWarning() << "effectPage::saveSettings: no pSettings";
        return;
    }
    ConfigFile::beginGroup(pSettings, QString::fromLatin1(Group));
    for (int index : SaveOrder) {
        if (button(index)->isChecked()) {
            ConfigFile::setValue(pSettings, QString::fromLatin1(Key),
                                 QString::fromLatin1(Environments[size_t(index)].storedName));
            break;
        }
    }
    pSettings->endGroup();
}

void effectPage::loadSettings(QSettings *pSettings)
{
    Q_ASSERT_X(pSettings, "loadSettings", "pSettings");
    if (!pSettings) {
        qWarning() << "effectPage::loadSettings: no pSettings";
        return;
    }
    ConfigFile::beginGroup(pSettings, QString::fromLatin1(Group));
    const QString stored
        = ConfigFile::value(pSettings, QString::fromLatin1(Key), QString()).toString();
    qDebug() << "currentEffect" << stored;
    // Only the selection comes back: the picture waits for the next click and nothing is
    // sent, since the equalizer page has just restored its own curve.
    for (int index : LoadOrder) {
        if (stored == QLatin1String(Environments[size_t(index)].storedName)) {
            button(index)->setChecked(true);
            break;
        }
    }
    pSettings->endGroup();
}

void effectPage::retranslate()
{
    ui->retranslateUi(this);
    // The picture label has no caption; clearing its text must not take the picture away.
    ui->effectPicture->setText(QString());
}

void effectPage::on_theaterEffectButton_pressed()
{
    m_controlPressed = true;
}
void effectPage::on_bathRoomEffectButton_pressed()
{
    m_controlPressed = true;
}
void effectPage::on_outdoorEffectButton_pressed()
{
    m_controlPressed = true;
}
void effectPage::on_livingRoomEffectButton_pressed()
{
    m_controlPressed = true;
}
void effectPage::on_noEffectButton_pressed()
{
    m_controlPressed = true;
}
