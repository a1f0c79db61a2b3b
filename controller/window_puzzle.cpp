// The puzzle ("Rätsel") and paths set by typing b and lambda: the class sees only a hidden
// crossing's curve, draws paths until a run's curve lies on it, and gets the answer on request.

#include "controller/puzzle_texts.h"
#include "controller/window.h"
#include "model/example.h"
#include "model/geometry.h"
#include "model/textform.h"

#include <cmath>
#include <string>

namespace controller
{

namespace
{

// The target curve's own colour, unlike the black runs and their silver baselines.
constexpr Rgb kTargetGreen{0, 160, 0};
constexpr Rgb kBlackPen{0, 0, 0};

// The lines of the puzzle panel: two for the task or the solution, three for the last attempts.
constexpr Control kPuzzleLines[] = {Control::PuzzleLine1, Control::PuzzleLine2,
                                    Control::PuzzleLine3, Control::PuzzleLine4,
                                    Control::PuzzleLine5};
constexpr std::size_t kAttemptLinesShown = 3;

} // namespace

// ---------------------------------------------------------------------------------------------
// The puzzle

// During a run the hidden path, a new target or the end of the puzzle would meet a run that goes
// on: the planet would jump onto another path, its curve onto a cleared panel, and the run would
// end as an attempt along the hidden path. So the runs end first, as zurück ends one.
bool Window::AfterRuns(std::function<void()> action)
{
    if (m_runDepth == 0)
        return false;
    m_afterRuns.push_back(std::move(action));
    m_endingRuns = true;
    TransitState.Paused = false;
    ShowWeiter(false);
    return true;
}

void Window::newPuzzle()
{
    StartPuzzle(model::newPuzzleNumber(static_cast<std::uint64_t>(c.now()),
                                       m_puzzleOn ? m_puzzle.number : 0));
}

// The puzzle's curve is made with the examples' star settings, which it sets as an example does,
// so that a run along the hidden path draws exactly the target.
void Window::StartPuzzle(int number)
{
    if (!model::isPuzzleNumber(number) || AfterRuns([this, number] { StartPuzzle(number); }))
        return;
    if (!m_puzzleOn)
        m_beforePuzzle =
            StarSettings{c.checked(Control::LimbDarkening), c.position(Control::RotationSpeed),
                         c.position(Control::PlanetSize)};
    m_puzzle = model::makePuzzle(number);
    m_puzzleOn = true;
    m_puzzleRevealed = false;
    m_attempts = 0;
    m_lastAttempts.clear();
    m_lastDistance.reset();
    m_lastAttempt.reset();
    HideMeasurements();
    c.setChecked(Control::LimbDarkening, model::kExampleLimbDarkening);
    c.processMessages();
    c.setPosition(Control::RotationSpeed, model::kExampleSpeedPercent);
    c.setPosition(Control::PlanetSize, model::kExamplePlanetRadius);
    m_puzzleTarget =
        model::puzzleCurve(m_puzzle, model::ShowStar(m_limbStar, model::kExampleSpeedPercent));
    c.setText(Control::PuzzleNumber, std::to_string(number));
    c.setVisible(Control::PuzzlePanel, true);
    ShowPuzzleLines();
    ClearCurvePanel(); // and the target drawn on the empty panel
}

// The target in green; a run in progress goes on from its own last point in black.
void Window::DrawPuzzleTarget()
{
    if (m_puzzleTarget.empty())
        return;
    c.setPen(Control::Curve, kTargetGreen);
    c.moveTo(Control::Curve, m_puzzleTarget.front().x, m_puzzleTarget.front().y);
    for (const model::CurvePoint& p : m_puzzleTarget)
        c.lineTo(Control::Curve, p.x, p.y);
    c.setPen(Control::Curve, kBlackPen);
    if (m_runDepth > 0 && !m_drawn.empty()) {
        const model::CurvePoint last = m_drawn.lastCurvePoint();
        c.moveTo(Control::Curve, last.x, last.y);
    }
}

// After every run, how close its curve came to the target; the path it ended on is the attempt
// whose b and lambda the solution compares.
void Window::PuzzleRunEnded(int run)
{
    const std::vector<model::CurvePoint> curve = m_drawn.curveOfRun(run);
    const model::DrawnSettings* last = m_drawn.lastSettingsOfRun(run);
    if (last == nullptr)
        return; // the panel was cleared during the run: nothing of it is left to compare
    const double distance = model::curveDistance(curve, m_puzzleTarget);
    m_lastDistance = distance;
    m_lastAttempt = ValuesOf(model::PathPoints{last->startX, last->startY, last->endX, last->endY},
                             last->example);
    m_lastAttempts.push_back({++m_attempts, distance});
    if (m_lastAttempts.size() > kAttemptLinesShown)
        m_lastAttempts.erase(m_lastAttempts.begin());
    ShowPuzzleLines();
}

void Window::ShowPuzzleLines()
{
    const std::string_view sep = c.decimalSeparator();
    std::string head;
    std::string second;
    if (!m_puzzleRevealed) {
        head = texts::fill(c.translated(texts::kPuzzleTask), {std::to_string(m_puzzle.number)});
        second = c.translated(texts::kPuzzleHow);
    } else {
        const bool example = m_puzzle.example != nullptr;
        const std::string lambda = model::formatGeneral(m_puzzle.lambdaDeg, sep);
        head = example ? texts::fill(c.translated(texts::kSolutionOfExample),
                                     {m_puzzle.example->caption,
                                      model::formatGeneral(m_puzzle.example->b, sep), lambda})
                       : texts::fill(c.translated(texts::kSolution),
                                     {model::formatFixed(m_puzzle.b, 2, sep), lambda});
        if (m_lastAttempt) {
            const ShownValues& a = *m_lastAttempt;
            second = texts::fill(
                c.translated(texts::kLastAttemptOff),
                {model::formatFixed(std::fabs(a.b - m_puzzle.b), 2, sep),
                 model::formatFixed(
                     std::fabs(model::angleDifference(a.lambdaDeg, m_puzzle.lambdaDeg)), 1, sep)});
        } else {
            second = c.translated(texts::kNoAttempt);
        }
    }
    c.setText(kPuzzleLines[0], head);
    c.setText(kPuzzleLines[1], second);
    for (std::size_t k = 0; k < kAttemptLinesShown; ++k) {
        std::string line;
        if (k < m_lastAttempts.size()) {
            const Attempt& a = m_lastAttempts[k];
            line = texts::fill(c.translated(texts::kAttemptLine),
                               {std::to_string(a.number), model::formatFixed(a.distance, 1, sep),
                                c.translated(model::closenessWord(a.distance))});
        }
        c.setText(kPuzzleLines[2 + k], line);
    }
}

// Auflösen: the hidden path becomes the path, drawn on the view with its b and lambda in the
// fields, and the panel tells the solution and how far the last attempt was off.
void Window::revealPuzzle()
{
    if (!m_puzzleOn || AfterRuns([this] { revealPuzzle(); }))
        return;
    m_puzzleRevealed = true;
    SetPathPoints(m_puzzle.path);
    m_typed = TypedPath{m_puzzle.path, m_puzzle.b, m_puzzle.lambdaDeg};
    ShowPuzzleLines();
}

// Beenden: the target goes with the curves, the panel closes and the window is as before, with
// the star settings the puzzle set given back.
void Window::endPuzzle()
{
    if (!m_puzzleOn || AfterRuns([this] { endPuzzle(); }))
        return;
    const bool hadFocus = c.focused(Control::PuzzleNumber) || c.focused(Control::NewPuzzle) ||
                          c.focused(Control::Reveal) || c.focused(Control::EndPuzzle);
    m_puzzleOn = false;
    m_puzzleTarget.clear();
    c.setVisible(Control::PuzzlePanel, false);
    ClearCurvePanel();
    if (m_beforePuzzle) {
        c.setChecked(Control::LimbDarkening, m_beforePuzzle->limbDarkening);
        c.processMessages();
        c.setPosition(Control::RotationSpeed, m_beforePuzzle->speedPercent);
        c.setPosition(Control::PlanetSize, m_beforePuzzle->planetRadius);
        m_beforePuzzle.reset();
    }
    if (hadFocus)
        c.setFocus(Control::Start);
}

void Window::enterPuzzleNumber(std::string_view typed)
{
    const std::optional<int> number = model::parseWhole(typed);
    if (!number || !model::isPuzzleNumber(*number)) {
        c.restoreText(Control::PuzzleNumber);
        c.showMessage(texts::fill(c.translated(texts::kBadPuzzleNumber),
                                  {std::to_string(model::kPuzzleMax)}));
        return;
    }
    StartPuzzle(*number);
}

// ---------------------------------------------------------------------------------------------
// b and lambda by typing

void Window::EditEscape(Control field)
{
    c.restoreText(field);
    c.setFocus(Control::Start);
}

// A new path as a whole, as a drag leaves one: no example in force, the line and the marker on
// the view, b and lambda computed from its pixels in the fields.
void Window::SetPathPoints(const model::PathPoints& path)
{
    HideMeasurements();
    UnselectExamples();
    m_example.clear();
    TransitState.StartX = path.startX;
    TransitState.StartY = path.startY;
    TransitState.EndX = path.endX;
    TransitState.EndY = path.endY;
    c.refresh(Control::Path);
    PlacePlanet();
    DrawPath();
    TransitState.ImpactParameter =
        model::CalcImpactParameter(path.startX, path.startY, path.endX, path.endY);
    TransitState.SpinOrbitAngle =
        model::CalcSpinOrbitAngle(path.startX, path.startY, path.endX, path.endY);
    ShowOutputFields(Outputs::DrawnPath);
}

void Window::ApplyTypedPath(double b, double lambdaDeg)
{
    const model::PathPoints path = model::crossingPath(b, lambdaDeg);
    SetPathPoints(path);
    m_typed = TypedPath{path, b, lambdaDeg};
}

// The b and lambda that stand for the path in force: as typed, while the typed path is in
// force; an example's own values; else computed from the path (0 for a path without direction).
Window::ShownValues Window::Shown() const
{
    return ValuesOf(
        {TransitState.StartX, TransitState.StartY, TransitState.EndX, TransitState.EndY},
        m_example);
}

Window::ShownValues Window::ValuesOf(const model::PathPoints& now, const std::string& example) const
{
    if (m_typed && m_typed->path == now)
        return {m_typed->b, m_typed->lambdaDeg};
    if (const model::CatalogueEntry* entry = model::findByCaption(example))
        return {entry->b, entry->lambdaDeg};
    if (model::isZeroLength(now.startX, now.startY, now.endX, now.endY))
        return {0.0, 0.0};
    return {model::CalcImpactParameter(now.startX, now.startY, now.endX, now.endY),
            model::CalcSpinOrbitAngle(now.startX, now.startY, now.endX, now.endY)};
}

void Window::enterB(std::string_view typed)
{
    const std::optional<double> b = model::parseDecimal(typed);
    if (!b || *b < 0.0 || *b > model::kTypedBMax) {
        c.restoreText(Control::ImpactParameter);
        c.showMessage(
            b ? texts::fill(c.translated(texts::kBOutOfRange),
                            {model::formatGeneral(model::kTypedBMax, c.decimalSeparator())})
              : texts::fill(c.translated(texts::kNotANumber), {typed}));
        return;
    }
    ApplyTypedPath(*b, Shown().lambdaDeg);
}

// Lambda as the program counts it (0 to 360) or as the papers give it (-180 to 180); the field
// then shows the program's form.
void Window::enterLambda(std::string_view typed)
{
    const std::optional<double> lambda = model::parseDecimal(typed);
    if (!lambda || *lambda < model::kTypedLambdaMin || *lambda > model::kTypedLambdaMax) {
        c.restoreText(Control::SpinOrbitAngle);
        c.showMessage(lambda ? c.translated(texts::kLambdaOutOfRange)
                             : texts::fill(c.translated(texts::kNotANumber), {typed}));
        return;
    }
    ApplyTypedPath(Shown().b, *lambda < 0.0 ? *lambda + 360.0 : *lambda);
}

} // namespace controller
