// Achsen: the curve panel's axes and the published curve beneath its lines (curve_axes.h).

#include "controller/window.h"

namespace controller
{

void Window::axesChanged()
{
    m_axesShown = c.checked(Control::Axes);
    m_axesFor.reset();
    if (m_axesShown)
        ShowAxes();
    else
        c.showCurveAxes({});
}

AxesSettings Window::axesSettings() const
{
    AxesSettings settings;
    settings.startX = TransitState.StartX;
    settings.startY = TransitState.StartY;
    settings.endX = TransitState.EndX;
    settings.endY = TransitState.EndY;
    settings.planetRadius = TransitState.PlanetRadius;
    settings.limbDarkening = c.checked(Control::LimbDarkening);
    settings.starRebuilt = m_starRebuilds > 0;
    settings.example = m_example.empty() ? nullptr : model::findByCaption(m_example);
    return settings;
}

PictureDescription Window::curveAxes() const
{
    if (!m_axesShown)
        return {};
    AxesWording wording;
    wording.translate = [this](std::string_view german) { return c.translated(german); };
    wording.separator = c.decimalSeparator();
    return controller::curveAxes(axesSettings(), wording);
}

void Window::ShowAxes(bool anew)
{
    if (!m_axesShown)
        return;
    auto settings = std::make_pair(axesSettings(), std::string(c.decimalSeparator()));
    if (!anew && m_axesFor == settings)
        return;
    m_axesFor = std::move(settings);
    c.showCurveAxes(curveAxes());
}

} // namespace controller
