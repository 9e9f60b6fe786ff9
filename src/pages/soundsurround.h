// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/headsetlimits.h"
#include "pages/pagemodel.h"
#include "pages/pageoperation.h"
#include "pages/surroundgeometry.h"
#include <QDialog>
#include <QMap>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <QVector>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

class ColorItem;
class HeadsetModel;
class QAbstractAnimation;
class QGraphicsItem;
class QLabel;
class QSettings;
class QSlider;
class RotationReporter;
class SurroundStageController;

namespace Ui {
class soundSurround;
}

// The 7.1 virtual-surround page: eight speaker circles around a head that rotate, can be
// dragged between two circles (their distance is the channel level), and the buttons that
// switch the surround, choose the rotation, reset the stage and switch ENC. The stage itself
// (scene, animations, pausing while unseen) is SurroundStageController's; the 3000 ms beat of
// the position reports is RotationReporter's.
class soundSurround : public QDialog
{
    Q_OBJECT

public:
    // `model` is what the page sends through (see PageModel for none).
    explicit soundSurround(QWidget *parent = nullptr, HeadsetModel *model = nullptr);
    ~soundSurround() override;

    // Called by the main window when the surround page is navigated to / away from. One
    // timer per page: a second start restarts it rather than adding a second reporter.
    void startRotationTimer();
    void closeRotationTimer();

    void saveSettings(QSettings *pSettings);
    void loadSettings(QSettings *pSettings);
    void retranslate();

    // Distance from the head <-> channel level; both count a level's place from 0, so a
    // speaker dragged to a level's distance reads back that same level.
    void adjustAllVolumeByMoveItem(QGraphicsItem *pItem, double distance);
    void moveChannelItemByVolume(QString channelName, int value);

    // The speakers' animation group, or null before the head item exists.
    QAbstractAnimation *speakerAnimation() const;
    // Whether the speakers may move on screen now: the page is shown and its window is
    // neither hidden nor minimized.
    bool isShownOnScreen() const;

    // The two values the page keeps for the whole process (shared by every page object).
    static bool surroundToggle();
    static int rotationPosition();
    // Back to their values at program start; lets tests start tick sequences from 0.
    static void resetSharedState();

    // The channel table, in the order every loop of the page uses.
    static const QStringList &channelNames();

    // The typed operations (channel 0..7 in the channel table's order). Each does what its
    // button does; the stage and the buttons show the result.
    enum class Rotation { Clockwise, CounterClockwise };
    static constexpr int MinLevel = HeadsetLimits::MinLevel;
    static constexpr int MaxLevel = HeadsetLimits::MaxLevel;
    // Switched on: the speakers turn and their position is reported every 3 s.
    OperationResult setSurround(bool on, Feedback feedback = Feedback::TellUser);
    // "Rotate" to the headset; the direction only shows in the position reports.
    OperationResult rotate(Rotation direction, Feedback feedback = Feedback::TellUser);
    // New speakers on the start ring, every level at the reset level, the rotation stopped.
    OperationResult resetStage(Feedback feedback = Feedback::TellUser);
    OperationResult setNoiseCancelling(bool on, Feedback feedback = Feedback::TellUser);
    // A channel's level moves its speaker, as a drag does. Levels stay on the stage and in
    // the saved settings: the headset is not told, so this never fails for want of it.
    OperationResult setLevel(int channel, int level, Feedback feedback = Feedback::TellUser);

    // What a save would store: switched on.
    bool surroundOn() const;
    // nullopt while the speakers stand still (no position reports).
    std::optional<Rotation> rotation() const;
    // The eight levels, channel table order.
    QVector<int> levels() const;
    // The ENC state last sent; nullopt: never sent since start.
    std::optional<bool> noiseCancelling() const { return m_noiseCancelling; }

    // The stage and the report beat, for the tests and benchmarks that look inside.
    SurroundStageController *stage() const { return m_stage.get(); }
    RotationReporter *rotationReporter() const { return m_reporter.get(); }

