#pragma once
// The main window: its controls come from the stored layout Unit1.ui under the names of the
// layout (Panel2, PaintBox3, Button3, ...). The window's behaviour lives in controller::Window;
// this class is its Qt side: it passes the controls' events to the behaviour's handlers and
// carries out what the behaviour asks of the controls.

#include "controller/controls.h"
#include "controller/window.h"
#include "ui_Unit1.h"

#include <QLocale>
#include <QWidget>
#include <functional>
#include <memory>

class QGraphicsView;

// The controls of the window as the behaviour asks for them (form_controls.h).
class FormControls;

class TForm1 : public QWidget
{
    Q_OBJECT

  public:
    // A user always starts at "normal"; tests of what a run does, not of when, start at
    // "sofort".
    explicit TForm1(controller::Tempo startTempo = controller::Tempo::Normal,
                    QWidget* parent = nullptr);
    ~TForm1() override;

    // Every control of the window, under its name in the layout.
    Ui::TForm1 ui;

  private:
    std::unique_ptr<FormControls> m_controls;

  public:
    // The behaviour: what the controls' events do, and the simulation state.
    controller::Window behaviour;

    // Where to save a file (empty: cancelled), and a warning to the user: the standard dialogs
    // unless replaced (the tests answer them without a user).
    std::function<QString(const QString& suggestedName, const QString& filter)> chooseSaveFile =
        [this](const QString& name, const QString& filter) { return askSaveFile(name, filter); };
    std::function<void(const QString& message)> showWarning = [this](const QString& message) {
        warn(message);
    };
    // Whether a file that exists may be replaced, and what becomes of runs never saved when the
    // window closes: questions to the user unless replaced.
    std::function<bool(const QString& path)> confirmOverwrite = [this](const QString& path) {
        return askOverwrite(path);
    };
    std::function<controller::UnsavedAnswer()> askUnsavedCurves = [this] { return askUnsaved(); };
    // The behaviour's clock in microseconds: the time since the window was made, unless replaced.
    // A replaced clock moves only as its owner moves it: a wait for a step's time then handles
    // the events there are and returns, with no timer (the soak's clock moves by a fixed time
    // whenever it is read, so that paced runs go the same way on any machine).
    std::function<controller::Micros()> clock;
    // What is saved: the curve panel as shown in its own pixels, and the working area.
    QImage curvePicture() const;
    QImage viewPicture() const;

    // Full screen with the whole layout scaled to fit the screen, or the normal window. The
    // switch follows as soon as the event loop runs again.
    void setScaledFullScreen(bool on);
    // The factor by which the layout is shown: 1 in a window that holds the whole layout.
    double scaleFactor() const;
    // The view that shows the layout scaled, or none: in full screen, and in a window smaller
    // than the layout (a small screen), which shows the whole layout reduced to fit it.
    QGraphicsView* scaledView() const { return m_throughView ? m_scaled : nullptr; }

    // Leaves the program once the window is closed and no run is on the stack any more.
    void endProgram() { emit programEndRequested(); }

  signals:
    // The program is to end now: the window has been closed and no run is on the stack any
    // more. The program's start connects it to leaving the main loop.
    void programEndRequested();

  protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    static std::unique_ptr<FormControls> buildControls(TForm1* form);
    QString askSaveFile(const QString& suggestedName, const QString& filter);
    bool askOverwrite(const QString& path);
    controller::UnsavedAnswer askUnsaved();
    void warn(const QString& message);
    void connectHandlers();
    // Every control of the table of controls to the behaviour, by the event it raises.
    void connectControls();
    void connectKeys();
    // The controls' area as high as its visible controls reach, which is how far it scrolls.
    void fitScrollExtent();
    // "Deutsch | English": every language the program speaks, the one in force not a link.
    void showLanguages();
    // A button's text that is wider than the button (a translation) is set a little smaller,
    // down to what stays readable; in the layout's language each keeps its size.
    void fitButtonTexts();
    // Shows the layout as full screen and the window's size ask: through the scaled view or
    // unscaled in the window; asked for from the event loop (arrangeSoon).
    void arrange();
    void arrangeSoon();
    void showThroughView(bool throughView);
    // The window's place and size when it is not maximised: where the layout stores them, as far
    // as the screen holds them.
    void fitNormalGeometry();
    // The layout fits the window as it is now, unscaled.
    bool layoutFits() const;
    void whenClickHandled(std::function<void()> handler);
    static void scaleSmallPrint(double factor);

    bool m_activated = false;
    QString m_saveFolder; // where the file dialog opens; empty until it first opens
    QGraphicsView* m_scaled = nullptr;
    bool m_fullScreenOn = false;
    bool m_throughView = false; // the controls' area is shown by m_scaled
    bool m_fullScreenWanted = false;
    bool m_switchPending = false;
};
