#include "paintbox.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QTouchEvent>
#include <algorithm>
#include <cmath>

PaintBoxWidget::PaintBoxWidget(QWidget* parent) : QWidget(parent)
{
    m_holdTimer.setSingleShot(true);
    m_holdTimer.setInterval(kHoldTime);
    connect(&m_holdTimer, &QTimer::timeout, this, &PaintBoxWidget::holdElapsed);
}

void PaintBoxWidget::setLongPressOpensMenu(bool on) { setAttribute(Qt::WA_AcceptTouchEvents, on); }

void PaintBoxWidget::holdElapsed()
{
    m_holdTimer.stop();
    emit customContextMenuRequested(m_holdAt);
}

// A touch that moves further than a drag starts, a second finger or the finger lifted before the
// time is over opens nothing.
bool PaintBoxWidget::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel: {
        const auto* touch = static_cast<QTouchEvent*>(event);
        if (event->type() == QEvent::TouchBegin && touch->points().size() == 1) {
            m_holdAt = pixelAt(touch->points().first().position());
            m_holdTimer.start();
        } else if (event->type() == QEvent::TouchUpdate && touch->points().size() == 1) {
            const QPoint moved = pixelAt(touch->points().first().position()) - m_holdAt;
            if (moved.manhattanLength() > QApplication::startDragDistance())
                m_holdTimer.stop();
        } else {
            m_holdTimer.stop();
        }
        event->accept();
        return true;
    }
    default:
        return QWidget::event(event);
    }
}

void PaintBoxWidget::ensureLayer()
{
    if (m_layer.size() != size()) {
        m_layer = QImage(size(), QImage::Format_ARGB32_Premultiplied);
        m_layer.fill(Qt::transparent);
        m_layerEmpty = true;
    }
    m_pen.setBox(m_layer.width(), m_layer.height());
}

void PaintBoxWidget::MoveTo(int x, int y) { m_pen.moveTo(x, y); }

void PaintBoxWidget::LineTo(int x, int y)
{
    ensureLayer();
    const QRgb pen = m_penColor.rgba();
    const controller::PixelRect changed = m_pen.lineTo(
        x, y, [&](int px, int py) { reinterpret_cast<QRgb*>(m_layer.scanLine(py))[px] = pen; });
    if (!changed.empty()) {
        m_layerEmpty = false;
        update(QRect(QPoint(changed.left, changed.top), QPoint(changed.right, changed.bottom)));
        emit layerChanged();
    }
}

void PaintBoxWidget::clearLayer()
{
    if (m_layerEmpty)
        return;
    m_layer.fill(Qt::transparent);
    m_layerEmpty = true;
    update();
    emit layerChanged();
}

void PaintBoxWidget::Refresh()
{
    if (!m_layerEmpty) {
        m_layer.fill(Qt::transparent);
        m_layerEmpty = true;
        emit layerChanged();
    }
    repaint();
}

QImage PaintBoxWidget::layer() const
{
    if (m_layer.size() == size())
        return m_layer;
    QImage empty(size(), QImage::Format_ARGB32_Premultiplied);
    empty.fill(Qt::transparent);
    return empty;
}

bool choosePixelScaling(QPainter& painter)
{
    const QTransform t = painter.deviceTransform();
    const bool reduced =
        std::min(std::hypot(t.m11(), t.m12()), std::hypot(t.m21(), t.m22())) < 1.0 - 1e-9;
    painter.setRenderHint(QPainter::SmoothPixmapTransform, reduced);
    return reduced;
}

void PaintBoxWidget::paintEvent(QPaintEvent* event)
{
    if (m_layerEmpty)
        return;
    QPainter p(this);
    if (choosePixelScaling(p))
        p.drawImage(QPoint(0, 0), m_layer); // whole, so the filter sees the neighbours at the edges
    else
        p.drawImage(event->rect().topLeft(), m_layer, event->rect());
}

// The box's pixel under a point of the screen: the one whose square holds the point. In the
// window every point is a whole pixel already; scaled (full screen, or a screen that Qt scales)
// the point falls inside a pixel, which is taken whole, never rounded up to its neighbour.
QPoint PaintBoxWidget::pixelAt(const QPointF& position)
{
    return QPoint(static_cast<int>(std::floor(position.x())),
                  static_cast<int>(std::floor(position.y())));
}

void PaintBoxWidget::mousePressEvent(QMouseEvent* event)
{
    const QPoint at = pixelAt(event->position());
    emit mouseDown(event->button(), event->modifiers(), at.x(), at.y());
}

void PaintBoxWidget::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint at = pixelAt(event->position());
    emit mouseMove(event->modifiers(), at.x(), at.y());
}

void PaintBoxWidget::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint at = pixelAt(event->position());
    emit mouseUp(event->button(), event->modifiers(), at.x(), at.y());
}