    bool m_controlPressed = false;

signals:
    // After any change visible through the getters above, whatever caused it.
    void changed();

public slots:
    void on_switchSoundSurroundButton_clicked();
    void on_clockwiseSurroundButton_clicked();
    void on_counterClockwiseSurroundButton_clicked();

    void on_horizontalSliderLeft_valueChanged(int value);
    void on_horizontalSliderRight_valueChanged(int value);
    void on_horizontalSliderLS_valueChanged(int value);
    void on_horizontalSliderRS_valueChanged(int value);
    void on_horizontalSliderLB_valueChanged(int value);
    void on_horizontalSliderRB_valueChanged(int value);
    void on_horizontalSliderCenter_valueChanged(int value);
    void on_horizontalSliderW_valueChanged(int value);

    void on_minusButton_clicked();
    void on_increaseButton_clicked();
    void linkChannelItemToSlider(ColorItem *pItem, int itemIndex);
    void on_dragAdjustVolumeButton_clicked();
    void on_resetSurroundButton_clicked();
    void changeRotateDirection(bool isClockwise);
    void setSoundRotationPosition();
    void saveInitializeChannelPosition(QVector<QPointF> &initialPositions);
    void send_surround_directtion(uint8_t direction);

    void on_switchSoundSurroundButton_pressed();
    void on_counterClockwiseSurroundButton_pressed();
    void on_clockwiseSurroundButton_pressed();
    void on_resetSurroundButton_pressed();
    void on_enc_control_2_pressed();
    void on_enc_control_3_pressed();
    void on_dragAdjustVolumeButton_pressed();
    void on_increaseButton_pressed();
    void on_minusButton_pressed();
    void on_horizontalSliderLeft_sliderPressed();
    void on_horizontalSliderRight_sliderPressed();
    void on_horizontalSliderLS_sliderPressed();
    void on_horizontalSliderRS_sliderPressed();
    void on_horizontalSliderLB_sliderPressed();
    void on_horizontalSliderRB_sliderPressed();
    void on_horizontalSliderCenter_sliderPressed();
    void on_horizontalSliderW_sliderPressed();

    void on_enc_control_2_clicked();
    void on_enc_control_3_clicked();

private:
    // The suite reads and sets the rotation state directly.
    friend class tst_SoundSurround;

    void styleControls();
    void initChannelControls();
    // The speakers of a new head belong to their channels' sliders.
    void linkSpeakers();
    void stepAllVolumes(bool up);
    void setChannelLabel(int channel, int value);
    void levelChanged(int channel, int value);
    void sendEnc(bool on);
    void applySurround(bool on);
    void sendRotate(bool clockwise);
    // The rotation timer ticks while the rotation runs or the stage is seen.
    void followRotationTimer();
    // Hands the model what the page holds: switch, rotation, levels, speaker positions.
    void tellModel();
    void noticeChange();

    Ui::soundSurround *ui;
    PageModel m_model;
    std::array<QSlider *, SurroundGeometry::ChannelCount> m_sliders {};
    std::array<QLabel *, SurroundGeometry::ChannelCount> m_valueLabels {};
    std::unique_ptr<SurroundStageController> m_stage;
    std::unique_ptr<RotationReporter> m_reporter;
    QMap<ColorItem *, QSlider *> m_itemSliders;
    // Whether the rotation counts as running: gates the reports and the drag limits.
    bool m_isAnimationRunning = false;
    bool m_soundSurroundSwitch = false;
    bool m_isClockwise = false;
    std::optional<bool> m_noiseCancelling;

    // What changed() was last emitted for.
    struct Seen
    {
        bool on = false;
        std::optional<Rotation> rotation;
        QVector<int> levels;
        std::optional<bool> noiseCancelling;
        bool operator==(const Seen &o) const
        {
            return on == o.on && rotation == o.rotation && levels == o.levels
                && noiseCancelling == o.noiseCancelling;
        }
    };
    Seen seenNow() const;
    Seen m_seen;
};
