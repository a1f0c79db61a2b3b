#include "cursor_view.h"

#include "controller/window.h"
#include "picture_painter.h"

#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>
#include <QTouchEvent>
#include <cmath>
#include <utility>

OverlayWidget::OverlayWidget(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
}

void OverlayWidget::setPicture(const controller::PictureDescription& picture)
{
    m_picture = picture;
    update();
}

void OverlayWidget::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (m_picture.width > 0 && m_picture.height > 0)
        p.scale(static_cast<double>(width()) / m_picture.width,
                static_cast<double>(height()) / m_picture.height);
    paintPicture(p, m_picture, [](QPainter&, controller::Control, const QRectF&) {});
    if (m_focusOwner && m_focusOwner->hasFocus()) {
        p.resetTransform();
        QPen pen(QColor(0, 0, 0, 160), 1, Qt::DotLine);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(1.5, 1.5, width() - 3, height() - 3));
    }
}

CursorOverlays::CursorOverlays(QWidget* curve, QWidget* starView, QWidget* beneath)
    : m_curve(new OverlayWidget(curve)), m_star(new OverlayWidget(starView->parentWidget()))
{
    m_curve->setObjectName(QStringLiteral("CurveCursor"));
    m_curve->setGeometry(curve->rect());
    m_star->setObjectName(QStringLiteral("GhostPlanet"));
    m_star->setGeometry(starView->geometry());
    m_star->stackUnder(beneath);
    m_curve->showFocusOf(curve);
    m_curve->show();
    m_star->show();
}

void CursorOverlays::show(controller::Control control,
                          const controller::PictureDescription& picture)
{
    (control == controller::Control::Curve ? m_curve : m_star)->setPicture(picture);
}

namespace
{

QPoint pixelAt(const QPointF& position)
{
    return QPoint(static_cast<int>(std::floor(position.x())),
                  static_cast<int>(std::floor(position.y())));
}

class CurveCursorInput final : public QObject
{
  public:
    CurveCursorInput(QWidget* curve, controller::Window& behaviour, OverlayWidget* overlay)
        : QObject(curve), m_behaviour(behaviour), m_overlay(overlay)
    {
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        using controller::CursorKey;
        switch (event->type()) {
        case QEvent::MouseButtonPress: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() == Qt::LeftButton) {
                const QPoint at = pixelAt(mouse->position());
                m_behaviour.curveMouseDown(at.x(), at.y());
            }
            break;
        }
        case QEvent::MouseMove: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->buttons() & Qt::LeftButton) {
                const QPoint at = pixelAt(mouse->position());
                m_behaviour.curveMouseMove(at.x(), at.y());
            }
            break;
        }
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate: {
            // A finger: the paint box takes the touch itself (a long press opens the menu), so
            // no mouse press is made of it.
            const auto* touch = static_cast<QTouchEvent*>(event);
            if (touch->points().size() == 1) {
                const QPoint at = pixelAt(touch->points().first().position());
                if (event->type() == QEvent::TouchBegin) {
                    static_cast<QWidget*>(watched)->setFocus(Qt::MouseFocusReason);
                    m_behaviour.curveMouseDown(at.x(), at.y());
                } else {
                    m_behaviour.curveMouseMove(at.x(), at.y());
                }
            }
            break;
        }
        case QEvent::KeyPress: {
            const auto* key = static_cast<QKeyEvent*>(event);
            const bool shift = key->modifiers() & Qt::ShiftModifier;
            constexpr std::pair<int, CursorKey> kKeys[] = {{Qt::Key_Left, CursorKey::Left},
                                                           {Qt::Key_Right, CursorKey::Right},
                                                           {Qt::Key_Home, CursorKey::Home},
                                                           {Qt::Key_End, CursorKey::End}};
            for (const auto& [qtKey, cursorKey] : kKeys) {
                if (key->key() == qtKey) {
                    m_behaviour.CurveKeyPress(cursorKey, shift);
                    return true;
                }
            }
            break;
        }
        case QEvent::FocusIn:
        case QEvent::FocusOut:
            m_overlay->update();
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    controller::Window& m_behaviour;
    OverlayWidget* m_overlay;
};

} // namespace

void connectCurveCursor(QWidget* curve, controller::Window& behaviour, OverlayWidget* overlay)
{
    curve->installEventFilter(new CurveCursorInput(curve, behaviour, overlay));
}
