// The keys that work wherever the keyboard focus is, and full screen.

#include "controller/window.h"

namespace controller
{

// Vollbild: full screen on and off.
void Window::switchFullScreen()
{
    m_fullScreen = !m_fullScreen;
    c.setFullScreen(m_fullScreen);
}

void Window::FormKeyPress(Key key)
{
    // Behind the information page nothing may change unseen: only full screen still switches.
    if (m_informationShown && key != Key::F11 && key != Key::Escape)
        return;
    switch (key) {
    case Key::P:
        if (m_weiterShown)
            resume();
        else
            pause();
        break;
    case Key::S:
        singleStep();
        break;
    case Key::F11:
        switchFullScreen();
        break;
    case Key::Escape:
        if (m_fullScreen)
            switchFullScreen();
        break;
    case Key::Plus:
        if (m_tempo != kFastest)
            c.setChecked(tempoButton(static_cast<Tempo>(static_cast<int>(m_tempo) + 1)), true);
        break;
    case Key::Minus:
        if (m_tempo != kSlowest)
            c.setChecked(tempoButton(static_cast<Tempo>(static_cast<int>(m_tempo) - 1)), true);
        break;
    case Key::A:
        c.setChecked(Control::Axes, !c.checked(Control::Axes));
        break;
    }
}

} // namespace controller
