// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QGraphicsView>
#include <QPixmap>

// The view of the surround stage. Only the speakers move, so everything else is kept
// instead of being painted again every frame: the window's background behind the stage is
// drawn once into an opaque picture that each frame copies from (the viewport is opaque, so
// the widgets behind it are not repainted under each moving speaker), each item keeps its
// own drawing (see ColorItem), and a frame repaints only the areas a speaker left and
// entered. It is the one control of its page built without the form, so it gives itself the
// name screen readers speak, as a form would, and again on every language switch.
class SurroundStage : public QGraphicsView
{
    Q_DECLARE_TR_FUNCTIONS(SurroundStage)

public:
    SurroundStage(QGraphicsScene *scene, QWidget *parent);

    // The pace of every animation of the GUI thread (the speakers are its only animations),
    // in milliseconds per frame. Installed once, by the first stage built.
    static constexpr int FrameMs = 33;

protected:
    void changeEvent(QEvent *event) override;
    void drawBackground(QPainter *painter, const QRectF &rect) override;
    void showEvent(QShowEvent *event) override;
    bool viewportEvent(QEvent *event) override;

private:
    void retranslate();

    // The view's own background cache would keep the viewport's transparent fill and blend
    // every frame; this one is opaque, so a frame's background is a plain copy.
    QPixmap m_background;
};
