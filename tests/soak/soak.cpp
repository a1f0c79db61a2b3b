// SPDX-License-Identifier: GPL-3.0-or-later
// The monkey soak of the window: a seeded, repeatable, long sequence of user actions on the real
// window TForm1 on the offscreen platform, with the window's invariants checked after every action.
//
//   veltrano-soak --seed 1 --count 5000           one long sequence
//   veltrano-soak --seeds 1,2,3 --count 2000      several shorter ones (the ctest run)
//   veltrano-soak --seed 7 --count 900 --trace    print every action as it is done
//
// Every action is real input: mouse presses, moves and releases and key strokes handed to the
// window's platform window, which delivers them to whatever control lies at that point and has
// the focus, as for a user. A click aimed at a hidden control lands on what is there instead,
// and nothing gets through the information page while it is shown.
//
// Many actions are made from inside the window's own message processing: every time the window
// lets pending messages through (twice per step of a transit run, in the pause wait, and in the
// handlers that repaint before they draw), the monkey may act. So clicks, drags, examples and
// further STARTs land in running, paused and nested runs, as a user's input lands there.
//
// The actions come from the table of controls (controller/control_table.h): every control that
// raises an event is aimed at, by the event it raises: buttons, check boxes and radio buttons
// (the examples, the tempo) are clicked, scroll bars clicked and dragged, and into every input
// field a text from a table of odd inputs is typed and Enter pressed. A control added to the
// table is soaked from then on; with --all-controls the soak fails if one was never aimed at.
// Besides: the language switch, the curve panel's menu (its entries act as after the menu; the
// file dialog is answered by the monkey, never shown) and Ctrl+S.
//
// The sequence depends only on the seed: the monkey is driven by a posted event that arrives
// once per round of message processing, and the window's clock moves by a fixed time with each
// round, never by the machine's clock, so paced runs too go the same way everywhere. A failure
// prints the seed, the number of actions and the last actions done, which reproduce it.

#include "Unit1.h"
#include "controller/control_table.h"
#include "controller/front_end.h"
#include "language.h"
#include "model/catalogue.h"
#include "model/textform.h"

#include <QApplication>
#include <QGraphicsView>
#include <QLocale>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <algorithm>
#include <array>
#include <cmath>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <unistd.h>
#include <vector>

// Sanitizer builds report through this hook before they end the process; elsewhere it is absent.
extern "C" void __sanitizer_set_death_callback(void (*callback)()) __attribute__((weak));

namespace
{

// ---------------------------------------------------------------------------------------------
// The last actions, kept where a crash handler can still print them.

constexpr int kRingSize = 40;
constexpr int kLineSize = 200;
char g_ring[kRingSize][kLineSize];
long g_ringCount = 0;
char g_header[kLineSize] = "veltrano-soak";

void writeRaw(const char* text) { [[maybe_unused]] auto n = ::write(2, text, std::strlen(text)); }

// Also called from a signal handler: only write(2) on fixed buffers.
void printRing()
{
    writeRaw(g_header);
    writeRaw("\nlast actions, oldest first:\n");
    const long first = g_ringCount > kRingSize ? g_ringCount - kRingSize : 0;
    for (long i = first; i < g_ringCount; ++i) {
        writeRaw("  ");
        writeRaw(g_ring[i % kRingSize]);
        writeRaw("\n");
    }
}

void remember(const std::string& line)
{
    std::snprintf(g_ring[g_ringCount % kRingSize], kLineSize, "%s", line.c_str());
    ++g_ringCount;
}

void onFatalSignal(int sig)
{
    writeRaw("\n*** veltrano-soak: fatal signal ***\n");
    printRing();
    std::signal(sig, SIG_DFL);
    std::raise(sig);
}

void onSanitizerDeath()
{
    writeRaw("\n*** veltrano-soak: the sanitizer stopped the program ***\n");
    printRing();
}

// ---------------------------------------------------------------------------------------------

const QEvent::Type kTick = static_cast<QEvent::Type>(QEvent::User + 17);
// How far the window's clock moves with each round of events (a step every 4 rounds at
// "langsam", every 1.6 at "normal", two in most rounds at "schnell") and whenever it is read (a
// wait for a step's time reads it again and again: it must end where no round comes).
constexpr controller::Micros kRoundTime = 5000;
constexpr controller::Micros kReadTime = 100;

// Every control aimed at and every other kind of action done, over all seeds.
std::set<std::string> g_reached;

std::string str(const QString& s) { return s.toStdString(); }

std::string pointText(QPoint p)
{
    char text[32];
    std::snprintf(text, sizeof text, "(%d,%d)", p.x(), p.y());
    return text;
}

using controller::Control;

// How often the monkey aims at a control, by its role; every other control of the table that
// raises an event (one added later, too) gets kDefaultWeight. START is weighted further by how
// deep runs are nested already, so that nesting stays bounded.
constexpr int kDefaultWeight = 2;
const std::map<Control, int> kWeights{{Control::Start, 18},
                                      {Control::Pause, 6},
                                      {Control::Resume, 6},
                                      {Control::Step, 3},
                                      {Control::Back, 3},
                                      {Control::ClearAll, 3},
                                      {Control::End, 1},
                                      {Control::CloseInformation, 5},
                                      {Control::CloseTip, 3},
                                      {Control::CloseSources, 3},
                                      {Control::ShowMeasured, 3},
                                      {Control::LimbDarkening, 3},
                                      {Control::RotationSpeed, 5},
                                      {Control::PlanetSize, 5},
                                      {Control::ImpactParameter, 3},
                                      {Control::SpinOrbitAngle, 3},
                                      {Control::PuzzleNumber, 3},
                                      {Control::Example1, 1},
                                      {Control::Example2, 1},
                                      {Control::Example3, 1},
                                      {Control::Example4, 1},
                                      {Control::Example5, 1},
                                      {Control::Example6, 1},
                                      {Control::Example7, 1},
                                      {Control::Example8, 1},
                                      {Control::Example9, 1},
                                      {Control::Example10, 1},
                                      {Control::TempoSlow, 1},
                                      {Control::TempoNormal, 1},
                                      {Control::TempoFast, 1},
                                      {Control::TempoAtOnce, 2}};

struct Target {
    Control control;
    const char* name; // the control's name in the layout
    std::string what; // its role
    controller::ControlEvent event;
    controller::ControlKind kind;
    int weight;
};

// Every control of the table that raises an event.
std::vector<Target> targets()
{
    std::vector<Target> list;
    for (const controller::ControlEntry& e : controller::kControlTable) {
        if (e.event == controller::ControlEvent::None)
            continue;
        const auto w = kWeights.find(e.control);
        list.push_back({e.control, e.name.data(), std::string(e.role), e.event, e.kind,
                        w == kWeights.end() ? kDefaultWeight : w->second});
    }
    return list;
}
const std::vector<Target> kTargets = targets();

// What the monkey types into a field before Enter: numbers in both forms, at and beyond the
// ranges' edges, published lambdas, puzzle numbers, and what is no number at all.
const std::array<const char*, 30> kTyped{{"0,5",
                                          "0.5",
                                          "0",
                                          "1,2",
                                          "1,21",
                                          "-0,1",
                                          "30",
                                          "-46,7",
                                          "-180",
                                          "180",
                                          "359,9",
                                          "360",
                                          "360,1",
                                          "-181",
                                          "17",
                                          "4711",
                                          "9999",
                                          "10000",
                                          "",
                                          "   ",
                                          "abc",
                                          "0,5,1",
                                          "1e-1",
                                          "30°",
                                          "\u2212"
                                          "30",
                                          "\uFF11\uFF12",
                                          "99999999999999999999",
                                          "+0,3",
                                          ",",
                                          "-"}};
// The way the window changes a language: its link on the information page.
const std::array<const char*, 2> kLanguages{{"de", "en"}};

struct Options {
    std::vector<std::uint64_t> seeds{1};
    int count = 1000;
    int minRuns = 0;
    bool trace = false;
    bool allControls = false; // fail if a control of the table was never aimed at
};

struct Totals {
    long actions = 0;
    long runs = 0;
    long steps = 0;
    long windows = 0;
};

class Monkey : public QObject
{
  public:
    Monkey(std::uint64_t seed, const Options& options);
    ~Monkey() override;

