#pragma once
// A recording stand-in for the window's controls: it keeps what the behaviour shows (visibility,
// texts, states, the marker, the lines on both paint boxes) and delivers scripted events from
// inside the behaviour's message processing, the way a user's click arrives in a run.

#include "controller/controls.h"
#include "controller/examples.h"
#include "controller/line_layer.h"
#include "controller/window.h"
#include "model/catalogue.h"
#include "model/stepper.h"

#include <algorithm>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace fake
{

using controller::Control;
using Pixel = std::pair<int, int>;
using Layer = std::map<Pixel, controller::Rgb>;

struct Bounds {
    int left = 0, top = 0, width = 0, height = 0;
    friend bool operator==(const Bounds&, const Bounds&) = default;
};

class Controls final : public controller::Controls
{
  public:
    // The window as the layout builds it: the information page open, "Weiter", the tip, the
    // sources and the measured-data pictures hidden, the rotation speed at 100 and the planet
    // size at 20.
    Controls()
    {
        for (Control c :
             {Control::Resume, Control::Tip, Control::Sources, Control::LimbStar,
              Control::PlainStar, Control::Planet, Control::PuzzlePanel, Control::CursorReadout})
            hidden[c] = true;
        for (const controller::ExampleControls& example : controller::kExampleControls)
            hidden[example.measured] = true;
        positions[Control::RotationSpeed] = 100;
        positions[Control::PlanetSize] = 20;
    }

    controller::Window* window = nullptr; // receives the change events

    std::map<Control, bool> hidden;
    std::map<Control, std::string> texts;
    std::map<Control, int> restored;
    std::map<Control, bool> checks;
    std::map<Control, int> positions;
    Bounds marker;
    Control focus = Control::ClearCurve;
    controller::Micros clock = 0;              // the stand-in's clock: it moves only in waits
    std::vector<controller::Micros> stepTimes; // when each step drew its curve segment
    Layer curve;                               // the curve panel, 440 x 280
    Layer pathLayer;                           // the path over the star view, 520 x 520
    int processCalls = 0;
    bool closed = false;
    bool ended = false;
    bool stuck = false; // a wait with no event left: a real window would wait for ever

    bool visible(Control c) const
    {
        auto it = hidden.find(c);
        return it == hidden.end() || !it->second;
    }

    // An event that arrives once `steps` steps of runs are done; a paused run waits without
    // stepping, so there the next event arrives whatever its step.
    void at(int steps, std::function<void()> event)
    {
        m_events.push_back(Event{steps, -1, std::move(event)});
    }
    // An event that arrives when the clock shows `time`, in a wait or at the first message
    // processing after it.
    void atTime(controller::Micros time, std::function<void()> event)
    {
        m_events.push_back(Event{-1, time, std::move(event)});
    }
    bool eventsLeft() const { return !m_events.empty(); }

    void setVisible(Control c, bool v) override { hidden[c] = !v; }
    void setText(Control c, std::string_view t) override { texts[c] = std::string(t); }
    bool shown(Control c) const override { return visible(c); }
    std::string shownText(Control c) const override
    {
        auto it = texts.find(c);
        return it == texts.end() ? std::string() : it->second;
    }
    // The stand-in's fields hold only what the program gave them: typed text reaches the
    // behaviour as the argument of its Enter handler.
    void restoreText(Control c) override { ++restored[c]; }
    void setFocus(Control c) override { focus = c; }
    bool focused(Control c) const override { return focus == c; }
    bool checked(Control c) const override
    {
        auto it = checks.find(c);
        return it != checks.end() && it->second;
    }
    void setChecked(Control c, bool v) override
    {
        controller::setCheckState(
            *window, c, v, [this](Control x) { return checked(x); },
            [this](Control x, bool on) { checks[x] = on; });
    }
    int position(Control c) const override { return positions.at(c); }
    void setPosition(Control c, int p) override
    {
        if (positions[c] == p)
            return;
        positions[c] = p;
        window->changed(c);
    }
    void setBounds(Control, int l, int t, int w, int h) override { marker = {l, t, w, h}; }
    void setPen(Control box, controller::Rgb colour) override { m_pen[box] = colour; }
    void moveTo(Control box, int x, int y) override { pen(box).moveTo(x, y); }
    void lineTo(Control box, int x, int y) override
    {
        Layer& layer = box == Control::Curve ? curve : pathLayer;
        const controller::Rgb colour = m_pen.count(box) ? m_pen[box] : controller::Rgb{0, 0, 0};
        pen(box).lineTo(x, y, [&](int px, int py) { layer[{px, py}] = colour; });
        if (box == Control::Curve && colour == controller::Rgb{0, 0, 0})
            stepTimes.push_back(clock);
    }
    void clearLayer(Control box) override { (box == Control::Curve ? curve : pathLayer).clear(); }
    void refresh(Control box) override { clearLayer(box); }
    void showPicture(Control c, const model::Picture&) override { ++pictures[c]; }
    void showOverlay(Control c, const controller::PictureDescription& picture) override
    {
        overlays[c] = picture;
    }
    std::map<Control, controller::PictureDescription> overlays; // the last over each control
    void showCurveAxes(const controller::PictureDescription& a) override
    {
        axes = a;
        ++axesShown;
    }
    controller::PictureDescription axes; // the last layer beneath the curve panel's lines
    int axesShown = 0;
    std::string_view decimalSeparator() const override { return ","; }
    void processMessages() override
    {
        ++processCalls;
        while (!m_events.empty() && due(m_events.front()))
            fireNext();
    }
    // A wait with a deadline takes the next timed event up to the deadline, or moves the clock
    // to the deadline; a wait without one takes the next event, whenever it was to come.
    void waitForEvent(controller::Micros deadline) override
    {
        ++waits;
        if (deadline != controller::kNoDeadline) {
            if (!m_events.empty() && m_events.front().time >= 0 &&
                m_events.front().time <= deadline) {
                clock = std::max(clock, m_events.front().time);
                fireNext();
            } else {
                clock = std::max(clock, deadline);
            }
            return;
        }
        if (m_events.empty()) {
            stuck = true;
            window->TransitState.Paused = false; // let the test end instead of hanging
            return;
        }
        clock = std::max(clock, m_events.front().time);
        fireNext();
    }
    controller::Micros now() const override { return clock; }
    int waits = 0;
    // The window asks whether it may close, and reports its close, as the Qt window does.
    void closeWindow() override
    {
        if (!window->FormCloseQuery())
            return;
        closed = true;
        window->FormClose();
    }
    // The user's answer to the question before unsaved runs are lost; the question is counted.
    controller::UnsavedAnswer answer = controller::UnsavedAnswer::Discard;
    int questions = 0;
    controller::UnsavedAnswer askUnsavedCurves() override
    {
        ++questions;
        return answer;
    }
    void endProgram() override { ended = true; }
    // A save is recorded and succeeds unless the user is to cancel it (or it is to fail).
    bool saveSucceeds = true;
    bool saveExport(controller::Export what, std::string_view name, std::string_view table) override
    {
        saved.push_back({what, std::string(name), std::string(table)});
        return saveSucceeds;
    }
    void copyCurvePicture() override { ++copies; }
    void setFullScreen(bool on) override { fullScreen = on; }
    bool fullScreen = false;
    void showMessage(std::string_view text) override { messages.emplace_back(text); }

    struct Saved {
        controller::Export what;
        std::string name;
        std::string table;
    };
    std::vector<Saved> saved;
    int copies = 0;
    std::vector<std::string> messages;

    std::map<Control, int> pictures;

  private:
    struct Event {
        int steps;               // or -1
        controller::Micros time; // or -1
        std::function<void()> action;
    };
    bool due(const Event& e) const
    {
        return e.time >= 0 ? e.time <= clock : e.steps <= window->stepCount();
    }
    void fireNext()
    {
        Event e = std::move(m_events.front());
        m_events.pop_front();
        e.action();
    }

    std::deque<Event> m_events;
    std::map<Control, controller::Rgb> m_pen;
    std::map<Control, controller::LinePen> m_penAt;
    controller::LinePen& pen(Control box)
    {
        if (!m_penAt.count(box))
            m_penAt[box] =
                box == Control::Curve
                    ? controller::LinePen(model::kCurvePanelWidth, model::kCurvePanelHeight)
                    : controller::LinePen(model::kViewSize, model::kViewSize);
        return m_penAt[box];
    }
};

// The behaviour on the stand-in, started as the window starts it, with the information page
// closed.
struct Started {
    Controls controls;
    controller::Window window;
    explicit Started(controller::Tempo startTempo = controller::Tempo::Normal)
        : window(controls, startTempo)
    {
        controls.window = &window;
        window.FormCreate();
        window.FormActivate();
        window.clicked(Control::CloseInformation);
    }
};

} // namespace fake
