// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMap>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QString>

#include <functional>

class ColorItem;
class QAbstractAnimation;
class QGraphicsScene;
class QGraphicsView;
class QStackedWidget;
class QWidget;
class animateColorItem;

// The surround page's stage: the scene with the head and the eight speakers, the view it is
// shown in, the speakers' animation group and the rotation's key frames. The animation never
// runs while nobody can see the stage (the page hidden, its window hidden or minimized): it
// is held and picks up from the same point once the stage is back.
class SurroundStageController : public QObject
{
    Q_OBJECT

public:
    // The view goes into `stack`, shown there. `page` is the widget whose visibility counts.
    // `rotating` answers whether the rotation owns the speakers' positions (no drag limits).
    SurroundStageController(QWidget *page, QStackedWidget *stack, std::function<bool()> rotating);
    ~SurroundStageController() override;

    QGraphicsView *view() const { return m_view; }
    QGraphicsScene *scene() const { return m_scene; }
    animateColorItem *headItem() const { return m_headItem; }
    // By channel name; the speakers of the current head.
    const QMap<QString, ColorItem *> &channelItems() const { return m_channelItems; }
    // The speakers' animation group, or null before the head item exists.
    QAbstractAnimation *speakerAnimation() const;
    // Whether the speakers may move on screen now.
    bool isShownOnScreen() const;

    // A new head with its speakers on the start ring; the old ones go.
    void rebuild();

    // Every change of the animation state goes through these (see the class comment).
    void startAnimation();
    void pauseAnimation();
    void stopAnimation();
    void followVisibility();

    // Key frames of a turn: each speaker goes round the head from its base in ten seconds,
    // clockwise or not, and the animation starts. A speaker's base is where it stands when no
    // bases are known yet, or when a level moved a speaker since the last turn.
    void turn(bool clockwise);
    QMap<QString, QPointF> &initialPositions() { return m_initialPositions; }
    // A level moved a speaker while the rotation stood still.
    bool channelPositionChanged() const { return m_channelPositionChanged; }
    void setChannelPositionChanged(bool changed) { m_channelPositionChanged = changed; }

    // Moves a channel's speaker out to its level's distance from the head, keeping its
    // direction.
    void placeAtLevel(const QString &channelName, int level);

signals:
    // The stage's visibility may have changed (sent before the animation follows it).
    void visibilityMayHaveChanged();
    // The user dragged a speaker to `distance` from the head.
    void speakerDragged(int channel, double distance);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void watchTopLevelWindow();

    QWidget *m_page;
    std::function<bool()> m_rotating;
    QGraphicsScene *m_scene = nullptr;
    QGraphicsView *m_view = nullptr;
    animateColorItem *m_headItem = nullptr;
    QMap<QString, ColorItem *> m_channelItems;
    QMap<QString, QPointF> m_initialPositions;
    bool m_channelPositionChanged = false;

    // The animation was paused because nothing is visible, not by the user.
    bool m_resumeWhenShown = false;
    // The window system hid the page (its window minimized or unmapped) while Qt still
    // counts it as visible.
    bool m_hiddenByWindowSystem = false;
    QPointer<QWidget> m_watchedWindow;
};
