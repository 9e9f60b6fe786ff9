#include "pages/app_led.h"
#include "ui_app_led.h"

#include "ui/appstyle.h"
#include "device/cmaincontrol.h"
#include "device/headsetmessages.h"
#include "ui/userdialogs.h"
#include "device/usermessage.h"

#include <QDebug>
#include <QPalette>
#include <QSlider>

namespace {

QString swatchStyle(const QColor &color)
{
    return QStringLiteral("background-color:rgb(%1,%2,%3)")
        .arg(color.red())
        .arg(color.green())
        .arg(color.blue());
}

} // namespace

app_led::app_led(QWidget *parent, CMainControl *control)
    : QDialog(parent)
    , ui(new Ui::app_led)
    , m_control(control)
{
    ui->setupUi(this);

    for (QPushButton *button : {ui->btn_led_single, ui->btn_led_breath, ui->btn_led_breath_2}) {
        button->setStyleSheet(QString::fromLatin1(AppStyle::ActionButton));
    }
    ui->bar_color->setStyleSheet(QString::fromLatin1(AppStyle::HorizontalSlider));
    ui->bar_color_2->setStyleSheet(QString::fromLatin1(AppStyle::HorizontalSlider));

    // Before the first pick a swatch would report whatever background it inherits, which
    // depends on where the page sits; white makes "send before picking" predictable.
    ui->pbtn_singlecolor->setStyleSheet(swatchStyle(Qt::white));
    ui->pushButton->setStyleSheet(swatchStyle(Qt::white));
}

app_led::~app_led()
{
    delete ui;
}

void app_led::retranslate()
{
    ui->retranslateUi(this);
    m_controlPressed = false;
}

void app_led::on_btn_led_single_clicked()
{
    m_controlPressed = true;
    const QColor color = swatchColor(ui->pbtn_singlecolor);
    if (!connectedOrTellUser()) {
        return;
    }
    m_ledMode = 1;
    send(HeadsetMessages::ledSingleColour(color.red(), color.green(), color.blue()));
}

void app_led::on_btn_led_breath_clicked()
{
    m_controlPressed = true;
    if (!connectedOrTellUser()) {
        return;
    }
    m_ledMode = 2;
    send(HeadsetMessages::ledBreathing(breathingParameter(ui->bar_color, ui->bar_color->value())));
}

void app_led::on_btn_led_breath_2_clicked()
{
    m_controlPressed = true;
    if (!connectedOrTellUser()) {
        return;
    }
    const QColor color = swatchColor(ui->pushButton);
    m_ledMode = 3;
    send(singleBreathing(ui->bar_color_2->value(), color));
}

void app_led::on_pbtn_singlecolor_clicked()
{
    m_controlPressed = true;
    qDebug() << "after dialog show..";
    // A cancelled picker hands back the initial white, which is then applied like a pick.
    const QColor color = UserDialogs::getColor(QColor(255, 255, 255, 255));
    const QString style = swatchStyle(color);
    qDebug().noquote() << "select color is" << style;
    if (!connectedOrTellUser()) {
        return;
    }
    m_ledMode = 1;
    send(HeadsetMessages::ledSingleColour(color.red(), color.green(), color.blue()));
    ui->pbtn_singlecolor->setStyleSheet(style);
}

void app_led::on_pushButton_clicked()
{
    m_controlPressed = true;
    qDebug() << "after dialog show..";
    const QColor color = UserDialogs::getColor(QColor(255, 255, 255, 255));
    if (!connectedOrTellUser()) {
        return;
    }
    m_ledMode = 3;
    send(singleBreathing(ui->bar_color_2->value(), color));
    ui->pushButton->setStyleSheet(swatchStyle(color));
}

void app_led::on_bar_color_valueChanged(int value)
{
    if (!connectedOrTellUser() || m_ledMode != 2) {
        return;
    }
    send(HeadsetMessages::ledBreathing(breathingParameter(ui->bar_color, value)));
}

void app_led::on_bar_color_2_valueChanged(int value)
{
    if (!connectedOrTellUser() || m_ledMode != 3) {
        return;
    }
    send(singleBreathing(value, swatchColor(ui->pushButton)));
}

void app_led::on_btn_led_single_pressed()
{
    m_controlPressed = true;
}

void app_led::on_btn_led_breath_pressed()
{
    m_controlPressed = true;
}

void app_led::on_bar_color_sliderPressed()
{
    m_controlPressed = true;
}

bool app_led::connectedOrTellUser() const
{
    if (m_control->m_deviceConnected) {
        return true;
    }
    qDebug() << "device is not connected..";
    UserMessage::information(QStringLiteral("Info"), QStringLiteral("device is not connected.."));
    return false;
}

void app_led::send(const QByteArray &message) const
{
    m_control->slotAddQueueMessageData(message);
}

QColor app_led::swatchColor(QPushButton *swatch)
{
    // A style sheet reaches the palette only when the widget is polished, and a page that
    // was never shown has not been yet.
    swatch->ensurePolished();
    return swatch->palette().brush(QPalette::Current, QPalette::Window).color();
}

quint8 app_led::breathingParameter(const QSlider *slider, int value)
{
    return HeadsetMessages::breathingParameter(slider->minimum(), slider->maximum(), value);
}

QByteArray app_led::singleBreathing(int value, const QColor &color) const
{
    return HeadsetMessages::ledSingleBreathing(breathingParameter(ui->bar_color_2, value),
                                               color.red(), color.green(), color.blue());
}
