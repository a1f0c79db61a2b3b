// The web page's side of the window: the controls of the page (built from the same layout as the
// desktop window) as the behaviour asks for them. The page's script never calls into this program
// while a run is suspended: it queues the events of its controls, and the program takes them from
// the queue whenever the behaviour processes its messages. Waiting gives the browser back its
// thread (Asyncify), so nested runs suspend and resume on the one stack as in the window.

#include "controller/controls.h"
#include "controller/front_end.h"
#include "controller/line_layer.h"
#include "controller/window.h"
#include "controller/word_wrap.h"
#include "model/stepper.h"
#include "model/transit_state.h"
#include "page_events.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <ctime>
#include <emscripten.h>
#include <optional>
#include <string>
#include <vector>

using controller::Control;
using controller::Micros;

// ---------------------------------------------------------------------------------------------
// The page's script (web/page.js) behind the calls. Controls are passed by their layout name.

// clang-format off
EM_JS(void, page_sleep, (double ms), {
    return Asyncify.handleSleep(function(wakeUp) { VeltranoPage.sleep(ms, wakeUp); });
});
// Whatever a script has pushed, the program gets four whole numbers of int's range and, in the
// fifth, a bit for each of them that was a finite number (an unknown control name, a text or NaN
// is none), so that the event can be checked before anything acts on it.
EM_JS(int, page_take_event, (int* out), {
    if (VeltranoPage.queue.length === 0) return 0;
    var e = null;
    try {
        e = VeltranoPage.take();
    } catch (error) {
        // taken, and unreadable: it counts as an event of no kind
    }
    var valid = 0;
    for (var i = 0; i < 4; i++) {
        var v = Array.isArray(e) ? e[i] : undefined;
        var ok = typeof v === "number" && isFinite(v);
        HEAP32[(out >> 2) + i] = ok ? Math.max(-2147483648, Math.min(2147483647, Math.trunc(v))) : 0;
        if (ok) valid |= 1 << i;
    }
    HEAP32[(out >> 2) + 4] = valid;
    return 1;
});
EM_JS(void, page_register, (int index, const char* name, const char* event),
      { VeltranoPage.register(index, UTF8ToString(name), UTF8ToString(event)); });
EM_JS(int, page_has_event, (), { return VeltranoPage.queue.length > 0 ? 1 : 0; });
EM_JS(void, page_set_visible, (const char* name, int visible),
      { VeltranoPage.setVisible(UTF8ToString(name), visible); });
EM_JS(void, page_set_text, (const char* name, const char* text, int length),
      { VeltranoPage.setText(UTF8ToString(name), UTF8ToString(text, length)); });
EM_JS(void, page_restore_text, (const char* name), { VeltranoPage.restoreText(UTF8ToString(name)); });
EM_JS(int, page_field_text, (const char* name, char* out, int capacity),
      { return stringToUTF8(VeltranoPage.fieldText(UTF8ToString(name)), out, capacity); });
EM_JS(void, page_set_focus, (const char* name), { VeltranoPage.setFocus(UTF8ToString(name)); });
EM_JS(int, page_focused, (const char* name), { return VeltranoPage.focused(UTF8ToString(name)); });
EM_JS(int, page_dom_checked, (const char* name), { return VeltranoPage.checked(UTF8ToString(name)); });
EM_JS(void, page_set_checked, (const char* name, int checked),
      { VeltranoPage.setChecked(UTF8ToString(name), checked); });
EM_JS(int, page_dom_position, (const char* name), { return VeltranoPage.position(UTF8ToString(name)); });
EM_JS(int, page_dom_bound, (const char* name, int upper), {
    var bar = document.getElementById(UTF8ToString(name));
    return (upper ? +bar.max : +bar.min) | 0;
});
EM_JS(void, page_set_position, (const char* name, int position),
      { VeltranoPage.setPosition(UTF8ToString(name), position); });
EM_JS(void, page_set_bounds, (const char* name, int left, int top, int width, int height),
      { VeltranoPage.setBounds(UTF8ToString(name), left, top, width, height); });
EM_JS(void, page_blit, (const char* name, const std::uint8_t* rgba, int width, int height, int left, int top, int right, int bottom),
      { VeltranoPage.blit(UTF8ToString(name), new Uint8ClampedArray(HEAPU8.buffer, rgba, width * height * 4), width, height, left, top, right, bottom); });