    // Carries out the whole sequence; returns only if every invariant held.
    void run();
    const Totals& totals() const { return m_totals; }

  protected:
    bool event(QEvent* event) override;
    // Notes the language the window was last told of: its numbers are in that one's form.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // random numbers: one generator, used only when an action is chosen or made
    int below(int n) { return static_cast<int>(m_rng() % static_cast<std::uint64_t>(n)); }
    int between(int lo, int hi) { return lo + below(hi - lo + 1); }
    bool chance(int oneIn) { return below(oneIn) == 0; }

    void buildWindow();
    void endWindow();
    void onProgramEnd();

    // one action: chosen at random, carried out, then every invariant checked
    void act(const char* context);
    void windDownStep();
    void doClick(const Target& target);
    bool inSight(const Target& target) const;
    void doSlider(const Target& target);
    void doType(const Target& target);
    void doLanguage();
    void doCurveMenu();
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text);
    void doViewPress();
    void doMove();
    void doRelease();
    void doKey();
    void doClose();

    // input at the level of the platform window, in the window's own pixels
    void mouse(QEvent::Type type, Qt::MouseButton button, QPoint at);
    void clickAt(QPoint at);
    void releaseAllButtons();
    // The window's point over pixel p of control w: in the window, or in full screen where the
    // controls' area is shown scaled (the point inside the pixel's square on the screen).
    QPoint pointOver(const QWidget* w, QPoint p) const;
    // A control of the window by its name, wherever its area is shown.
    QWidget* control(const char* name) const
    {
        return m_form->ui.ClientArea->findChild<QWidget*>(QString::fromLatin1(name));
    }
    QPoint centreOf(const QWidget* w) const { return pointOver(w, w->rect().center()); }
    QPoint viewPoint(int x, int y) const { return pointOver(m_form->ui.PaintBox3, QPoint(x, y)); }

    void log(const std::string& what);
    void check(const char* when);
    [[noreturn]] void fail(const std::string& what);
    void expect(bool ok, const std::string& what)
    {
        if (!ok)
            fail(what);
    }
    bool wellFormedNumber(const QString& text) const; // in the window's language

    std::uint64_t m_seed;
    Options m_options;
    std::mt19937_64 m_rng;
    // The answers to the question before unsaved runs are lost: drawn apart, so that the actions
    // a seed draws stay the same whatever is answered.
    std::mt19937_64 m_answers;
    QLocale m_locale;
    QLocale m_windowNumbers; // the form of numbers of the language the window was last told of

    std::unique_ptr<TForm1> m_form;
    bool m_ended = false;         // programEndRequested has come for this window
    int m_endSignals = 0;         // how often it came
    int m_startsOnStack = 0;      // START clicks whose handler has not returned yet
    int m_fullScreenStarts = 0;   // START clicks made in full screen in this window
    int m_actionDepth = 0;        // actions in progress, each inside the one before
    bool m_holdingSlider = false; // between the monkey's own press and release on a scroll bar
    bool m_windingDown = false;   // the last window is being closed
    long m_windDownTicks = 0;
    long m_actions = 0;
    Qt::MouseButtons m_buttons;
    QPoint m_pointer{600, 400};
    QPoint m_lastPress{600, 400};
    ulong m_timestamp = 1000;
    std::uint64_t m_digest = 1469598103934665603ull;
    controller::Micros m_time = 0; // the window's clock: it moves with each round of events
    QTemporaryDir m_saveDir;       // where the file dialogs' answers point
    int m_saves = 0;

    Totals m_totals;
    std::map<std::string, long> m_coverage;
    int m_deepestRun = 0;
    long m_baseSteps = 0; // steps of the windows already ended
};

