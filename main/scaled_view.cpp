#include "Unit1.h"
#include "controller/front_end.h"

#include <QApplication>
#include <QEvent>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QResizeEvent>
#include <QScreen>
#include <QToolTip>
#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

// ---------------------------------------------------------------------------------------------
// Full screen: the controls' area, unchanged, shown through a graphics view that scales it by one
// factor. Text is drawn at the scaled size; pictures and the paint boxes' layers are scaled
// without smoothing, every pixel a sharp block. A point of the screen maps back to the control
// pixel that covers it.

namespace
{
// The layout's working area, which full screen fits to the screen.
constexpr QSize kLayoutSize(controller::kLayoutWidth, controller::kLayoutHeight);
} // namespace

class ScaledView : public QGraphicsView
{
  public:
    ScaledView(QWidget* parent, std::function<void(double)> factorChanged)
        : QGraphicsView(parent), m_proxy(new QGraphicsProxyWidget),
          m_factorChanged(std::move(factorChanged))
    {
        setFrameShape(QFrame::NoFrame);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // The view passes the keys on to the control that has the focus inside it.
        setFocusPolicy(Qt::StrongFocus);
        setBackgroundBrush(parent->palette().color(QPalette::Window));
        setRenderHints(QPainter::TextAntialiasing); // the controls choose how pictures scale
        setAlignment(Qt::AlignCenter);
        auto* scene = new QGraphicsScene(this);
        scene->setSceneRect(QRectF(QPointF(0, 0), QSizeF(kLayoutSize)));
        scene->addItem(m_proxy);
        setScene(scene);
    }
    QGraphicsProxyWidget* proxy() const { return m_proxy; }
    double factor() const { return transform().m11(); }
    // A press or release of a mouse button is being handled by the view, and by the control in
    // it that the view passed it to.
    bool handlingMouse() const { return m_handlingMouse; }

  protected:
    bool viewportEvent(QEvent* event) override
    {
        const QEvent::Type t = event->type();
        if (t != QEvent::MouseButtonPress && t != QEvent::MouseButtonRelease &&
            t != QEvent::MouseButtonDblClick)
            return QGraphicsView::viewportEvent(event);
        const bool outer = m_handlingMouse;
        m_handlingMouse = true;
        const bool handled = QGraphicsView::viewportEvent(event);
        m_handlingMouse = outer;
        return handled;
    }
    void resizeEvent(QResizeEvent* event) override
    {
        QGraphicsView::resizeEvent(event);
        const double f = std::min(static_cast<double>(viewport()->width()) / kLayoutSize.width(),
                                  static_cast<double>(viewport()->height()) / kLayoutSize.height());
        setTransform(QTransform::fromScale(f, f));
        m_factorChanged(f);
    }

  private:
    QGraphicsProxyWidget* m_proxy;
    std::function<void(double)> m_factorChanged;
    bool m_handlingMouse = false;
};

// In full screen a click reaches its control through the view, which goes on handling the click
// after the control's handler returns; until then the scene holds the mouse for that control. A
// handler that runs long (a transit run, which lets the window's messages through) would keep
// that hold, and every later click would go to the control first clicked. So the handler of a
// click made through the view runs once the view is done with the click.
void TForm1::whenClickHandled(std::function<void()> handler)
{
    if (m_scaled && static_cast<ScaledView*>(m_scaled)->handlingMouse())
        QMetaObject::invokeMethod(this, std::move(handler), Qt::QueuedConnection);
    else
        handler();
}

double TForm1::scaleFactor() const
{
    return m_throughView ? static_cast<ScaledView*>(m_scaled)->factor() : 1.0;
}

bool TForm1::layoutFits() const
{
    return width() >= kLayoutSize.width() && height() >= kLayoutSize.height();
}

// The switch happens from the event loop, never inside the handler that asks for it. The view,
// its scene and its proxy are made once and kept: a run started by a click in full screen keeps
// the view's handling of that click on the stack, and leaving full screen inside the run must
// not delete what that handling goes on with when the run returns.
void TForm1::setScaledFullScreen(bool on)
{
    m_fullScreenWanted = on;
    arrangeSoon();
}

void TForm1::arrangeSoon()
{
    if (m_switchPending)
        return;
    m_switchPending = true;
    QMetaObject::invokeMethod(this, &TForm1::arrange, Qt::QueuedConnection);
}