EM_JS(void, page_layer_changed, (const char* name, const std::uint32_t* pixels, int width, int height, int left, int top, int right, int bottom),
      { VeltranoPage.layerChanged(UTF8ToString(name), pixels, width, height, left, top, right, bottom); });
EM_JS(void, page_show_changes, (), { VeltranoPage.showChanges(); });
EM_JS(void, page_share_memory, (), { VeltranoPage.heap = function() { return HEAPU8; }; });
// A picture to save or copy comes as its description (controller/picture.h) in JSON.
EM_JS(void, page_save, (int what, const char* name, const char* table, int length, const char* picture),
      { VeltranoPage.save(what, UTF8ToString(name), UTF8ToString(table, length), picture ? JSON.parse(UTF8ToString(picture)) : null); });
// What lies over a control (the curve cursor, the ghost planet), as its description in JSON.
EM_JS(void, page_overlay, (const char* name, const char* picture),
      { VeltranoCursor.show(UTF8ToString(name), JSON.parse(UTF8ToString(picture))); });
EM_JS(void, page_show_axes, (const char* picture), { VeltranoAxes.show(JSON.parse(UTF8ToString(picture))); });
EM_JS(void, page_copy_curve, (const char* picture), { VeltranoPage.copyCurve(JSON.parse(UTF8ToString(picture))); });
EM_JS(int, page_shown, (const char* name), { return VeltranoPage.shown(UTF8ToString(name)); });
// What a control shows: its size in bytes, then the text itself.
EM_JS(int, page_shown_text_size, (const char* name),
      { return lengthBytesUTF8(VeltranoPage.shownText(UTF8ToString(name))); });
EM_JS(void, page_shown_text, (const char* name, char* out, int capacity),
      { stringToUTF8(VeltranoPage.shownText(UTF8ToString(name)), out, capacity); });
// The question and its three answers; the program sleeps until one is chosen, and gets its index.
EM_JS(int, page_ask, (const char* text, const char* a0, const char* a1, const char* a2), {
    return Asyncify.handleSleep(function(wakeUp) {
        VeltranoPage.ask(UTF8ToString(text), [UTF8ToString(a0), UTF8ToString(a1), UTF8ToString(a2)], wakeUp);
    });
});
EM_JS(void, page_message, (const char* text, int length), { VeltranoPage.message(UTF8ToString(text, length)); });
EM_JS(void, page_full_screen, (int on), { VeltranoPage.fullScreen(on); });
EM_JS(void, page_ended, (), { VeltranoPage.ended(); });
EM_JS(int, page_decimal_comma, (), { return VeltranoPage.decimalComma(); });
// A text of the controller in the page's language: its size in bytes, then the text itself.
EM_JS(int, page_translation_size, (const char* text, int length),
      { return lengthBytesUTF8(VeltranoLanguage.tr(UTF8ToString(text, length))); });
EM_JS(void, page_translate, (const char* text, int length, char* out, int capacity),
      { stringToUTF8(VeltranoLanguage.tr(UTF8ToString(text, length)), out, capacity); });
// The word-wrapping labels, by their place among them: how many, the text in the page's language
// (its size in bytes, then the text), the width, a text's width in the label's face, and the
// lines shown, one to a line of the text.
EM_JS(int, page_wrapping_count, (), { return VeltranoPage.wrapping().length; });
EM_JS(int, page_wrapping_text_size, (int i), { return lengthBytesUTF8(VeltranoPage.wrapping()[i].dataset.text); });
EM_JS(void, page_wrapping_text, (int i, char* out, int capacity),
      { stringToUTF8(VeltranoPage.wrapping()[i].dataset.text, out, capacity); });
EM_JS(double, page_wrapping_width, (int i), { return parseFloat(VeltranoPage.wrapping()[i].dataset.width); });
EM_JS(double, page_text_width, (int i, const char* text, int length),
      { return VeltranoPage.textWidth(i, UTF8ToString(text, length)); });
EM_JS(void, page_show_lines, (int i, const char* lines, int length),
      { VeltranoPage.wrapping()[i].textContent = UTF8ToString(lines, length); });
EM_JS(void, page_step, (), { VeltranoPage.stepTaken(); });
EM_JS(void, page_status, (int depth, int steps, int idle, double starMs, double runMs),
      { VeltranoPage.status(depth, steps, idle, starMs, runMs); });
// clang-format on