Monkey::Monkey(std::uint64_t seed, const Options& options)
    : m_seed(seed), m_options(options), m_rng(seed), m_answers(seed ^ 0x5eedULL)
{
    // Odd seeds start in German (decimal comma), even ones in English (point).
    language::apply(QString::fromLatin1(kLanguages[seed % 2 ? 0 : 1]));
    m_locale = QLocale();
    std::snprintf(g_header, kLineSize,
                  "veltrano-soak --seed %llu --count %d  (locale %s; rerun with --trace to see "
                  "every action)",
                  static_cast<unsigned long long>(seed), options.count,
                  qPrintable(m_locale.name()));
    g_ringCount = 0;
}

Monkey::~Monkey() = default;

void Monkey::log(const std::string& what)
{
    const int depth = m_form ? m_form->behaviour.runDepth() : 0;
    std::string line = std::string("#") + std::to_string(m_actions) + " [action depth " +
                       std::to_string(m_actionDepth) + ", runs " + std::to_string(depth) +
                       (m_form && m_form->behaviour.TransitState.Paused ? ", paused" : "") + "] " +
                       what;
    remember(line);
    // The digest covers the actions and the steps the window had made by then: two runs of one
    // seed with equal digests went the same way.
    const std::string mixed =
        line + "/" + std::to_string(m_form ? m_form->behaviour.stepCount() : 0);
    for (char c : mixed)
        m_digest = (m_digest ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    if (m_options.trace)
        std::printf("%s\n", line.c_str());
}

void Monkey::fail(const std::string& what)
{
    std::fflush(stdout);
    std::fprintf(stderr, "\n*** veltrano-soak: FAILED after %ld actions: %s ***\n", m_actions,
                 what.c_str());
    std::fflush(stderr);
    printRing();
    std::_Exit(1);
}

// ---------------------------------------------------------------------------------------------
// Windows: built, watched, ended

void Monkey::buildWindow()
{
    m_form = std::make_unique<TForm1>(controller::Tempo::Sofort);
    m_ended = false;
    m_endSignals = 0;
    m_startsOnStack = 0;
    m_fullScreenStarts = 0;
    ++m_totals.windows;
    Ui::TForm1& ui = m_form->ui;
    // A message (a refused typed value, a save refused) is counted, not shown as a modal box that
    // nobody here would close; the file dialog is answered at once: cancelled, a new name with
    // or without its extension, a folder, or a name in a folder that does not exist.
    m_form->showWarning = [this](const QString&) { ++m_coverage["messages"]; };
    m_form->chooseSaveFile = [this](const QString&, const QString&) {
        const QString name = m_saveDir.filePath(QStringLiteral("k%1").arg(++m_saves));
        const int answer = below(6);
        ++m_coverage["files asked for"];
        return answer == 0   ? QString()
               : answer == 1 ? name
               : answer == 2 ? m_saveDir.path()
               : answer == 3 ? m_saveDir.filePath(QStringLiteral("none/k.png"))
                             : name + QStringLiteral(".png");
    };
    m_form->clock = [this] { return m_time += kReadTime; };
    m_windowNumbers = QLocale();
    m_form->installEventFilter(this);
    // The question before unsaved runs are lost and the one before a file is replaced get
    // answers drawn apart, so that the actions a seed draws stay the same whatever is answered.
    m_form->askUnsavedCurves = [this] {
        using controller::UnsavedAnswer;
        const UnsavedAnswer answer =
            m_windingDown ? UnsavedAnswer::Discard : static_cast<UnsavedAnswer>(m_answers() % 3);
        log(std::string("question before unsaved runs are lost, answered ") +
            (answer == UnsavedAnswer::Save      ? "save"
             : answer == UnsavedAnswer::Discard ? "discard"
                                                : "cancel"));
        ++m_coverage["questions before unsaved runs are lost"];
        return answer;
    };
    m_form->confirmOverwrite = [this](const QString&) {
        ++m_coverage["questions before a file is replaced"];
        return m_answers() % 2 == 0;
    };

    // START: "released" comes just before the click handler runs, "clicked" reaches this
    // slot after the window's own handler has returned (it was connected first).
    connect(ui.Button3, &QAbstractButton::released, this, [this] {
        ++m_startsOnStack;
        if (m_form->scaledView())
            ++m_fullScreenStarts;
        const model::TransitState& s = m_form->behaviour.TransitState;
        if (!model::isZeroLength(s.StartX, s.StartY, s.EndX, s.EndY))
            ++m_totals.runs;
    });
    connect(ui.Button3, &QAbstractButton::clicked, this, [this] { --m_startsOnStack; });
    connect(m_form.get(), &TForm1::programEndRequested, this, &Monkey::onProgramEnd);

    // What the actions reached, for the summary (next to "click ...", what the monkey aimed at).
    connect(ui.ScrollBar1, &QScrollBar::valueChanged, this,
            [this] { ++m_coverage["speed changes"]; });
    connect(ui.ScrollBar2, &QScrollBar::valueChanged, this,
            [this] { ++m_coverage["size changes"]; });
    connect(ui.CheckBox1, &QCheckBox::toggled, this,
            [this] { ++m_coverage["limb-darkening toggles"]; });
    connect(ui.ExampleGroup, &QButtonGroup::buttonToggled, this, [this](QAbstractButton*, bool on) {
        if (on)
            ++m_coverage["examples loaded"];
    });
    connect(ui.PaintBox3, &PaintBoxWidget::mouseDown, this,
            [this] { ++m_coverage["presses reaching the view"]; });
    connect(ui.Button7, &QAbstractButton::clicked, this,
            [this] { ++m_coverage["Weiter handled"]; });
    connect(ui.Button6, &QAbstractButton::clicked, this, [this] { ++m_coverage["Pause handled"]; });

    m_form->resize(1200, 800);
    m_form->show();
    if (!QTest::qWaitForWindowExposed(m_form.get()) || !QTest::qWaitForWindowActive(m_form.get()))
        fail("the window did not appear");
    log("new window");
    check("after start-up");
}

// The program ends: the window has been closed and no run is on the stack any more.
void Monkey::onProgramEnd()
{
    ++m_endSignals;
    expect(m_endSignals == 1, "the end of the program was requested twice");
    expect(m_form->behaviour.runDepth() == 0,
           "the program was to end with a run still on the stack");
    m_ended = true;
    log("program end requested");
}

// Destroys an ended window, from the top level, where none of its code is on the stack.
void Monkey::endWindow()
{
    expect(m_ended, "the window is gone but the end of the program was not requested");
    expect(m_form->isHidden(), "the program ends but its window is still shown");
    expect(m_form->behaviour.runDepth() == 0, "runs left on the stack");
    expect(m_startsOnStack == 0, "a START handler did not return");
    // Let go of what is held on the old window, so that the new one sees no stray release.
    releaseAllButtons();
    m_baseSteps += m_form->behaviour.stepCount();
    m_form.reset();
    QCoreApplication::processEvents();
}

// ---------------------------------------------------------------------------------------------
// Input

void Monkey::mouse(QEvent::Type type, Qt::MouseButton button, QPoint at)
{
    QWindow* window = m_form->windowHandle();
    if (type == QEvent::MouseButtonPress)
        m_buttons |= button;
    else if (type == QEvent::MouseButtonRelease)
        m_buttons &= ~Qt::MouseButtons(button);
    // Timestamps far apart: no two presses ever make a double click.
    m_timestamp += 1000;
    m_pointer = at;
    qt_handleMouseEvent(window, at, window->mapToGlobal(at), m_buttons,
                        type == QEvent::MouseMove ? Qt::NoButton : button, type, Qt::NoModifier,
                        static_cast<int>(m_timestamp));
}

void Monkey::releaseAllButtons()
{
    for (Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
        if (m_buttons & b)
            mouse(QEvent::MouseButtonRelease, b, m_pointer);
}

void Monkey::clickAt(QPoint at)
{
    releaseAllButtons(); // a button already held cannot go down again
    mouse(QEvent::MouseButtonPress, Qt::LeftButton, at);
    if (m_ended)
        return;
    mouse(QEvent::MouseButtonRelease, Qt::LeftButton, at);
}

// ---------------------------------------------------------------------------------------------
// The driver: one posted event per round of message processing

// A new language reaches the window by an event posted to it; until then its numbers stand in
// the old language's form.
bool Monkey::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_form.get() && event->type() == QEvent::LanguageChange)
        m_windowNumbers = QLocale();
    return QObject::eventFilter(watched, event);
}

