// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/app_led.h"
#include "ui_app_led.h"

#include "model/headsetmodel.h"
#include "ui/appstyle.h"
#include "ui/userdialogs.h"

#include <QDebug>
#include <QPalette>
#include <QSignalBlocker>
#include <QSlider>

namespace {

// Alpha is dropped, and the text is also what showSwatch compares against, so equal colours give
// equal strings.
QString swatchStyle(const QColor &color)
{
    return QStringLiteral("background-color:rgb(%1,%2,%3)")
        .arg(color.red())
        .arg(color.green())
        .arg(color.blue());
}

} // namespace

app_led::app_led(QWidget *parent, HeadsetModel *model)
    : QDialog(parent)
    , ui(new Ui::app_led)
    , m_model(model)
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
    // A new language starts with no control counted as pressed.
    m_controlPressed = false;
}

void app_led::on_btn_led_single_clicked()
{
    m_controlPressed = true;
    // Sends whatever the swatch shows, white until the first pick.
    setSingleColour(swatchColor(ui->pbtn_singlecolor));
}

void app_led::on_btn_led_breath_clicked()
{
    m_controlPressed = true;
    setBreathing(ui->bar_color->value());
}

void app_led::on_btn_led_breath_2_clicked()
{
    m_controlPressed = true;
    setSingleBreathing(swatchColor(ui->pushButton), ui->bar_color_2->value());
}

void app_led::on_pbtn_singlecolor_clicked()
{
    m_controlPressed = true;
    qDebug() << "after dialog show..";
    // A cancelled picker hands back the initial white, which is then applied like a pick.
    const QColor color = UserDialogs::getColor(QColor(255, 255, 255, 255));
    qDebug().noquote() << "select color is" << swatchStyle(color);
    // The swatch is repainted only if the headset is present and the message went out.
    setSingleColour(color);
}

void app_led::on_pushButton_clicked()
{
    m_controlPressed = true;
    qDebug() << "after dialog show..";
    const QColor color = UserDialogs::getColor(QColor(255, 255, 255, 255));
    setSingleBreathing(color, ui->bar_color_2->value());
}

// Nothing is shown, changed or sent unless the colour is valid and the headset is connected; the
// mode, the message, the swatch and the checked button follow only then.
OperationResult app_led::setSingleColour(const QColor &colour, Feedback feedback)
{
    if (!colour.isValid()) {
        return OperationResult::Invalid;
    }
    // Held for the whole call, with the same feedback as the connection check.
    const HeadsetModel::QuietMessages quietly(*m_model.get(), feedback);
    const OperationResult connected = m_model->checkConnected(feedback);
    if (connected != OperationResult::Sent) {
        return connected;
    }
    m_ledMode = 1;
    send({1, colour.toRgb(), 0});
    showSwatch(ui->pbtn_singlecolor, colour);
    ui->btn_led_single->setChecked(true);
    return OperationResult::Sent;
}

OperationResult app_led::setBreathing(int speed, Feedback feedback)
{
    // Only the speed matters here, so the colour is given as 0.
    if (!HeadsetModel::validLighting({HeadsetModel::Lighting::Breathing, 0, speed})) {
        return OperationResult::Invalid;
    }
    const HeadsetModel::QuietMessages quietly(*m_model.get(), feedback);
    const OperationResult connected = m_model->checkConnected(feedback);
    if (connected != OperationResult::Sent) {
        return connected;
    }
    // The slider is moved with its signals blocked before the message goes out, so exactly one
    // message is sent.
    showSpeed(ui->bar_color, speed);
    m_ledMode = 2;
    send({2, QColor(), speed});
    ui->btn_led_breath->setChecked(true);
    return OperationResult::Sent;
}

OperationResult app_led::setSingleBreathing(const QColor &colour, int speed, Feedback feedback)
{
    if (!colour.isValid()
        || !HeadsetModel::validLighting({HeadsetModel::Lighting::SingleBreathing, 0, speed})) {
        return OperationResult::Invalid;
    }
    const HeadsetModel::QuietMessages quietly(*m_model.get(), feedback);
    const OperationResult connected = m_model->checkConnected(feedback);
    if (connected != OperationResult::Sent) {
        return connected;
    }
    showSpeed(ui->bar_color_2, speed);
    m_ledMode = 3;
    send({3, colour.toRgb(), speed});
    showSwatch(ui->pushButton, colour);
    ui->btn_led_breath_2->setChecked(true);
    return OperationResult::Sent;
}

void app_led::on_bar_color_valueChanged(int value)
{
    // The connection is checked first, so moving the slider while the headset is absent tells the
    // user even outside mode 2.
    if (!connectedOrTellUser() || m_ledMode != 2) {
        return;
    }
    send({2, QColor(), value});
}

void app_led::on_bar_color_2_valueChanged(int value)
{
    if (!connectedOrTellUser() || m_ledMode != 3) {
        return;
    }
    // The colour is read back from the swatch, so the last pick or the initial white is resent
    // with the new speed.
    const QColor colour = swatchColor(ui->pushButton);
    send({3, colour.toRgb(), value});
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
    return m_model->checkConnected(Feedback::TellUser) == OperationResult::Sent;
}

void app_led::send(const Lighting &lighting)
{
    // An invalid colour, as in mode 2, goes to the model as 0.
    m_model->tellLighting(
        {lighting.mode, lighting.colour.isValid() ? lighting.colour.rgb() : 0u, lighting.speed});
    // The message always goes out, but changed() is emitted only when the lighting differs from
    // the last one, so sending the same colour twice emits once.
    if (!m_lighting || !(*m_lighting == lighting)) {
        m_lighting = lighting;
        emit changed();
    }
}

void app_led::showSwatch(QPushButton *swatch, const QColor &colour)
{
    const QString style = swatchStyle(colour);
    // Setting the same style again would repolish the button for nothing.
    if (swatch->styleSheet() != style) {
        swatch->setStyleSheet(style);
    }
}

void app_led::showSpeed(QSlider *slider, int speed)
{
    // Its own change would send a second message.
    const QSignalBlocker quiet(slider);
    slider->setValue(speed);
}

QColor app_led::swatchColor(QPushButton *swatch)
{
    // A style sheet reaches the palette only when the widget is polished, and a page that
    // was never shown has not been yet.
    swatch->ensurePolished();
    // A background-color style lands in the Window role of the current colour group.
    return swatch->palette().brush(QPalette::Current, QPalette::Window).color();
}