// A window smaller than the layout (a small screen, maximised or not) shows the whole layout
// reduced, as full screen does; one that holds it shows it unscaled.
void TForm1::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (!m_fullScreenOn && m_throughView == layoutFits())
        arrangeSoon();
}

void TForm1::arrange()
{
    m_switchPending = false;
    // A window closed meanwhile stays closed: showing it again would bring back a window whose
    // program is ending.
    if (isHidden())
        return;
    const bool full = m_fullScreenWanted;
    if (full != m_fullScreenOn) {
        m_fullScreenOn = full;
        if (full) {
            showFullScreen();
        } else {
            showNormal();
            showMaximized();
        }
    }
    // Out of full screen the window's size decides: as it is now, and again whenever it changes
    // (resizeEvent), as when the window system has maximised it.
    const bool throughView = full || !layoutFits();
    // The control that has the focus, or will have it when the window is active, keeps it.
    QWidget* focus = m_throughView ? ui.ClientArea->focusWidget() : focusWidget();
    if (focus && !ui.ClientArea->isAncestorOf(focus))
        focus = nullptr;
    showThroughView(throughView);
    scaleSmallPrint(m_fullScreenOn ? static_cast<ScaledView*>(m_scaled)->factor() : 1.0);
    if (focus)
        focus->setFocus();
}

// Puts the controls' area into the scaled view, made the first time, or back into the window.
void TForm1::showThroughView(bool throughView)
{
    if (throughView && !m_scaled) {
        m_scaled = new ScaledView(this, [this](double f) {
            if (m_fullScreenOn)
                scaleSmallPrint(f);
        });
        m_scaled->hide();
        ui.FormLayout->addWidget(m_scaled);
    }
    auto* view = static_cast<ScaledView*>(m_scaled);
    if (throughView && !m_throughView) {
        QWidget* area = ui.ScrollBox->takeWidget();
        // Shown through the view the area is a window of its own and inherits nothing from the
        // form: it takes the form's colours and font with it.
        area->setPalette(palette());
        area->setFont(font());
        ui.ScrollBox->hide();
        view->proxy()->setWidget(area);
        m_throughView = true;
        view->show();
        // The scene learns of the window's activation only from the view's activation events,
        // and the window is active already: without this, no control in it could take the focus.
        if (isActiveWindow() && !view->scene()->isActive()) {
            QEvent activate(QEvent::WindowActivate);
            QApplication::sendEvent(view->scene(), &activate);
        }
        view->setFocus();
    } else if (!throughView && m_throughView) {
        QWidget* area = view->proxy()->widget();
        view->proxy()->setWidget(nullptr);
        m_throughView = false;
        view->hide();
        ui.ScrollBox->setWidget(area);
        area->show();
        ui.ScrollBox->show();
    }
}

// Not maximised, the window takes the place and size the layout stores, within the screen's
// free area and with room for the frame: on a screen too small for them it is moved towards the
// screen's top left corner and made smaller, and shows the layout reduced.
void TForm1::fitNormalGeometry()
{
    constexpr QSize kFrame(1214 - 1198, 1140 - 1101); // the stored outer size less the inner
    const QRect free = screen()->availableGeometry();
    const QSize inner = size().boundedTo(free.size() - kFrame);
    resize(inner);
    const QSize outer = inner + kFrame;
    move(std::clamp(pos().x(), free.left(), free.right() + 1 - outer.width()),
         std::clamp(pos().y(), free.top(), free.bottom() + 1 - outer.height()));
}

// Menus, tooltips, message boxes and the file dialog are windows of their own, outside the
// scaled view: in full screen their texts grow by the layout's factor, so that they stay readable
// from the back of the room as the controls do.
void TForm1::scaleSmallPrint(double factor)
{
    static const QFont base = QApplication::font();
    QFont font = base;
    if (base.pointSizeF() > 0)
        font.setPointSizeF(base.pointSizeF() * factor);
    else
        font.setPixelSize(static_cast<int>(std::lround(base.pixelSize() * factor)));
    for (const char* kind : {"QMenu", "QDialog"})
        QApplication::setFont(font, kind);
    QToolTip::setFont(font);
}