bool Monkey::event(QEvent* event)
{
    if (event->type() != kTick)
        return QObject::event(event);
    QCoreApplication::postEvent(this, new QEvent(kTick)); // the next round's
    m_time += kRoundTime;
    // Act only inside the window's own message processing, that is while an action of ours is
    // being handled; never between the halves of our own press on a scroll bar, where the
    // scroll bar's repeat timer would make the outcome depend on the clock.
    if (!m_form || m_ended || m_actionDepth == 0 || m_holdingSlider)
        return true;
    if (m_windingDown || m_actions >= m_options.count) {
        windDownStep();
        return true;
    }
    if (m_actionDepth >= 8)
        return true;
    // Twice per step inside a run; rarely enough that a run sees a few dozen actions.
    const bool inRun = m_form->behaviour.runDepth() > 0;
    if (!chance(inRun ? 48 : 4))
        return true;
    act(inRun ? (m_form->behaviour.TransitState.Paused ? "paused run" : "run") : "handler");
    return true;
}

// After the last action, while runs are still on the stack: only what lets them finish. Close
// what covers the run controls, then let a paused run go on.
void Monkey::windDownStep()
{
    if (++m_windDownTicks > 5'000'000)
        fail("the runs on the stack do not end");
    Ui::TForm1& ui = m_form->ui;
    ++m_actionDepth;
    if (m_buttons) {
        log("wind-down: let go of the mouse");
        releaseAllButtons();
    } else if (ui.Panel3->isVisible()) {
        log("wind-down: click Infobox schließen");
        clickAt(centreOf(ui.Button9));
    } else if (ui.Panel7->isVisible()) {
        log("wind-down: click X sources");
        clickAt(centreOf(ui.Button15));
    } else if (ui.Panel6->isVisible()) {
        log("wind-down: click X tip");
        clickAt(centreOf(ui.Button14));
    } else if (m_form->behaviour.TransitState.Paused && m_form->behaviour.runDepth() > 0) {
        // The window may be scrolled so that Weiter lies outside it: scrolled to, as a user would.
        if (!m_form->scaledView() && !m_form->rect().contains(centreOf(ui.Button7))) {
            log("wind-down: scroll to Weiter");
            ui.ScrollBox->ensureWidgetVisible(ui.Button7);
        }
        log("wind-down: click Weiter");
        clickAt(centreOf(ui.Button7));
    }
    --m_actionDepth;
    if (!m_ended)
        check("after a wind-down step");
}

