// The curve cursor of the window: which step the pointer and the keys choose, and what shows it
// (curve_cursor.h works both out).

#include "controller/curve_cursor.h"
#include "controller/window.h"
#include "model/stepper.h"
#include "model/transit_state.h"

namespace controller
{

void Window::curveMouseDown(int X, int Y)
{
    m_cursor = cursorAt(m_drawn, m_cursor, X, Y, true);
    ShowCursor();
}

void Window::curveMouseMove(int X, int Y)
{
    m_cursor = cursorAt(m_drawn, m_cursor, X, Y, false);
    ShowCursor();
}

void Window::CurveKeyPress(CursorKey key, bool shift)
{
    m_cursor = cursorAfterKey(m_drawn, m_cursor, key, shift);
    ShowCursor();
}

void Window::ShowCursor()
{
    const std::optional<CursorValues> values =
        m_cursor ? cursorValues(m_drawn, *m_cursor) : std::nullopt;
    // The readout shows only while there is a cursor: the window reaches no further down
    // without one.
    c.setVisible(Control::CursorReadout, values.has_value());
    if (!values) {
        m_cursor.reset();
        c.setText(Control::CursorReadout, "");
        c.showOverlay(Control::Curve, noOverlay(model::kCurvePanelWidth, model::kCurvePanelHeight));
        c.showOverlay(Control::StarView, noOverlay(model::kViewSize, model::kViewSize));
        return;
    }
    c.setText(Control::CursorReadout,
              cursorReadout(*values, c.decimalSeparator(),
                            [this](std::string_view german) { return c.translated(german); }));
    c.showOverlay(Control::Curve, cursorCurvePicture(*values));
    c.showOverlay(Control::StarView, cursorGhostPicture(*values));
}

} // namespace controller
