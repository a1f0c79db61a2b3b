#pragma once
// The behaviour of the main window, free of any toolkit: what every control does (the controls
// and their events in control_table.h), the transit run with its message yields, pause, nested
// runs, path input, the examples and the star settings. It works on the shared state TransitState
// and reaches its controls only through the Controls interface.

#include "controller/controls.h"
#include "controller/curve_axes.h"
#include "controller/curve_cursor.h"
#include "controller/picture.h"
#include "model/catalogue.h"
#include "model/curvetable.h"
#include "model/picture.h"
#include "model/puzzle.h"
#include "model/transit_state.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace controller
{

// How fast a run goes: steps per second, or no waiting at all ("sofort").
enum class Tempo { Langsam, Normal, Schnell, Sofort };
inline constexpr Tempo kSlowest = Tempo::Langsam;
inline constexpr Tempo kFastest = Tempo::Sofort;
// The time from one step of a run to the next; 0 for "sofort".
Micros stepInterval(Tempo tempo);
// The radio button of a tempo: the tempo group in its order.
Control tempoButton(Tempo tempo);

// The keys that work wherever the keyboard focus is in the window.
enum class Key { P, S, Plus, Minus, A, F11, Escape };

// Every START during a run starts a run nested in it, on the same stack. A level costs a few
// kilobytes of stack (about 2.4 kB in the window's release build, more under the address
// sanitizer), so thousands of queued STARTs (a held Space key) would overflow it. At this depth
// a further START does what it does on a path without direction: nothing. No class nests runs
// more than a few deep; 64 levels stay far below any stack limit.
inline constexpr int kMaxRunDepth = 64;

class Window
{
  public:
    // A user always starts at "normal"; tests of what a run does, not of when, start at
    // "sofort".
    explicit Window(Controls& controls, Tempo startTempo = Tempo::Normal);

    // The simulation state shared by all handlers; the only channel between them.
    model::TransitState TransitState;

    // The star view: the picture Image3 shows. The run reads its pixels from here, never from
    // the screen, so nothing drawn over the view enters a sum.
    const model::Picture& view() const { return m_view; }
    // The two star pictures held by the hidden Image2 (plain) and Image1 (limb-darkened).
    const model::Picture& plainStar() const { return m_plainStar; }
    const model::Picture& limbStar() const { return m_limbStar; }

    // The working area as it shows, for saving as a picture: the star view with the planet and
    // its path, the curve panel and what lies below it (view_picture.cpp).
    PictureDescription viewPicture() const;
    // The curve panel as it shows, in its own pixels, without its "X".
    PictureDescription curvePicture() const;

    // Steps of transit runs carried out so far, and how many runs are on the stack now (a START
    // inside a run starts a second run within the first).
    int stepCount() const { return m_steps; }
    int runDepth() const { return m_runDepth; }
    // How many times the star view has been rebuilt (ShowStar).
    int starRebuilds() const { return m_starRebuilds; }
    Tempo tempo() const { return m_tempo; }
    // Called after every step of every run, for measurements; empty by default.
    void setStepObserver(std::function<void()> observer) { m_stepObserver = std::move(observer); }

    // Places the planet marker Shape1 on the path's start point with diameter 2 * PlanetRadius.
    void PlacePlanet();
    // Hides the measured-data pictures of every example.
    void HideMeasurements();
    // Leaves none of the examples' radio buttons selected; no example handler runs.
    void UnselectExamples();
    // Rebuilds the star view from a star picture at the opacity of the rotation speed.
    void ShowStar(const model::Picture& star);
    // One transit run, from the path's start point until the planet has left the star view.
    void RunTransit();

    // The events of the controls, as a front end passes them on; control_table.h says which
    // control raises which. A radio button raises its change event when it becomes selected
    // (deselecting raises nothing), a check box and a scroll bar whenever their state changes,
    // by the user's hand or the program's.
    void clicked(Control control);
    void changed(Control control);
    void entered(Control field, std::string_view typed);

    // Start-up and end: FormCreate makes the star pictures; the front end calls it once its
    // controls exist, FormActivate when the window first gets the keyboard focus, FormClose when
    // the window is closed (by ENDE or its close button).
    void FormCreate();
    void FormActivate();
    void FormClose();
    // Whether the window may close (ENDE or its close button), asked by the front end before
    // it closes: runs on the curve panel that were never saved are not lost without a question
    // (Controls::askUnsavedCurves). "Save" saves them as a table and closes only once they are
    // saved; "Cancel" keeps the window as it was, a run on it going on.
    bool FormCloseQuery();
    // The curve panel holds steps that no save (table or picture, the view included) has
    // written since they were drawn.
    bool unsavedCurves() const;

    // Drawing a path with the mouse on the star view.
    void pathMouseDown(int X, int Y);
    void pathMouseMove(int X, int Y);
    void pathMouseUp(int X, int Y);
    bool fullScreen() const { return m_fullScreen; }
    // The information page covers the window (at start, and after "Info").
    bool informationShown() const { return m_informationShown; }
    // The curve panel's menu (right click) and Ctrl+S: saving and copying what the class sees.
    void SaveCurvePictureClick(bool doubleSize);
    void SaveCurveTableClick();
    void SaveViewPictureClick();
    void CopyCurveClick();
    // Every step drawn on the curve panel since it was last cleared.
    const model::DrawnSteps& drawnSteps() const { return m_drawn; }
    // The curve cursor (curve_cursor.h, window_cursor.cpp): the pointer pressed on the curve
    // panel (left button, pen or finger) or moved while held there, at the panel's pixel, and a
    // key while the panel has the keyboard focus choose a step; the readout, the cursor line and
    // the ghost planet show it. It reads what the runs drew and changes nothing of a run.
    void curveMouseDown(int X, int Y);
    void curveMouseMove(int X, int Y);
    void CurveKeyPress(CursorKey key, bool shift);
    std::optional<CursorStep> cursor() const { return m_cursor; }
    // The user has chosen another language: what the window's own texts show is written again
    // in it (the numbers with its decimal separator). On the information page the focus goes back
    // to "Infobox schließen", so that Enter or Space closes the page after a click on the switch.
    void LanguageChange();
    // The keyboard focus has arrived on a control of the window: on the control of the table
    // given or on a widget within it (the language switch lies within the information page), or
    // on none of the table's. While the page is shown the keyboard reaches only it: a focus that
    // leaves it (Tab, a click on a control behind it) comes back to "Infobox schließen".
    void FocusArrived(std::optional<Control> on);
    // A key pressed anywhere in the window: P is Pause or Weiter, S is Schritt, plus and minus
    // one tempo faster or slower, A the axes on and off, F11 full screen on and off, Escape leaves
    // full screen. While the information page is shown, only F11 and Escape act.
    void FormKeyPress(Key key);
    // Whether the curve panel's axes are shown (Achsen), and the axes for the path, planet and
    // star in force; empty while they are not shown.
    bool axesShown() const { return m_axesShown; }
    PictureDescription curveAxes() const;
    AxesSettings axesSettings() const;

    // The puzzle ("Rätsel", window_puzzle.cpp): Rätsel in the help panel and "Neues Rätsel" start
    // a new puzzle, a number typed into its field starts that one, "Auflösen" shows the hidden
    // path and "Beenden" leaves the puzzle, with the star settings as they were before it.
    // During a run each of them first ends every run on the stack, as zurück ends one (the run
    // is no attempt), and acts once the last run has returned.
    void StartPuzzle(int number);
    bool puzzleActive() const { return m_puzzleOn; }
    const model::Puzzle& puzzle() const { return m_puzzle; }
    const std::vector<model::CurvePoint>& puzzleTarget() const { return m_puzzleTarget; }
    // The distance of the last run's curve from the target, after the first run of a puzzle.
    std::optional<double> lastPuzzleDistance() const { return m_lastDistance; }
    // Escape in an input field leaves the field with its old text.
    void EditEscape(Control field);

  private:
    // What the controls do: the action column of the control table names them. handle calls the
    // control's action when the event is the one the control raises, and does nothing otherwise.
    void handle(Control control, ControlEvent event, std::string_view typed = {});
    void startRun(); // START
    void pause();    // Pause
    void resume();   // Weiter
    // Schritt: a paused run takes exactly one step and waits again.
    void singleStep();
    void backToStart();      // zurück: the run ends, the planet goes back to the path's start
    void quit();             // ENDE
    void clearCurve();       // X on the curve panel
    void clearAll();         // Löschen: the curve panel and the path
    void showInformation();  // Info
    void closeInformation(); // Infobox schließen
    void showTip();
    void closeTip();
    void showSources();
    void closeSources();
    void showMeasured(); // Messwerte: the measured-data picture of the selected example
    void closeMeasured();
    void switchFullScreen(); // Vollbild
    void limbDarkeningChanged();
    // Achsen (and the key A): the curve panel's axes with the published curve beneath the
    // curves, or none (curve_axes.h).
    void axesChanged();
    void rotationSpeedChanged();
    void planetSizeChanged();
    // A radio button of the examples becomes selected: its example loads; one of the tempo
    // group: its tempo is set.
    void selectExample(Control button);
    void selectTempo(Control button);
    // The puzzle's buttons (window_puzzle.cpp).
    void newPuzzle();
    void revealPuzzle();
    void endPuzzle();
    // Enter in an input field: b, lambda, the puzzle number.
    void enterB(std::string_view typed);
    void enterLambda(std::string_view typed);
    void enterPuzzleNumber(std::string_view typed);
    // The action of a control that raises no event.
    void none() {}

    // What selecting an example does: loads the path and the settings of its catalogue entry.
    void LoadExample(const model::CatalogueEntry& entry);
    // Refresh of the curve panel: its lines and the table of its steps are gone.
    void ClearCurvePanel();
    // Saving waits for a running run to end or pause: the curve is still growing.
    bool SavingAllowed();
    // Saving the curve also needs a curve on the panel.
    bool CurveToSave();
    std::string ExportName(Export what) const;
    // Saves what `what` names; a save that wrote the file marks the panel as saved.
    bool Save(Export what);
    // Both output fields emptied: seven blanks each.
    void BlankOutputFields();
    // What the two output fields show: the layout's texts (before start-up), nothing, the
    // start-up path (b and the fixed 30), a drawn path's b and lambda, or an example's values.
    // Kept, so that a new language can show it again.
    enum class Outputs { Layout, Blank, StartPath, DrawnPath, Example };
    void ShowOutputFields(Outputs what);
    // The path line on the star view, from the start point towards the end point.
    void DrawPath();
    // When the steps of one run are due: step k after the schedule's start at start + k times
    // the interval of the tempo.
    struct Pace {
        Micros start = 0;
        long long k = 0;
        Micros interval = 0;
        Micros lastStep = 0;
    };
    // The end of every step of a run: the pending messages, the wait while paused, and the wait
    // for the next step's time. Returns when the run may take its next step.
    void PauseWait(Pace& pace);
    // After a run's last step: the path and the marker on its start again, the puzzle's verdict,
    // and once the last run on the stack has returned, what waited for that (the program's end,
    // a puzzle's handlers).
    void RunReturned(int run);
    // "Pause" or "Weiter" shown in place of the other; the keyboard focus follows.
    void ShowWeiter(bool weiter);
    void SetTempo(Tempo tempo);
    // Puts the planet centre outside the view, so that a run on the stack ends at the end of
    // the step it is in. The two values tell apart who ended it (ENDE or the close button, and
    // "zurück").
    enum class RunEnd { Program = 1000, Return = 2000 };
    void EndRunAtStepEnd(RunEnd reason);

    // Hands the axes for what is in force now to the front end (window_axes.cpp), unless they
    // were handed over for the same settings already; `anew` for another language.
    void ShowAxes(bool anew = false);
    bool m_axesShown = false;
    // The settings and the decimal separator the front end's axes were made for.
    std::optional<std::pair<AxesSettings, std::string>> m_axesFor;

    Controls& c;
    model::Picture m_plainStar;
    model::Picture m_limbStar;
    model::Picture m_view;
    // The planet marker's size and place in the window, as last set.
    void PlaceMarker(int centreX, int centreY);
    int m_markerSize = 0;
    int m_markerLeft = 0;
    int m_markerTop = 0;
    int m_steps = 0;
    int m_runDepth = 0;
    int m_starRebuilds = 0;
    bool m_endAfterRun = false;
    bool m_weiterShown = false;
    bool m_fullScreen = false;
    bool m_informationShown = true; // the information page, shown over everything at start
    Tempo m_startTempo;
    Tempo m_tempo = Tempo::Normal;
    int m_pauseWaits = 0;      // runs waiting in a pause now
    bool m_singleStep = false; // Schritt: the waiting run takes one step and waits again
    std::function<void()> m_stepObserver;
    model::DrawnSteps m_drawn;
    std::optional<CursorStep> m_cursor;
    // Shows the cursor's step (or, with none, nothing): the readout and the two overlays.
    void ShowCursor();
    // Changes of the steps on the curve panel (a step drawn, the panel cleared), and how many
    // there had been when a save last wrote them.
    long long m_panelChanges = 0;
    long long m_savedChanges = 0;
    bool m_askingToClose = false;
    int m_runsOnPanel = 0;
    std::string m_example; // the caption of the example whose path is in force, or empty
    Outputs m_outputs = Outputs::Layout;
    const model::CatalogueEntry* m_shownExample = nullptr; // whose values the fields show

    // The puzzle and typed paths (window_puzzle.cpp).
    void DrawPuzzleTarget();
    void PuzzleRunEnded(int run);
    void ShowPuzzleLines();
    void SetPathPoints(const model::PathPoints& path);
    void ApplyTypedPath(double b, double lambdaDeg);
    struct ShownValues {
        double b;
        double lambdaDeg;
    };
    ShownValues Shown() const;
    // The b and lambda that stand for a path: as typed, while the typed path is that path; the
    // example's own values, with that example in force; else as its pixels give them.
    ShownValues ValuesOf(const model::PathPoints& path, const std::string& example) const;
    // A puzzle's handler called during a run: ends every run on the stack and keeps the action
    // for when the last of them has returned (true); with no run on the stack it does nothing
    // (false), and the handler acts at once.
    bool AfterRuns(std::function<void()> action);
    std::vector<std::function<void()>> m_afterRuns;
    bool m_endingRuns = false; // every run on the stack ends with the step it is in
    // The star settings a puzzle sets, as they were before it.
    struct StarSettings {
        bool limbDarkening;
        int speedPercent;
        int planetRadius;
    };
    std::optional<StarSettings> m_beforePuzzle;
    bool m_puzzleOn = false;
    bool m_puzzleRevealed = false;
    model::Puzzle m_puzzle;
    std::vector<model::CurvePoint> m_puzzleTarget;
    struct Attempt {
        int number;
        double distance; // of its curve from the target, in pixels
    };
    std::vector<Attempt> m_lastAttempts; // the latest few, oldest first
    int m_attempts = 0;
    std::optional<double> m_lastDistance;
    std::optional<ShownValues> m_lastAttempt; // b and lambda of the last run's path
    // The b and lambda a typed (or revealed) path was made from, while that path is in force.
    struct TypedPath {
        model::PathPoints path;
        double b;
        double lambdaDeg;
    };
    std::optional<TypedPath> m_typed;
};

// What setting a check box's or radio button's state does, on every front end: a state that
// stands already changes nothing; otherwise `set` changes the control, then, for a radio button
// that becomes selected, the other selected buttons of its group, and last the window gets the
// control's change event. A radio button that becomes unselected raises nothing.
void setCheckState(Window& window, Control control, bool on,
                   const std::function<bool(Control)>& checked,
                   const std::function<void(Control, bool)>& set);

} // namespace controller