void Monkey::act(const char* context)
{
    ++m_actions;
    ++m_actionDepth;
    ++m_coverage[std::string("actions in ") + context];
    const int runs = m_form->behaviour.runDepth();
    m_deepestRun = std::max(m_deepestRun, runs);

    // Weights of the kinds of action: a control of the table, the star view's mouse, the keys,
    // the title bar's close, the language switch and the curve panel's menu.
    const int startWeight = runs >= 4 ? 0 : kWeights.at(Control::Start) * 2 / (1 + 2 * runs);
    const auto weightOf = [&](const Target& t) {
        return t.control == Control::Start ? startWeight : t.weight;
    };
    int clickWeight = 0;
    for (const Target& t : kTargets)
        clickWeight += weightOf(t);
    const int pressWeight = 9, moveWeight = 12, releaseWeight = m_buttons ? 8 : 0, keyWeight = 3,
              closeWeight = 1, languageWeight = 1, menuWeight = 3;
    int r = below(clickWeight + pressWeight + moveWeight + releaseWeight + keyWeight + closeWeight +
                  languageWeight + menuWeight);

    if (r < clickWeight) {
        // A user mostly aims at what can be seen: a control that nothing covers. Now and then
        // the click goes blindly to a control's place, and lands on whatever lies there.
        const bool blind = chance(5);
        std::vector<const Target*> candidates;
        std::vector<int> weights;
        for (const Target& t : kTargets)
            if (weightOf(t) > 0 && (blind || inSight(t)))
                candidates.push_back(&t), weights.push_back(weightOf(t));
        if (candidates.empty()) // nothing to aim at: a blind click
            for (const Target& t : kTargets)
                if (weightOf(t) > 0)
                    candidates.push_back(&t), weights.push_back(weightOf(t));
        int total = 0;
        for (int w : weights)
            total += w;
        int pick = below(total);
        std::size_t k = 0;
        while (pick >= weights[k])
            pick -= weights[k++];
        const Target& target = *candidates[k];
        g_reached.insert(target.name);
        if (target.kind == controller::ControlKind::ScrollBar)
            doSlider(target);
        else if (target.event == controller::ControlEvent::Enter)
            doType(target);
        else
            doClick(target);
    } else if ((r -= clickWeight) < pressWeight)
        doViewPress();
    else if ((r -= pressWeight) < moveWeight)
        doMove();
    else if ((r -= moveWeight) < releaseWeight)
        doRelease();
    else if ((r -= releaseWeight) < keyWeight)
        doKey();
    else if ((r -= keyWeight) < closeWeight)
        doClose();
    else if ((r -= closeWeight) < languageWeight)
        doLanguage();
    else
        doCurveMenu();

    --m_actionDepth;
    if (!m_ended)
        check("after the action");
}

QPoint Monkey::pointOver(const QWidget* w, QPoint p) const
{
    QWidget* area = m_form->ui.ClientArea;
    const QPoint inArea = w == area ? p : w->mapTo(area, p);
    const QGraphicsView* view = m_form->scaledView();
    if (!view)
        return area->mapTo(m_form.get(), inArea);
    const QPointF centre = view->viewportTransform().map(QPointF(inArea) + QPointF(0.5, 0.5));
    const QPoint screen(static_cast<int>(std::floor(centre.x())),
                        static_cast<int>(std::floor(centre.y())));
    return view->viewport()->mapTo(m_form.get(), screen);
}

// Whether the user sees the control: what lies at its middle is the control itself.
bool Monkey::inSight(const Target& target) const
{
    const QWidget* w = control(target.name);
    QWidget* area = m_form->ui.ClientArea;
    if (!w->isVisibleTo(area))
        return false;
    if (m_form->scaledView()) // the whole area is on the screen
        return area->childAt(w->mapTo(area, w->rect().center())) == w;
    return m_form->childAt(centreOf(w)) == w;
}

void Monkey::doClick(const Target& target)
{
    const QWidget* w = control(target.name);
    const QPoint at = centreOf(w);
    log(std::string("click ") + target.name + " (" + target.what + ") at " + pointText(at) +
        (inSight(target) ? "" : " (not in sight)"));
    ++m_coverage[std::string("click ") + target.what];
    if (m_form->scaledView())
        ++m_coverage["clicks in full screen"];
    clickAt(at);
}

// A click with the left button (arrow, page or thumb), a click with the middle button (jumps
// to the point), or a drag of the thumb from one point to another.
void Monkey::doSlider(const Target& target)
{
    QScrollBar* bar = static_cast<QScrollBar*>(control(target.name));
    const int y = bar->height() / 2;
    const QPoint from = pointOver(bar, QPoint(between(0, bar->width() - 1), y));
    const QPoint to = pointOver(bar, QPoint(between(-20, bar->width() + 20), y));
    const Qt::MouseButton button = chance(2) ? Qt::LeftButton : Qt::MiddleButton;
    const bool drag = chance(3);
    log(str(bar->objectName()) + (drag ? " drag " : " click ") +
        (button == Qt::LeftButton ? "left " : "middle ") + pointText(from) +
        (drag ? " to " + pointText(to) : ""));
    releaseAllButtons();
    m_holdingSlider = true;
    mouse(QEvent::MouseButtonPress, button, from);
    if (drag && !m_ended) {
        for (int i = 1; i <= 3 && !m_ended; ++i) {
            mouse(QEvent::MouseMove, Qt::NoButton, from + (to - from) * i / 3);
            QCoreApplication::processEvents();
        }
    }
    if (!m_ended)
        mouse(QEvent::MouseButtonRelease, button, drag ? to : from);
    m_holdingSlider = false;
}

void Monkey::key(Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text)
{
    QWindow* window = m_form->windowHandle();
    qt_handleKeyEvent(window, QEvent::KeyPress, key, modifiers, text);
    if (!m_ended)
        qt_handleKeyEvent(window, QEvent::KeyRelease, key, modifiers, text);
}

