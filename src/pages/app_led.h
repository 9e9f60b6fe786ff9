// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pages/pagemodel.h"
#include "pages/pageoperation.h"
#include <QByteArray>
#include <QColor>
#include <QDialog>

#include <optional>

class HeadsetModel;
class QPushButton;
class QSlider;

namespace Ui {
class app_led;
}

// The headset's LED lighting: one static colour, multi-colour breathing or single-colour
// breathing. Each action sends one message; the page never learns the headset's actual
// lighting, so it only remembers which mode it last sent.
class app_led : public QDialog
{
    Q_OBJECT

public:
    // `model` is what the page sends through (see PageModel for none).
    explicit app_led(QWidget *parent = nullptr, HeadsetModel *model = nullptr);
    ~app_led() override;

    void retranslate();

    // The typed operations. A breathing `speed` is a slider position, in that slider's
    // range (multi-colour 50..255, single colour 40..255); the colour must be valid. Each
    // sends one message and leaves the swatch, slider and mode button showing it.
    OperationResult setSingleColour(const QColor &colour, Feedback feedback = Feedback::TellUser);
    OperationResult setBreathing(int speed, Feedback feedback = Feedback::TellUser);
    OperationResult setSingleBreathing(const QColor &colour, int speed,
                                       Feedback feedback = Feedback::TellUser);

    // The lighting last sent: mode 1 single colour (colour; speed 0), 2 multi-colour
    // breathing (speed; no colour), 3 single-colour breathing (colour and speed).
    struct Lighting
    {
        int mode;
        QColor colour;
        int speed;
        bool operator==(const Lighting &other) const
        {
            return mode == other.mode && colour == other.colour && speed == other.speed;
        }
    };
    // nullopt: nothing sent since start.
    std::optional<Lighting> lighting() const { return m_lighting; }

    bool m_controlPressed = false;
    // The mode of the last message actually queued: 1 single colour, 2 multi-colour
    // breathing, 3 single-colour breathing. The sliders resend only in their own mode.
    quint8 m_ledMode = 1;

signals:
    // After any change of lighting(), whatever caused it.
    void changed();

private slots:
    void on_btn_led_single_clicked();
    void on_btn_led_breath_clicked();
    void on_btn_led_breath_2_clicked();
    void on_pbtn_singlecolor_clicked();
    void on_pushButton_clicked();
    void on_bar_color_valueChanged(int value);
    void on_bar_color_2_valueChanged(int value);
    void on_btn_led_single_pressed();
    void on_btn_led_breath_pressed();
    void on_bar_color_sliderPressed();

private:
    // False, after telling the user, while the headset is absent.
    bool connectedOrTellUser() const;
    // Sends `lighting` through the model and remembers it as the lighting sent.
    void send(const Lighting &lighting);
    // A swatch's colour is whatever its background shows.
    static QColor swatchColor(QPushButton *swatch);

    static void showSwatch(QPushButton *swatch, const QColor &colour);
    static void showSpeed(QSlider *slider, int speed);

    Ui::app_led *ui;
    PageModel m_model;
    std::optional<Lighting> m_lighting;
};