namespace
{

// A paint box's layer: straight RGBA, transparent where nothing is drawn, with the rectangle that
// changed since the screen last showed it.
struct Layer {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
    controller::Rgb pen{0, 0, 0};
    controller::LinePen penAt;
    controller::PixelRect dirty;
    bool empty = true;

    void resize(int w, int h)
    {
        width = w;
        height = h;
        pixels.assign(static_cast<std::size_t>(w) * h, 0);
        penAt.setBox(w, h);
    }
    void clear()
    {
        if (!empty) {
            std::fill(pixels.begin(), pixels.end(), 0);
            empty = true;
            dirty.unite({0, 0, width - 1, height - 1});
        }
    }
};

// The event the control raises, for the page's own check that it wires the same controls.
const char* eventName(Control c)
{
    switch (controller::entryOf(c).event) {
    case controller::ControlEvent::Click:
        return "click";
    case controller::ControlEvent::Change:
        return "change";
    case controller::ControlEvent::Enter:
        return "enter";
    case controller::ControlEvent::None:
        break;
    }
    return "";
}

controller::ControlKind kindOf(Control c) { return controller::entryOf(c).kind; }

bool hasState(Control c)
{
    return kindOf(c) == controller::ControlKind::CheckBox ||
           kindOf(c) == controller::ControlKind::RadioButton;
}

// Yields to the browser at most this often while the behaviour asks for its messages without
// waiting: each yield costs an unwind and rewind of the stack and a trip through the browser's
// task queue, and a run at "sofort" asks twice per step.
constexpr Micros kYieldEvery = 8000;

} // namespace

class PageControls final : public controller::Controls
{
  public:
    PageControls()
    {
        m_curve.resize(model::kCurvePanelWidth, model::kCurvePanelHeight);
        m_path.resize(model::kViewSize, model::kViewSize);
        page_share_memory();
        for (int i = 0; i < controller::kControlCount; ++i) {
            const Control c = static_cast<Control>(i);
            page_register(i, name(c), eventName(c));
            if (hasState(c))
                m_checked[i] = page_dom_checked(name(c)) != 0;
            if (kindOf(c) == controller::ControlKind::ScrollBar) {
                m_position[i] = page_dom_position(name(c));
                m_min[i] = page_dom_bound(name(c), 0);
                m_max[i] = page_dom_bound(name(c), 1);
            }
        }
    }

    controller::Window* window = nullptr;
    bool ended = false;
    double starMs = 0;
    double runMs = 0;