// A click into the field, everything in it selected (Ctrl+A), a text from the table typed key
// by key, then Enter; the keys go wherever the focus is, as a user's do when the click landed
// elsewhere.
void Monkey::doType(const Target& target)
{
    const QString typed =
        QString::fromUtf8(kTyped[static_cast<std::size_t>(below(int(kTyped.size())))]);
    const QWidget* w = control(target.name);
    const QPoint at = centreOf(w);
    log(std::string("type \"") + str(typed) + "\" and Enter into " + target.name + " (" +
        target.what + ")" + (inSight(target) ? "" : " (not in sight)"));
    ++m_coverage[std::string("typed into ") + target.what];
    clickAt(at);
    if (m_ended)
        return;
    key(Qt::Key_A, Qt::ControlModifier, QString());
    for (const QChar ch : typed) {
        if (m_ended)
            return;
        const char latin = ch.toLatin1();
        const bool plain = latin >= 'a' && latin <= 'z';
        key(plain                 ? static_cast<Qt::Key>(Qt::Key_A + (latin - 'a'))
            : ch.unicode() < 0x7f ? static_cast<Qt::Key>(ch.unicode())
                                  : Qt::Key_unknown,
            Qt::NoModifier, QString(ch));
    }
    if (!m_ended)
        key(Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
}

// "Deutsch | English" on the information page: a link per language not in force. The label
// reports a link as a click on it does; where the page is closed, it cannot be reached.
void Monkey::doLanguage()
{
    QLabel* languages = m_form->ui.LanguageSwitch;
    const QString code = QString::fromLatin1(kLanguages[static_cast<std::size_t>(below(2))]);
    if (!languages->isVisible() || code == language::current()) {
        log("language switch: out of reach or " + str(code) + " in force already");
        return;
    }
    log("language switch to " + str(code));
    ++m_coverage["language switches"];
    g_reached.insert("language switch");
    Q_EMIT languages->linkActivated(code);
    // The windows hear of it by events posted to them; until they come, the numbers stand in
    // the old language's form. They come in the next round of events, before any other input.
    for (QWindow* window : QGuiApplication::topLevelWindows())
        QCoreApplication::sendPostedEvents(window, QEvent::LanguageChange);
    for (QWidget* widget : QApplication::topLevelWidgets())
        QCoreApplication::sendPostedEvents(widget, QEvent::LanguageChange);
}

// An entry of the curve panel's menu, as after a right click on the panel; a right click that
// lands on something else opens no menu.
void Monkey::doCurveMenu()
{
    const auto entry =
        static_cast<controller::CurveMenuEntry>(below(int(controller::kCurveMenuSize)));
    QWidget* panel = m_form->ui.PaintBox2;
    const bool reached = m_form->scaledView()
                             ? m_form->ui.ClientArea->childAt(panel->mapTo(
                                   m_form->ui.ClientArea, panel->rect().center())) == panel
                             : m_form->childAt(centreOf(panel)) == panel;
    log(std::string("curve menu: ") + controller::curveMenuText(entry) +
        (reached ? "" : " (the panel is covered: no menu)"));
    if (!reached)
        return;
    ++m_coverage[std::string("curve menu: ") + controller::curveMenuText(entry)];
    g_reached.insert(std::string("curve menu entry ") + std::to_string(static_cast<int>(entry)));
    controller::chooseCurveMenuEntry(m_form->behaviour, entry);
}

// A press on the star view, around it, or on the marker, with any of the three buttons; mostly
// followed by a drag, now and then back to the press point, where the path has no direction;
// mostly let go at its end, otherwise held for later actions. Between the moves the window
// handles its messages, and the monkey may act there too.
void Monkey::doViewPress()
{
    QPoint at;
    const QRect marker = m_form->ui.Shape1->geometry();
    const int where = below(6);
    if (where == 0)
        at = pointOver(m_form->ui.Shape1,
                       QPoint(between(0, marker.width() - 1), between(0, marker.height() - 1)));
    else if (where == 1)
        at = viewPoint(between(-24, 545), between(-24, 545)); // around the view's edges
    else
        at = viewPoint(between(0, 519), between(0, 519));
    const int b = below(8);
    const Qt::MouseButton button =
        b < 6 ? Qt::LeftButton : (b == 6 ? Qt::RightButton : Qt::MiddleButton);

    std::vector<QPoint> moves(static_cast<std::size_t>(chance(4) ? 0 : between(1, 6)));
    for (QPoint& m : moves)
        m = chance(6)   ? at
            : chance(4) ? QPoint(between(-200, 1199), between(-200, 799))
                        : viewPoint(between(-40, 560), between(-40, 560));
    const bool release = !chance(4);

    std::string plan = std::string("press ") +
                       (button == Qt::LeftButton    ? "left"
                        : button == Qt::RightButton ? "right"
                                                    : "middle") +
                       " at " + pointText(at) + (where == 0 ? " (on the marker)" : "");
    for (const QPoint& m : moves)
        plan += ", move to " + (m == at ? std::string("the press point") : pointText(m));
    plan += release ? ", release" : ", hold";
    log(plan);

    if (m_buttons & button)
        mouse(QEvent::MouseButtonRelease, button, m_pointer);
    m_lastPress = at;
    mouse(QEvent::MouseButtonPress, button, at);
    for (const QPoint& m : moves) {
        if (m_ended || !(m_buttons & button))
            return; // the window has ended, or an action in between let go of the button
        QCoreApplication::processEvents();
        if (!m_ended && (m_buttons & button))
            mouse(QEvent::MouseMove, Qt::NoButton, m);
    }
    if (release && !m_ended && (m_buttons & button))
        mouse(QEvent::MouseButtonRelease, button, m_pointer);
}

// Moves anywhere, also off the view and off the window, in one to five steps.
void Monkey::doMove()
{
    const int steps = between(1, 5);
    const int where = below(8);
    // Anywhere on or off the window, around the view, or back to where the last press was,
    // where a drag has no direction.
    const QPoint to = where == 0   ? m_lastPress
                      : where <= 2 ? QPoint(between(-200, 1199), between(-200, 799))
                                   : viewPoint(between(-40, 560), between(-40, 560));
    const QPoint from = m_pointer;
    log("move to " + pointText(to) + " in " + std::to_string(steps) + " steps" +
        (m_buttons ? " (buttons held)" : ""));
    for (int i = 1; i <= steps && !m_ended; ++i) {
        mouse(QEvent::MouseMove, Qt::NoButton, from + (to - from) * i / steps);
        if (i < steps)
            QCoreApplication::processEvents();
    }
}

void Monkey::doRelease()
{
    std::vector<Qt::MouseButton> held;
    for (Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
        if (m_buttons & b)
            held.push_back(b);
    const Qt::MouseButton button = held[static_cast<std::size_t>(below(int(held.size())))];
    const QPoint at = chance(2) ? m_pointer : viewPoint(between(-40, 560), between(-40, 560));
    log("release " + std::string(button == Qt::LeftButton ? "left" : "other") + " at " +
        pointText(at));
    if (at != m_pointer)
        mouse(QEvent::MouseMove, Qt::NoButton, at);
    if (!m_ended)
        mouse(QEvent::MouseButtonRelease, button, at);
}

// A key stroke to whatever has the focus: Space and Enter press buttons, the arrows move scroll
// bars and radio buttons, Tab moves the focus; F11 and Escape switch full screen, P, S, plus
// and minus act on the run wherever the focus is.
void Monkey::doKey()
{
    struct K {
        Qt::Key key;
        const char* text;
        const char* name;
    };
    static const std::array<K, 14> keys{{{Qt::Key_Space, " ", "Space"},
                                         {Qt::Key_Return, "\r", "Return"},
                                         {Qt::Key_Tab, "\t", "Tab"},
                                         {Qt::Key_Left, "", "Left"},
                                         {Qt::Key_Right, "", "Right"},
                                         {Qt::Key_Home, "", "Home"},
                                         {Qt::Key_End, "", "End"},
                                         {Qt::Key_F11, "", "F11"},
                                         {Qt::Key_Escape, "\x1b", "Escape"},
                                         {Qt::Key_P, "p", "P"},
                                         {Qt::Key_S, "s", "S"},
                                         {Qt::Key_Plus, "+", "+"},
                                         {Qt::Key_Minus, "-", "-"},
                                         {Qt::Key_S, "", "Ctrl+S"}}};
    const K& k = keys[static_cast<std::size_t>(below(int(keys.size())))];
    QWidget* focus = QApplication::focusWidget();
    if (focus && focus == m_form->scaledView()) // full screen: the focus inside the scaled view
        focus = m_form->ui.ClientArea->focusWidget();
    log(std::string("key ") + k.name + " on " + (focus ? str(focus->objectName()) : "nothing"));
    if (k.key == Qt::Key_F11 || k.key == Qt::Key_Escape)
        ++m_coverage[m_form->scaledView() ? "keys in full screen" : "keys in the window"];
    const bool control = k.name[0] == 'C';
    if (control)
        ++m_coverage["Ctrl+S"];
    key(k.key, control ? Qt::ControlModifier : Qt::NoModifier, QString::fromLatin1(k.text));
}

void Monkey::doClose()
{
    log("close the window from its title bar");
    ++m_coverage["closes from the title bar"];
    m_form->close();
}

// ---------------------------------------------------------------------------------------------
// The invariants

// Seven blanks, or a number in the locale's form: digits, and after the locale's decimal
// separator more digits. Never a sign (b and lambda are not negative), "nan" or "inf".
bool Monkey::wellFormedNumber(const QString& text) const
{
    if (text == QString::fromLatin1(model::kBlankField.data(), model::kBlankField.size()))
        return true;
    const QString sep = QRegularExpression::escape(m_windowNumbers.decimalPoint());
    static const QString digits = QStringLiteral("[0-9]+");
    const QRegularExpression form(QStringLiteral("^") + digits + "(" + sep + digits + ")?$");
    return form.match(text).hasMatch();
}

void Monkey::check(const char* when)
{
    const Ui::TForm1& ui = m_form->ui;
    const model::TransitState& s = m_form->behaviour.TransitState;
    const std::string at = std::string(" (") + when + ")";

    const bool pause = ui.Button6->isVisibleTo(ui.Panel1);
    const bool weiter = ui.Button7->isVisibleTo(ui.Panel1);
    expect(pause != weiter, std::string("\"Pause\" and \"Weiter\" are ") +
                                (pause ? "both shown" : "both hidden") + at);

    // A paused run waits for "Weiter", which must then be there to be clicked.
    expect(!s.Paused || weiter, "paused, but \"Weiter\" is hidden" + at);

    expect(s.PlanetRadius == ui.ScrollBar2->value(),
           "PlanetRadius " + std::to_string(s.PlanetRadius) + " but the scroll bar stands at " +
               std::to_string(ui.ScrollBar2->value()) + at);
    expect(str(ui.Edit3->text()) == model::radiusText(s.PlanetRadius),
           "Edit3 shows \"" + str(ui.Edit3->text()) + "\" for radius " +
               std::to_string(s.PlanetRadius) + at);
    expect(str(ui.Edit4->text()) == model::percentText(ui.ScrollBar1->value()),
           "Edit4 shows \"" + str(ui.Edit4->text()) + "\" for rotation speed " +
               std::to_string(ui.ScrollBar1->value()) + at);
    const QSize marker = ui.Shape1->size();
    expect(marker == QSize(2 * s.PlanetRadius, 2 * s.PlanetRadius),
           "the marker is " + std::to_string(marker.width()) + " x " +
               std::to_string(marker.height()) + " for radius " + std::to_string(s.PlanetRadius) +
               at);

    // What the program wrote into b and lambda; a field the user is typing in holds what he typed
    // until Enter or Escape.
    if (!ui.Edit1->isModified() && !ui.Edit2->isModified()) {
        const QString b = ui.Edit1->text(), lambda = ui.Edit2->text();
        expect(wellFormedNumber(b), "Edit1 shows \"" + str(b) + "\"" + at);
        expect(wellFormedNumber(lambda), "Edit2 shows \"" + str(lambda) + "\"" + at);
        const QString blank =
            QString::fromLatin1(model::kBlankField.data(), model::kBlankField.size());
        expect((b == blank) == (lambda == blank), "only one of Edit1 \"" + str(b) +
                                                      "\" and Edit2 \"" + str(lambda) +
                                                      "\" is blank" + at);
    }

    // Runs nest only inside START clicks; a START clicked in full screen starts its run once
    // the scaled view has handled the click, so its run may outlast the click.
    const int runs = m_form->behaviour.runDepth();
    expect(runs >= 0 && runs <= controller::kMaxRunDepth &&
               (m_fullScreenStarts > 0 || runs <= m_startsOnStack),
           std::to_string(runs) + " runs on the stack, started by " +
               std::to_string(m_startsOnStack) + " START clicks" + at);

    // Between runs the marker rests on the path's start point.
    if (runs == 0) {
        const QRect expected(s.StartX - s.PlanetRadius + 8, s.StartY - s.PlanetRadius + 8,
                             2 * s.PlanetRadius, 2 * s.PlanetRadius);
        expect(ui.Shape1->geometry() == expected,
               "between runs the marker stands at (" + std::to_string(ui.Shape1->x()) + "," +
                   std::to_string(ui.Shape1->y()) + "), not on the start point (" +
                   std::to_string(s.StartX) + "," + std::to_string(s.StartY) + ")" + at);
    }
}

// ---------------------------------------------------------------------------------------------

void Monkey::run()
{
    QCoreApplication::postEvent(this, new QEvent(kTick));
    buildWindow();
    while (m_actions < m_options.count) {
        act("idle");
        QCoreApplication::processEvents(); // the main loop between two actions of the user
        if (m_ended || m_form->isHidden()) {
            endWindow();
            buildWindow();
        } else
            check("between actions");
    }
    // The last action may have left runs on the stack only if it never returned; here all
    // have returned. End the last window as the user does.
    m_windingDown = true;
    expect(m_form->behaviour.runDepth() == 0 && m_startsOnStack == 0, "runs left at the end");
    ++m_actionDepth;
    log("close the last window");
    m_form->close();
    --m_actionDepth;
    expect(m_ended, "closing the last window did not end the program");
    endWindow();

    m_totals.actions = m_actions;
    m_totals.steps = m_baseSteps;
    std::printf("seed %llu, locale %s: %ld actions, %ld runs started, %ld steps, deepest "
                "nesting %d runs, %ld windows; digest %016llx\n",
                static_cast<unsigned long long>(m_seed), qPrintable(m_locale.name()), m_actions,
                m_totals.runs, m_totals.steps, m_deepestRun, m_totals.windows,
                static_cast<unsigned long long>(m_digest));
    std::printf("  reached:");
    for (const auto& [what, n] : m_coverage)
        std::printf(" %s %ld;", what.c_str(), n);
    std::printf("\n");
    std::fflush(stdout);
}

// Qt's own warnings are faults of ours too (a recursive repaint, a widget used wrongly); the
// offscreen platform's notes about what it does not support are not.
void onQtMessage(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtDebugMsg || type == QtInfoMsg ||
        message.contains(QLatin1String("This plugin does not support")) ||
        message.contains(QLatin1String("XDG_RUNTIME_DIR")))
        return;
    std::fprintf(stderr, "\n*** veltrano-soak: Qt reported: %s ***\n", qPrintable(message));
    printRing();
    std::_Exit(1);
}

bool parse(int argc, char** argv, Options& o)
{
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool hasValue = i + 1 < argc;
        if (a == "--seed" && hasValue)
            o.seeds = {std::stoull(argv[++i])};
        else if (a == "--seeds" && hasValue) {
            o.seeds.clear();
            std::string list = argv[++i];
            std::size_t pos = 0;
            while (pos <= list.size()) {
                const std::size_t comma = std::min(list.find(',', pos), list.size());
                o.seeds.push_back(std::stoull(list.substr(pos, comma - pos)));
                pos = comma + 1;
            }
        } else if (a == "--count" && hasValue)
            o.count = std::stoi(argv[++i]);
        else if (a == "--min-runs" && hasValue)
            o.minRuns = std::stoi(argv[++i]);
        else if (a == "--trace")
            o.trace = true;
        else if (a == "--all-controls")
            o.allControls = true;
        else
            return false;
    }
    return o.count > 0 && !o.seeds.empty();
}

} // namespace

