#pragma once
// The paint box of the layout: a transparent surface that keeps the lines the program draws.

#include "controller/front_end.h"
#include "controller/line_layer.h"

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QTimer>
#include <QWidget>

class QPainter;

// How the pixels of a picture or of a paint box's layer reach the screen: at the layout's size or
// enlarged, every pixel a sharp block; reduced (full screen on a small screen), filtered, so that
// no row or column of pixels vanishes and a line one pixel wide stays a visible dark line. Returns
// whether the painter reduces.
bool choosePixelScaling(QPainter& painter);

// A paint box: a transparent surface that paints nothing of its own and passes on its mouse
// events in its own pixel coordinates.
//
// The program draws lines on it with a pen (MoveTo, LineTo: one pixel wide, no smoothing, the
// end point itself not painted, the pen position kept from one call to the next). What is drawn
// is kept in a layer of the box's own and shown on every repaint, so a window passing over the
// box or a panel shown over it and hidden again takes nothing away; only a refresh of the box,
// or clearLayer(), forgets it.
class PaintBoxWidget : public QWidget
{
    Q_OBJECT

  public:
    explicit PaintBoxWidget(QWidget* parent = nullptr);

    QColor penColor() const { return m_penColor; }
    void setPenColor(const QColor& color) { m_penColor = color; }
    QPoint penPos() const { return QPoint(m_pen.x(), m_pen.y()); }

    void MoveTo(int x, int y);
    void LineTo(int x, int y);

    // Forgets everything drawn; the box shows what lies beneath at its next repaint.
    void clearLayer();
    // Forgets everything drawn and repaints the box at once.
    void Refresh();

    // What has been drawn and is kept: transparent where nothing was drawn.
    QImage layer() const;

    // A finger held still on the box for kHoldTime milliseconds asks for its menu, as a right
    // click does.
    static constexpr int kHoldTime = controller::kLongPressMillis;
    void setLongPressOpensMenu(bool on);
    // A finger is down and has not moved: the menu opens when the hold's time is over.
    bool holdPending() const { return m_holdTimer.isActive(); }
    // The hold's time is over (its timer's end; the tests end it at once).
    void holdElapsed();

  signals:
    // What is drawn has changed: a line, or the layer cleared.
    void layerChanged();
    void mouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void mouseMove(Qt::KeyboardModifiers shift, int x, int y);
    void mouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);

  protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    static QPoint pixelAt(const QPointF& position);
    void ensureLayer();

    QImage m_layer;
    bool m_layerEmpty = true;
    QColor m_penColor = Qt::black;
    controller::LinePen m_pen;
    QTimer m_holdTimer;
    QPoint m_holdAt;
};