    void setVisible(Control c, bool visible) override { page_set_visible(name(c), visible); }
    void setText(Control c, std::string_view text) override
    {
        page_set_text(name(c), text.data(), static_cast<int>(text.size()));
    }
    void restoreText(Control c) override { page_restore_text(name(c)); }
    bool shown(Control c) const override { return page_shown(name(c)) != 0; }
    std::string shownText(Control c) const override
    {
        std::string out(static_cast<std::size_t>(page_shown_text_size(name(c))) + 1, '\0');
        page_shown_text(name(c), out.data(), static_cast<int>(out.size()));
        out.pop_back();
        return out;
    }
    std::string layoutText(std::string_view german) const override { return translated(german); }
    void setFocus(Control c) override { page_set_focus(name(c)); }
    bool focused(Control c) const override { return page_focused(name(c)) != 0; }
    bool checked(Control c) const override { return m_checked[static_cast<int>(c)]; }
    // The state changes, the page shows it, and the control's handler runs before the call
    // returns; the radio buttons of a group let go of each other.
    void setChecked(Control c, bool on) override
    {
        controller::setCheckState(
            *window, c, on, [this](Control x) { return checked(x); },
            [this](Control x, bool state) {
                m_checked[static_cast<int>(x)] = state;
                page_set_checked(name(x), state);
            });
    }
    int position(Control c) const override { return m_position[static_cast<int>(c)]; }
    void setPosition(Control c, int p) override
    {
        const int i = static_cast<int>(c);
        if (m_position[i] == p)
            return;
        m_position[i] = p;
        page_set_position(name(c), p);
        window->changed(c);
    }
    void setBounds(Control c, int left, int top, int width, int height) override
    {
        page_set_bounds(name(c), left, top, width, height);
    }
    void setPen(Control box, controller::Rgb colour) override { layer(box).pen = colour; }
    void moveTo(Control box, int x, int y) override { layer(box).penAt.moveTo(x, y); }
    void lineTo(Control box, int x, int y) override
    {
        Layer& l = layer(box);
        const std::uint32_t pen =
            0xFF000000u | (std::uint32_t{l.pen.b} << 16) | (std::uint32_t{l.pen.g} << 8) | l.pen.r;
        const controller::PixelRect changed = l.penAt.lineTo(x, y, [&](int px, int py) {
            l.pixels[static_cast<std::size_t>(py) * l.width + px] = pen;
        });
        if (!changed.empty()) {
            l.empty = false;
            l.dirty.unite(changed);
        }
    }
    void clearLayer(Control box) override { layer(box).clear(); }
    void refresh(Control box) override
    {
        layer(box).clear();
        flush(box);
    }
    void showCurveAxes(const controller::PictureDescription& axes) override
    {
        page_show_axes(controller::toJson(axes).c_str());
    }
    void showPicture(Control image, const model::Picture& picture) override
    {
        const int w = picture.width();
        const int h = picture.height();
        std::vector<std::uint8_t> rgba(static_cast<std::size_t>(w) * h * 4);
        const std::uint8_t* src = picture.data();
        for (std::size_t i = 0, n = static_cast<std::size_t>(w) * h; i < n; ++i) {
            rgba[4 * i] = src[3 * i];
            rgba[4 * i + 1] = src[3 * i + 1];
            rgba[4 * i + 2] = src[3 * i + 2];
            rgba[4 * i + 3] = 255;
        }
        page_blit(name(image), rgba.data(), w, h, 0, 0, w - 1, h - 1);
    }
    void showOverlay(Control c, const controller::PictureDescription& picture) override
    {
        page_overlay(name(c), controller::toJson(picture).c_str());
    }
    std::string_view decimalSeparator() const override { return page_decimal_comma() ? "," : "."; }
    std::string translated(std::string_view german) const override
    {
        const int length = static_cast<int>(german.size());
        std::string out(static_cast<std::size_t>(page_translation_size(german.data(), length)) + 1,
                        '\0');
        page_translate(german.data(), length, out.data(), static_cast<int>(out.size()));
        out.pop_back();
        return out;
    }

    // Every event that is waiting, by its handler; the browser gets its thread back first when
    // the last time lies kYieldEvery or more behind, so that it paints and takes input.
    void processMessages() override
    {
        if (now() - m_lastYield >= kYieldEvery)
            yield(0);
        drain();
    }
    void waitForEvent(Micros deadline) override
    {
        if (!page_has_event()) {
            if (deadline == controller::kNoDeadline) {
                yield(-1);
            } else {
                const Micros left = deadline - now();
                if (left > 0)
                    yield(static_cast<double>(left) / 1000.0);
            }
        }
        drain();
    }
    Micros now() const override { return static_cast<Micros>(emscripten_get_now() * 1000.0); }

    // The browser saves the file where the user wants it, as a download: handed to it, the file
    // counts as saved.
    bool saveExport(controller::Export what, std::string_view suggestedName,
                    std::string_view table) override
    {
        showLayersNow();
        const std::time_t now = std::time(nullptr);
        std::tm today{};
        localtime_r(&now, &today);
        const std::string file = controller::exportFileName(
            what, suggestedName, today.tm_year + 1900, today.tm_mon + 1, today.tm_mday);
        std::string picture;
        if (what == controller::Export::ViewPicture)
            picture = controller::toJson(window->viewPicture());
        else if (what != controller::Export::CurveTable)
            picture = controller::toJson(window->curvePicture());
        page_save(static_cast<int>(what), file.c_str(), table.data(),
                  static_cast<int>(table.size()), picture.empty() ? nullptr : picture.c_str());
        return true;
    }
    controller::UnsavedAnswer askUnsavedCurves() override
    {
        showLayersNow(); // the curves in question show behind the question
        namespace texts = controller::texts;
        const std::string text = translated(texts::kDiscardCurves);
        std::array<std::string, 3> answers;
        for (std::size_t i = 0; i < answers.size(); ++i)
            answers[i] = translated(texts::kUnsavedAnswers[i]);
        const int chosen =
            page_ask(text.c_str(), answers[0].c_str(), answers[1].c_str(), answers[2].c_str());
        return chosen >= 0 && chosen < 3 ? static_cast<controller::UnsavedAnswer>(chosen)
                                         : controller::UnsavedAnswer::Cancel;
    }
    void copyCurvePicture() override
    {
        showLayersNow();
        page_copy_curve(controller::toJson(window->curvePicture()).c_str());
    }
    void showMessage(std::string_view text) override
    {
        page_message(text.data(), static_cast<int>(text.size()));
    }
    void setFullScreen(bool on) override { page_full_screen(on); }
    // The page asks the behaviour whether it may close and reports its close, as the window
    // does.
    void closeWindow() override
    {
        if (window->FormCloseQuery())
            window->FormClose();
    }
    void endProgram() override
    {
        ended = true;
        showLayersNow();
        page_ended();
    }