int main(int argc, char** argv)
{
    Options options;
    try {
        if (!parse(argc, argv, options)) {
            std::fprintf(stderr, "usage: veltrano-soak [--seed N | --seeds N,N,...] [--count "
                                 "ACTIONS] [--min-runs N] [--all-controls] [--trace]\n");
            return 2;
        }
    } catch (const std::exception&) {
        std::fprintf(stderr, "veltrano-soak: seeds and counts are whole numbers\n");
        return 2;
    }

    if (options.trace)
        std::setvbuf(stdout, nullptr, _IOLBF, 0); // each action before whatever it causes

    if (__sanitizer_set_death_callback)
        __sanitizer_set_death_callback(onSanitizerDeath);
    else
        for (int sig : {SIGSEGV, SIGBUS, SIGFPE, SIGILL})
            std::signal(sig, onFatalSignal);
    std::signal(SIGABRT, onFatalSignal);

    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    qInstallMessageHandler(onQtMessage);

    Totals all;
    for (std::uint64_t seed : options.seeds) {
        Monkey monkey(seed, options);
        monkey.run();
        all.actions += monkey.totals().actions;
        all.runs += monkey.totals().runs;
        all.steps += monkey.totals().steps;
        all.windows += monkey.totals().windows;
    }
    std::printf("all seeds: %ld actions, %ld runs started, %ld steps, %ld windows\n", all.actions,
                all.runs, all.steps, all.windows);
    if (options.allControls) {
        std::vector<std::string> missed;
        for (const Target& t : kTargets)
            if (!g_reached.count(t.name))
                missed.push_back(t.name + (" (" + t.what + ")"));
        if (!g_reached.count("language switch"))
            missed.emplace_back("the language switch");
        for (std::size_t i = 0; i < controller::kCurveMenuSize; ++i)
            if (!g_reached.count("curve menu entry " + std::to_string(i)))
                missed.push_back(
                    std::string("the curve menu's \"") +
                    controller::curveMenuText(static_cast<controller::CurveMenuEntry>(i)) + "\"");
        if (!missed.empty()) {
            std::fprintf(stderr, "veltrano-soak: never reached:");
            for (const std::string& m : missed)
                std::fprintf(stderr, " %s;", m.c_str());
            std::fprintf(stderr, "\n");
            return 1;
        }
    }
    if (all.runs < options.minRuns) {
        std::fprintf(stderr, "veltrano-soak: only %ld runs started, fewer than %d\n", all.runs,
                     options.minRuns);
        return 1;
    }
    return 0;
}
