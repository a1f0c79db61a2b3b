#pragma once
// The window's side of the curve cursor (controller/curve_cursor.h): the pointer and the keys of
// the curve panel passed to the behaviour, and the overlays that show the cursor over the curve
// panel and the ghost planet over the star view, painted from the behaviour's descriptions.

#include "controller/picture.h"

#include <QWidget>

namespace controller
{
class Window;
}

// Shapes over a control, in the control's own pixels; the mouse passes through to what lies
// beneath.
class OverlayWidget : public QWidget
{
  public:
    explicit OverlayWidget(QWidget* parent);
    void setPicture(const controller::PictureDescription& picture);
    const controller::PictureDescription& picture() const { return m_picture; }
    // A dotted frame inside the edge while `owner` has the keyboard focus.
    void showFocusOf(QWidget* owner) { m_focusOwner = owner; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    controller::PictureDescription m_picture;
    QWidget* m_focusOwner = nullptr;
};

// The two overlays: over the curve panel's layer (a child of its paint box), and over the star
// view with its path and marker (beneath `beneath`, the first widget of the layout that follows
// them, so that the panels shown over the view cover it as well).
class CursorOverlays
{
  public:
    CursorOverlays(QWidget* curve, QWidget* starView, QWidget* beneath);
    void show(controller::Control control, const controller::PictureDescription& picture);
    OverlayWidget* curve() const { return m_curve; }
    OverlayWidget* star() const { return m_star; }

  private:
    OverlayWidget* m_curve;
    OverlayWidget* m_star;
};

// The curve panel passes a press of the left button, pen or finger and a move while held to
// the behaviour at the panel's pixel, and the arrow keys, Home and End while it has the focus.
// A right click and a long press open its menu as before.
void connectCurveCursor(QWidget* curve, controller::Window& behaviour, OverlayWidget* overlay);
