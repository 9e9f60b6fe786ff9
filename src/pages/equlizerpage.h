// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "device/headsetmessages.h"
#include "pages/pagemodel.h"
#include "pages/pageoperation.h"
#include <QDialog>
#include <QString>

#include <array>

class HeadsetModel;
class QDragEnterEvent;
class QDragMoveEvent;
class QDropEvent;
class QLabel;
class QSettings;
class QSlider;

namespace Ui {
class equlizerPage;
}

// Ten bands from 32 Hz to 16 kHz, -12..12 dB each. The sliders are what the page shows: every
// value change sends the whole equalizer, read from all ten of them at that moment, through
// the model, which keeps the curve sent as the one in force.
class equlizerPage : public QDialog
{
    Q_OBJECT

public:
    static constexpr int BandCount = 10;

    // `model` is what the page sends through (see PageModel for none).
    explicit equlizerPage(QWidget *parent = nullptr, HeadsetModel *model = nullptr);
    ~equlizerPage() override;

    // Into / from the group the preset buttons select: "Equalizer" (neither preset
    // checked), "EqualizerSetting1" or "EqualizerSetting2".
    void saveSettings(QSettings *pSettings);
    void loadSettings(QSettings *pSettings);
    void retranslate();

    // The typed operations (band 0..9 = 32 Hz .. 16 kHz, gain -12..12 dB). Each sends the
    // whole curve, as a slider does; the page's sliders and labels show what was sent.
    // One band; the curve goes out even when the band already had that gain.
    OperationResult setBand(int band, int gain, Feedback feedback = Feedback::TellUser);
    // All ten bands in one message.
    OperationResult setBands(const HeadsetMessages::Gains &gains,
                             Feedback feedback = Feedback::TellUser);
    // Preset 1 or 2 from config.ini, as its button: one message per band that moves.
    OperationResult loadPreset(int preset, Feedback feedback = Feedback::TellUser);
    // As the reset button: every band to 0, one message per band that moves.
    OperationResult reset(Feedback feedback = Feedback::TellUser);
    // A curve file (GraphicEQ, Equalizer APO, EasyEffects) fitted to the bands and set as
    // setBands() does; a box names the file and how closely the bands follow it, or why it
    // could not be read (then nothing changes). A drop of one file on the page does this.
    OperationResult importCurve(const QString &path);

    HeadsetMessages::Gains gains() const;
    // The checked preset button: 0 none, 1 or 2.
    int preset() const;

    // Set by every press on the page's controls; the main window clears it.
    bool m_controlPressed = false;

signals:
    // After any change of gains() or preset(), whatever caused it.
    void changed();

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private slots:
    void on_verticalSlider1_valueChanged(int value);
    void on_verticalSlider2_valueChanged(int value);
    void on_verticalSlider3_valueChanged(int value);
    void on_verticalSlider4_valueChanged(int value);
    void on_verticalSlider5_valueChanged(int value);
    void on_verticalSlider6_valueChanged(int value);
    void on_verticalSlider7_valueChanged(int value);
    void on_verticalSlider8_valueChanged(int value);
    void on_verticalSlider9_valueChanged(int value);
    void on_verticalSlider10_valueChanged(int value);

    void zyr_slider_freq_value();

    void on_resetButton_clicked();
    void on_setting1Button_clicked();
    void on_setting2Button_clicked();

    void on_verticalSlider1_sliderPressed();
    void on_verticalSlider2_sliderPressed();
    void on_verticalSlider3_sliderPressed();
    void on_verticalSlider4_sliderPressed();
    void on_verticalSlider5_sliderPressed();
    void on_verticalSlider6_sliderPressed();
    void on_verticalSlider7_sliderPressed();
    void on_verticalSlider8_sliderPressed();
    void on_verticalSlider9_sliderPressed();
    void on_verticalSlider10_sliderPressed();
    void on_setting1Button_pressed();
    void on_setting2Button_pressed();
    void on_resetButton_pressed();

private:
    std::array<QSlider *, BandCount> sliders() const;
    std::array<QLabel *, BandCount> valueLabels() const;
    // Band index 0..9.
    void bandChanged(int band, int value);
    void showBandValue(int band, int value);
    QString settingsGroup() const;
    void loadCheckedPreset();
    // Sets the bands to `gains` (only `onlyBand` when it is 0..9) without a message per
    // band, then sends the curve once.
    OperationResult applyBands(const HeadsetMessages::Gains &gains, int onlyBand,
                               Feedback feedback);
    // Emits changed() when gains() or preset() differ from what it last saw.
    void noticeChange();

    Ui::equlizerPage *ui;
    // A value label reads "0 db" until its slider first moves; it shows the value after.
    std::array<bool, BandCount> m_labelShowsValue {};
    PageModel m_model;
    HeadsetMessages::Gains m_seenGains {};
    int m_seenPreset = 0;
};
