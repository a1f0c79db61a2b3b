// The help pages over the window: the information page, the tip, the sources and the
// measured data of the examples.

#include "controller/examples.h"
#include "controller/window.h"

namespace controller
{

void Window::showInformation()
{
    m_informationShown = true;
    c.setVisible(Control::Information, true);
    c.setFocus(Control::CloseInformation);
}

void Window::closeInformation()
{
    m_informationShown = false;
    c.setVisible(Control::Information, false);
    // The repaint of what the page uncovers shows the star view without any line: lines drawn
    // there before are gone with the page, so the view shows only the path drawn next.
    c.clearLayer(Control::Path);
    c.processMessages();
    DrawPath();
    PlacePlanet();
    c.setFocus(Control::Start); // not on "Info", where Enter would open the page again
}

void Window::showTip() { c.setVisible(Control::Tip, true); }

void Window::closeTip() { c.setVisible(Control::Tip, false); }

void Window::showSources() { c.setVisible(Control::Sources, true); }

void Window::closeSources() { c.setVisible(Control::Sources, false); }

// Shows the measured-data picture of the selected example. The examples' radio buttons form one
// group, so at most one is selected, and every change of selection hides the pictures first.
void Window::showMeasured()
{
    for (const ExampleControls& example : kExampleControls)
        if (c.checked(example.choice))
            c.setVisible(example.measured, true);
}

void Window::closeMeasured() { HideMeasurements(); }

} // namespace controller
