#pragma once
// The main window: its controls come from the stored layout Unit1.ui under the names of the
// layout (Panel2, PaintBox3, Button3, ...); this class wires their events to the handlers and
// carries out the handlers' steps on the shared state TransitState.

#include "model/catalogue.h"
#include "model/picture.h"
#include "model/transit_state.h"
#include "ui_Unit1.h"

#include <QWidget>

class QAbstractButton;

class TForm1 : public QWidget
{
    Q_OBJECT

  public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // Every control of the window, under its name in the layout.
    Ui::TForm1 ui;

    // The simulation state shared by all handlers; the only channel between them.
    model::TransitState TransitState;

    // The star view: the picture Image3 shows. The run reads its pixels from here, never from
    // the screen, so nothing drawn over the view enters a sum.
    const model::Picture& view() const { return m_view; }
    // The two star pictures held by the hidden Image2 (plain) and Image1 (limb-darkened).
    const model::Picture& plainStar() const { return m_plainStar; }
    const model::Picture& limbStar() const { return m_limbStar; }

    // Steps of transit runs carried out since the window was built, and how many runs are on
    // the stack now (a START inside a run starts a second run within the first).
    int stepCount() const { return m_steps; }
    int runDepth() const { return m_runDepth; }
    // How many times the star view has been rebuilt (ShowStar) since the window was built.
    int starRebuilds() const { return m_starRebuilds; }

    // Places the planet marker Shape1 on the path's start point with diameter 2 * PlanetRadius.
    void PlacePlanet();
    // Hides the ten measured-data pictures Image4 ... Image13.
    void HideMeasurements();
    // Leaves none of the ten example radio buttons selected; no example handler runs.
    void UnselectExamples();
    // Rebuilds the star view from a star picture at the opacity of the rotation speed.
    void ShowStar(const model::Picture& star);
    // One transit run, from the path's start point until the planet has left the star view.
    void RunTransit();

    // The handlers, named after their control and event.
    void Button2Click();
    void Button3Click();
    void PaintBox3MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int X, int Y);
    void PaintBox3MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int X, int Y);
    void PaintBox3MouseMove(Qt::KeyboardModifiers shift, int X, int Y);
    void FormCreate();
    void Button4Click();
    void Button6Click();
    void Button7Click();
    void CheckBox1Click();
    void FormActivate();
    void RadioButton1Click();
    void RadioButton2Click();
    void RadioButton3Click();
    void RadioButton4Click();
    void RadioButton5Click();
    void RadioButton6Click();
    void RadioButton7Click();
    void RadioButton8Click();
    void Button10Click();
    void Button11Click();
    void Button8Click();
    void Button1Click();
    void Button5Click();
    void Button9Click();
    void RadioButton9Click();
    void RadioButton10Click();
    void Button14Click();
    void Button12Click();
    void Button13Click();
    void Button15Click();
    void ScrollBar1Change();
    void ScrollBar2Change();

  signals:
    // The program is to end now: the window has been closed and no run is on the stack any
    // more. The program's start connects it to leaving the main loop.
    void programEndRequested();

  protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void connectHandlers();
    void loadPictures();
    void ExampleToggled(QAbstractButton* button, bool checked);
    // The operation behind the ten example handlers: loads the path and the settings of one
    // catalogue entry.
    void LoadExample(const model::CatalogueEntry& entry);
    // Both output fields emptied: seven blanks each.
    void BlankOutputFields();
    // The path line on the star view, from the start point towards the end point.
    void DrawPath();
    // Puts the star view picture on the screen.
    void ShowView();
    // The end of every step of a run: the pending messages, and the wait while paused.
    void PauseWait();

    model::Picture m_plainStar;
    model::Picture m_limbStar;
    model::Picture m_view;
    bool m_activated = false;
    int m_steps = 0;
    int m_runDepth = 0;
    int m_starRebuilds = 0;
    bool m_endAfterRun = false;
};

// The window; set before its construction runs, so it is valid inside FormCreate.
extern TForm1* Form1;
