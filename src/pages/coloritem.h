// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QGraphicsObject>
#include <QString>

#include <functional>

// One coloured circle of the surround stage: a speaker named after its channel, or the head
// ("x"). While the rotation is not running a dragged speaker is kept between the inner and
// the outer circle, and its distance from the head sets its channel's level.
class ColorItem : public QGraphicsObject
{
    Q_OBJECT

public:
    explicit ColorItem(const QString &name);

    // Asked before a drag is kept between the circles: while it answers true the animations
    // own the positions. Without one, the item is never constrained.
    void setPositionsAnimated(std::function<bool()> animated);

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

    // Puts newPos on the circle of `radius` around the head, keeping its direction.
    void calculateNewPos(QPointF &newPos, int radius);

    QString name() const { return m_name; }
    QColor color() const { return m_color; }

signals:
    void itemFaceHead(QString &itemName);
    // The user dragged the item to `distance` from the head, between the level circles.
    void dragged(ColorItem *item, double distance);

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override;
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    void dragMoveEvent(QGraphicsSceneDragDropEvent *event) override;

    QColor m_color;
    QString m_name;
    float m_scale;
    std::function<bool()> m_positionsAnimated;
};
