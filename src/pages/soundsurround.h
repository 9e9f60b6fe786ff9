#pragma once

#include "device/cmaincontrol.h"
#include "pages/pageoperation.h"
#include "pages/surroundgeometry.h"
#include <QDialog>
#include <QElapsedTimer>
#include <QMap>
#include <QPointF>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVector>

#include <cstdint>
#include <optional>

class ColorItem;
class QAbstractAnimation;
class QGraphicsItem;
class QGraphicsScene;
class QGraphicsView;
class QLabel;
class QSettings;
class QSlider;
class QTimer;
class animateColorItem;

namespace Ui {
class soundSurround;
}

// The 7.1 virtual-surround page: eight speaker circles around a head that rotate, can be
// dragged between two circles (their distance is the channel level), and the buttons that
// switch the surround, choose the rotation, reset the stage and switch ENC.
class soundSurround : public QDialog
{
    Q_OBJECT

public:
    // `control` is the device link the page sends through.
    explicit soundSurround(QWidget *parent = nullptr, CMainControl *control = CMainControl::getInstance());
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
    static constexpr int MinLevel = SurroundGeometry::LowestLevel;
    static constexpr int MaxLevel = SurroundGeometry::LowestLevel + SurroundGeometry::LevelCount - 1;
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

    bool m_controlPressed = false;

signals:
    // After any change visible through the getters above, whatever caused it.
    void changed();

private:
    Ui::soundSurround *ui;

public:
    QGraphicsView *m_view = nullptr;
    QGraphicsScene *m_scene = nullptr;
    animateColorItem *m_headItem = nullptr;
    QMap<QString, ColorItem *> m_channelItems;
    QMap<ColorItem *, QSlider *> m_itemSliders;
    bool m_isAnimationRunning = false;
    bool m_soundSurroundSwitch = false;
    bool m_isClockwise = false;
    bool m_channelPositionChanged = false;
    QMap<QString, QPointF> m_initialPositions;
    QTimer *m_rotationTimer = nullptr;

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

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void initChannelControls();
    void stepAllVolumes(bool up);
    void setChannelLabel(int channel, int value);
    void levelChanged(int channel, int value);
    QSlider *channelSlider(int channel) const;
    QLabel *channelValueLabel(int channel) const;
    void sendEnc(bool on);
    void applySurround(bool on);
    void sendRotate(bool clockwise);
    void noticeChange();

    // Every change of the speakers' animation state goes through these, so that a page
    // nobody can see keeps its animation paused and picks it up again when it reappears.
    void startSpeakerAnimation();
    void pauseSpeakerAnimation();
    void stopSpeakerAnimation();
    void followVisibility();
    void watchTopLevelWindow();
    void followRotationTimer();

    // The animation was paused because nothing is visible, not by the user.
    bool m_resumeWhenShown = false;
    // The window system hid the page (its window minimized or unmapped) while Qt still
    // counts it as visible.
    bool m_hiddenByWindowSystem = false;
    QPointer<QWidget> m_watchedWindow;
    // Between startRotationTimer and closeRotationTimer; the beat the reports keep.
    bool m_rotationStarted = false;
    QElapsedTimer m_rotationBeat;
    CMainControl *m_control;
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
