// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/coloritem.h"

#include "ui/resizewindow.h"

#include <QCursor>
#include <QDebug>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QRandomGenerator>

#include <cmath>
#include <utility>

namespace {

// The head is repainted whenever a speaker's change touches its area, which during the
// rotation is every frame; smoothing the 468-pixel picture down each time would cost more
// than drawing the whole stage, so the scaled picture is kept once per size.
QPixmap headPicture(int size)
{
    const QString key = QStringLiteral("surround-head-%1").arg(size);
    QPixmap picture;
    if (!QPixmapCache::find(key, &picture)) {
        picture = QPixmap(QStringLiteral(":/resources/head.png"))
                      .scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        QPixmapCache::insert(key, picture);
    }
    return picture;
}

int randomChannel()
{
    return static_cast<int>(QRandomGenerator::global()->generate() >> 24);
}

} // namespace

ColorItem::ColorItem(const QString &name)
    : m_name(name)
    , m_scale(resizeWindow::scaleFactor())
{
    const int red = randomChannel();
    const int green = randomChannel();
    const int blue = randomChannel();
    m_color = QColor(red, green, blue);
    setCursor(Qt::OpenHandCursor);
    setAcceptedMouseButtons(Qt::LeftButton);
    // A circle only ever moves: its antialiased drawing is kept as a picture and copied to
    // each new place, instead of being drawn again every frame.
    setCacheMode(QGraphicsItem::DeviceCoordinateCache);
}

void ColorItem::setPositionsAnimated(std::function<bool()> animated)
{
    m_positionsAnimated = std::move(animated);
}

// The origin sits near the top left of the drawing, not its centre: the positions the page
// saves and the ring it walks were laid out that way.
QRectF ColorItem::boundingRect() const
{
    return QRectF(-15.5, -15.5, 60 * m_scale, 60 * m_scale);
}

void ColorItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    Q_UNUSED(option);
    Q_UNUSED(widget);
    const int body = static_cast<int>(50 * m_scale);

    painter->setPen(Qt::NoPen);
    painter->setBrush(Qt::darkGray);
    painter->drawEllipse(-12, -12, body, body);

    painter->setPen(QPen(Qt::black, 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter->setBrush(QBrush(m_color));
    painter->drawEllipse(-15, -15, body, body);

    painter->setPen(QPen(Qt::white, 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    if (m_name != QLatin1String("x")) {
        painter->drawText(QPoint(static_cast<int>(3 * m_scale), static_cast<int>(12 * m_scale)),
                          m_name);
    } else {
        painter->drawPixmap(-15, -15, headPicture(body));
    }
}

QVariant ColorItem::itemChange(GraphicsItemChange change, const QVariant &value)
{
    const QPointF current = pos();
    if (current.x() > -0.25 && current.x() < 0.25 && current.y() > 0) {
        emit itemFaceHead(m_name);
    }

    // While the rotation runs the animations own the positions; constraining them would
    // bend the revolution.
    if (!m_positionsAnimated || m_positionsAnimated() || change != ItemPositionChange || !scene()) {
        return QGraphicsObject::itemChange(change, value);
    }

    const double s = resizeWindow::scaleFactor();
    QPointF newPos = value.toPointF();
    const double distance = std::sqrt(newPos.x() * newPos.x() + newPos.y() * newPos.y());
    const int outer = static_cast<int>(200 * s);
    const int inner = static_cast<int>(50 * s);
    const double left = -200 * s;
    const double right = left + 400 * s;

    if (distance > outer) {
        qDebug() << "Keep the item inside the outside circle";
        newPos.setX(qBound(left, newPos.x(), right));
        newPos.setY(qBound(left, newPos.y(), right));
        calculateNewPos(newPos, outer);
        return newPos;
    }
    if (distance < inner) {
        // Push it out towards the corner of the quadrant it came from: it lands on the
        // inner circle on that quadrant's diagonal.
        qDebug() << "Keep the item outside the inside circle";
        newPos.setX(std::abs(newPos.x() - left) > std::abs(newPos.x() - right) ? right : left);
        newPos.setY(std::abs(newPos.y() - left) > std::abs(newPos.y() - right) ? right : left);
        calculateNewPos(newPos, inner);
        return newPos;
    }
    return QGraphicsObject::itemChange(change, value);
}

void ColorItem::calculateNewPos(QPointF &newPos, int radius)
{
    const double x = newPos.x();
    const double y = newPos.y();
    const bool xValid = !std::isnan(x);
    const bool yValid = !std::isnan(y);
    double angle = 0;
    if (!xValid && !yValid) {
        qDebug() << "both x, y is not valid..";
        newPos = QPointF(radius, 0);
        return;
    }
    if (!xValid) {
        angle = std::asin(y / radius);
    } else if (!yValid) {
        angle = std::acos(x / radius);
    } else {
        angle = std::atan2(y, x);
    }
    newPos = QPointF(radius * std::cos(angle), radius * std::sin(angle));
}

// Accepting the press makes the item the mouse grabber; the base handler would select it.
void ColorItem::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    event->accept();
}

void ColorItem::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    QGraphicsObject::mouseMoveEvent(event);

    const QPointF moved = pos();
    const double distance = std::sqrt(moved.x() * moved.x() + moved.y() * moved.y());
    qDebug() << event->scenePos() << moved << mapToScene(QPointF(0, 0))
             << "mouseMoveEvent, distanceToCircleCenter = " << distance;

    const double s = resizeWindow::scaleFactor();
    if (static_cast<int>(200 * s) >= distance && distance >= static_cast<int>(60 * s)) {
        emit dragged(this, distance);
    }

    // The level change put the speaker on its level's distance; the same move again puts
    // it back under the pointer.
    QGraphicsObject::mouseMoveEvent(event);
}

void ColorItem::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    QGraphicsObject::mouseReleaseEvent(event);
}

void ColorItem::dragMoveEvent(QGraphicsSceneDragDropEvent *event)
{
    QGraphicsObject::dragMoveEvent(event);
}