    // Hands what changed on the paint boxes to the page, which shows it with its next frame
    // (or at once when the program goes idle): a run draws many steps in one frame.
    void flushAll()
    {
        flush(Control::PaintBox2);
        flush(Control::PaintBox3);
    }
    // Shows what the paint boxes hold now, before the page reads them.
    void showLayersNow()
    {
        flushAll();
        page_show_changes();
    }

    // The browser has its thread until an event comes or ms milliseconds have passed (ms < 0:
    // no time limit; 0: only a turn of the browser's task queue).
    void yield(double ms)
    {
        flushAll();
        page_status(window->runDepth(), window->stepCount(), window->runDepth() == 0, starMs,
                    runMs);
        page_sleep(ms);
        m_lastYield = now();
    }

    void drain()
    {
        std::array<int, 5> event{};
        while (!ended && page_take_event(event.data()))
            if (wellFormed(event))
                dispatch(event);
    }

  private:
    static const char* name(Control c) { return controller::controlName(c); }
    Layer& layer(Control box) { return box == Control::PaintBox2 ? m_curve : m_path; }

    void flush(Control box)
    {
        Layer& l = layer(box);
        if (l.dirty.empty())
            return;
        page_layer_changed(name(box), l.pixels.data(), l.width, l.height, l.dirty.left, l.dirty.top,
                           l.dirty.right, l.dirty.bottom);
        l.dirty = {};
    }

    static bool wellFormed(const std::array<int, 5>& e);
    void dispatch(const std::array<int, 5>& e);
    void click(Control button);
    // Enter in an input field: what was typed there goes to the behaviour.
    void enter(Control field);

    std::array<bool, controller::kControlCount> m_checked{};
    std::array<int, controller::kControlCount> m_position{};
    std::array<int, controller::kControlCount> m_min{}; // a scroll bar's range
    std::array<int, controller::kControlCount> m_max{};
    Layer m_curve;
    Layer m_path;
    Micros m_lastYield = 0;
};

// The queue is open to any script of the page: an event is taken only when its kind is known,
// the numbers it needs are there, and its control is one of the kind's controls. Coordinates of
// any size are left to the behaviour, which holds them to the range of the geometry.
bool PageControls::wellFormed(const std::array<int, 5>& e)
{
    const auto has = [&e](int count) { return (e[4] & ((1 << count) - 1)) == (1 << count) - 1; };
    // The control in e[1] raises this event and is of this kind (any kind if none is given).
    using controller::ControlEvent;
    using controller::ControlKind;
    const auto control = [&e](ControlEvent event, std::optional<ControlKind> kind = {}) {
        if (e[1] < 0 || e[1] >= controller::kControlCount)
            return false;
        const controller::ControlEntry& entry = controller::entryOf(static_cast<Control>(e[1]));
        return entry.event == event && (!kind || entry.kind == *kind);
    };
    if (!has(2))
        return false;
    switch (static_cast<EventKind>(e[0])) {
    case EventKind::Click:
        return control(ControlEvent::Click);
    case EventKind::Toggle:
        return control(ControlEvent::Change, ControlKind::CheckBox);
    case EventKind::Select:
        return control(ControlEvent::Change, ControlKind::RadioButton);
    case EventKind::Scroll:
        return has(3) && control(ControlEvent::Change, ControlKind::ScrollBar);
    case EventKind::MouseDown:
    case EventKind::MouseMove:
    case EventKind::MouseUp:
    case EventKind::CurveDown:
    case EventKind::CurveMove:
        return has(3);
    case EventKind::CurveKey:
        return has(3) && e[1] >= static_cast<int>(controller::CursorKey::Left) &&
               e[1] <= static_cast<int>(controller::CursorKey::End);
    case EventKind::KeyPress:
        return e[1] >= static_cast<int>(controller::Key::P) &&
               e[1] <= static_cast<int>(controller::Key::Escape);
    case EventKind::Save:
        return e[1] >= 0 && e[1] < static_cast<int>(controller::kCurveMenuSize);
    case EventKind::FieldEnter:
    case EventKind::FieldEscape:
        return control(ControlEvent::Enter);
    case EventKind::LanguageChange:
        return true;
    case EventKind::FocusArrived:
        return e[1] >= -1 && e[1] < controller::kControlCount;
    }
    return false;
}

