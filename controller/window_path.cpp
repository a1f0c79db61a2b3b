// Path input with the mouse on the star view.

#include "controller/window.h"
#include "model/geometry.h"

#include <algorithm>
#include <cmath>

namespace controller
{

// A press anywhere on the view outside the marker begins a new path at the press point. Every
// button acts alike. While a button is held the view keeps the mouse, so moves and the release
// arrive here even outside the view, with coordinates that may be negative or beyond 519; they are
// held to the range the geometry takes (model::kCoordinateLimit).
namespace
{
// A point of the mouse, however far outside the view it lies, within the range the geometry takes.
int coordinate(int v) { return std::clamp(v, -model::kCoordinateLimit, model::kCoordinateLimit); }
} // namespace

void Window::pathMouseDown(int X, int Y)
{
    X = coordinate(X);
    Y = coordinate(Y);
    HideMeasurements();
    UnselectExamples(); // no example handler runs
    BlankOutputFields();
    c.refresh(Control::Path); // the previous path line vanishes
    m_example.clear();
    TransitState.Dragging = true;
    TransitState.StartX = X;
    TransitState.StartY = Y;
    TransitState.EndX = 500; // EndY keeps its value
    PlacePlanet();
}

void Window::pathMouseMove(int X, int Y)
{
    if (!TransitState.Dragging)
        return;
    X = coordinate(X);
    Y = coordinate(Y);
    c.refresh(Control::Path); // erases the line of the previous move: one line shows
    c.moveTo(Control::Path, TransitState.StartX, TransitState.StartY);
    c.lineTo(Control::Path, X, Y);
    TransitState.EndX = X;
    TransitState.EndY = Y;
    // With the pointer back on the start point the path has no direction, and b and lambda
    // have no value: the fields stay empty until the pointer moves off it again.
    if (model::isZeroLength(TransitState.StartX, TransitState.StartY, TransitState.EndX,
                            TransitState.EndY)) {
        BlankOutputFields();
        return;
    }
    TransitState.ImpactParameter = model::CalcImpactParameter(
        TransitState.StartX, TransitState.StartY, TransitState.EndX, TransitState.EndY);
    TransitState.SpinOrbitAngle = model::CalcSpinOrbitAngle(
        TransitState.StartX, TransitState.StartY, TransitState.EndX, TransitState.EndY);
    // Within the coordinates' range both are finite; no other value may reach a text form.
    if (!std::isfinite(TransitState.ImpactParameter) ||
        !std::isfinite(TransitState.SpinOrbitAngle)) {
        BlankOutputFields();
        return;
    }
    ShowOutputFields(Outputs::DrawnPath);
}

// The release fixes the end point; b and lambda keep what the last move showed. An end point in
// the start point's column (a vertical drag, or a click at x = 500, where the press put EndX) is
// moved one pixel to the right and one down.
void Window::pathMouseUp(int X, int Y)
{
    X = coordinate(X);
    Y = coordinate(Y);
    TransitState.Dragging = false;
    if (TransitState.EndX == TransitState.StartX) {
        TransitState.EndX = X + 1;
        TransitState.EndY = Y + 1;
    } else {
        TransitState.EndX = X;
        TransitState.EndY = Y;
    }
    // A click without movement, or a release that lands on the start point, leaves a path
    // without direction: no b and no lambda belong to it, and START does not run it.
    if (model::isZeroLength(TransitState.StartX, TransitState.StartY, TransitState.EndX,
                            TransitState.EndY))
        BlankOutputFields();
    DrawPath(); // over what shows, without a refresh first
}

} // namespace controller