// The word-wrapping labels show their texts in the page's language broken into lines as the
// window breaks them: at start, and when the language changes.
static void wrapLabels()
{
    for (int i = 0, count = page_wrapping_count(); i < count; ++i) {
        std::string text(static_cast<std::size_t>(page_wrapping_text_size(i)) + 1, '\0');
        page_wrapping_text(i, text.data(), static_cast<int>(text.size()));
        text.pop_back(); // the terminating zero
        const auto measure = [i](std::string_view s) {
            return page_text_width(i, s.data(), static_cast<int>(s.size()));
        };
        std::string shown;
        for (const std::string& line :
             controller::wrappedLines(text, page_wrapping_width(i), measure))
            shown += line + '\n';
        shown.pop_back(); // there is always a line
        page_show_lines(i, shown.data(), static_cast<int>(shown.size()));
    }
}

void PageControls::click(Control button)
{
    if (button == Control::Start && window->runDepth() == 0) {
        // The figure a benchmark reads: START to the end of the run it starts.
        const double start = emscripten_get_now();
        window->clicked(button);
        runMs = emscripten_get_now() - start;
    } else {
        window->clicked(button);
    }
}

void PageControls::enter(Control field)
{
    std::array<char, 256> typed{};
    const int length = page_field_text(name(field), typed.data(), typed.size());
    window->entered(field,
                    std::string_view(typed.data(), static_cast<std::size_t>(std::max(length, 0))));
}

// Only events that wellFormed has let through come here.
void PageControls::dispatch(const std::array<int, 5>& e)
{
    controller::Window& w = *window;
    const Control control = static_cast<Control>(e[1]);
    switch (static_cast<EventKind>(e[0])) {
    case EventKind::Click:
        click(control);
        break;
    case EventKind::Toggle:
        setChecked(control, !checked(control));
        break;
    case EventKind::Select:
        setChecked(control, true);
        break;
    case EventKind::Scroll: // as a scroll bar of the window, it stays within its range
        setPosition(control, std::clamp(e[2], m_min[static_cast<int>(control)],
                                        m_max[static_cast<int>(control)]));
        break;
    case EventKind::MouseDown:
        w.pathMouseDown(e[1], e[2]);
        break;
    case EventKind::MouseMove:
        w.pathMouseMove(e[1], e[2]);
        break;
    case EventKind::MouseUp:
        w.pathMouseUp(e[1], e[2]);
        break;
    case EventKind::KeyPress:
        w.FormKeyPress(static_cast<controller::Key>(e[1]));
        break;
    case EventKind::CurveDown:
        w.curveMouseDown(e[1], e[2]);
        break;
    case EventKind::CurveMove:
        w.curveMouseMove(e[1], e[2]);
        break;
    case EventKind::CurveKey:
        w.CurveKeyPress(static_cast<controller::CursorKey>(e[1]), e[2] != 0);
        break;
    case EventKind::FieldEnter:
        enter(control);
        break;
    case EventKind::FieldEscape:
        w.EditEscape(control);
        break;
    case EventKind::LanguageChange:
        wrapLabels();
        w.LanguageChange();
        break;
    case EventKind::FocusArrived:
        w.FocusArrived(e[1] < 0 ? std::nullopt : std::optional<Control>(control));
        break;
    case EventKind::Save:
        controller::chooseCurveMenuEntry(w, static_cast<controller::CurveMenuEntry>(e[1]));
        break;
    }
}

int main()
{
    static PageControls controls;
    static controller::Window window(controls);
    controls.window = &window;
    window.setStepObserver(page_step); // the times of the steps, for the benchmark
    wrapLabels();
    const double start = emscripten_get_now();
    window.FormCreate();
    controls.starMs = emscripten_get_now() - start;
    window.FormActivate();
    // The page's own loop: it sleeps until events come and hands them to their handlers; a run
    // started there processes its messages in its own steps.
    while (!controls.ended) {
        controls.waitForEvent(controller::kNoDeadline);
    }
    return 0;
}
