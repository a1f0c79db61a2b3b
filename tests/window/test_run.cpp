// The transit run and its controls, driven through the real handlers. Clicks during a run are
// made from inside the run's own message processing, as the user's clicks arrive there.

#include "Unit1.h"
#include "model/geometry.h"
#include "model/puzzle.h"
#include "model/stepper.h"
#include "window_support.h"

#include <QAbstractEventDispatcher>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>
#include <ctime>
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

using namespace support;

class TestRun : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase() { QGuiApplication::setQuitOnLastWindowClosed(false); }
    void init();
    void cleanup() { m_form.reset(); }

    void fullRunDrawsTheCurve();
    void keysReachOnlyTheInformationPage();
    void startOutsideTheSquareIsOneStep();
    void zeroLengthPathIsNeverRun();
    void pathLosingItsLengthEndsTheRun();
    void pauseAndWeiter();
    void pauseSleepsUntilTheNextEvent();
    void pauseWhileIdle();
    void zurueckDuringARun();
    void zurueckWhileIdle();
    void endeDuringARun();
    void endeWhilePaused();
    void endeWhileIdle();
    void closingTheWindowDuringARun_data();
    void closingTheWindowDuringARun();
    void secondStartDuringARun();
    void thousandsOfQueuedStartsStayOnTheStack();
    void keysAndFocus();
    void startWhilePaused();
    void erasingDuringARun_data();
    void erasingDuringARun();
    void planetSize_data();
    void planetSize();
    void planetSizeDuringARun();

  private:
    // Shows the window and closes the information page, as the user does first.
    void start();
    void click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
    // Runs `action` once from inside the run's message processing, as soon as `steps` steps
    // have been completed.
    void whenSteps(int steps, std::function<void()> action);
    // Runs `action` once from the message processing `ms` milliseconds from now.
    void later(int ms, std::function<void()> action);
    // The steps of an uninterrupted run from the state and view as they stand now.
    std::vector<model::StepRecord> uninterrupted() const
    {
        return model::runUninterrupted(m_form->behaviour.TransitState, m_form->behaviour.view());
    }

    std::unique_ptr<TForm1> m_form;
    int m_questions = 0; // before unsaved runs were lost
};

void TestRun::init()
{
    QLocale::setDefault(QLocale::c());
    m_form = std::make_unique<TForm1>(controller::Tempo::Sofort);
    // The runs are let go when the window closes.
    m_questions = 0;
    m_form->askUnsavedCurves = [this] {
        ++m_questions;
        return controller::UnsavedAnswer::Discard;
    };
}

void TestRun::start() { QVERIFY(support::showWithInformationClosed(*m_form)); }

void TestRun::whenSteps(int steps, std::function<void()> action)
{
    support::whenSteps(*m_form, steps, std::move(action));
}

void TestRun::later(int ms, std::function<void()> action)
{
    QTimer::singleShot(ms, m_form.get(), action);
}

void TestRun::fullRunDrawsTheCurve()
{
    start();
    const auto expected = uninterrupted();
    QCOMPARE(static_cast<int>(expected.size()), 1123); // the start-up path

    click(m_form->ui.Button3); // returns when the run has ended
    QCOMPARE(m_form->behaviour.stepCount(), static_cast<int>(expected.size()));
    QCOMPARE(m_form->behaviour.runDepth(), 0);
    QCOMPARE(m_form->behaviour.TransitState.PlanetX, expected.back().planetX);
    QCOMPARE(m_form->behaviour.TransitState.PlanetY, expected.back().planetY);

    // The baseline, then one segment per step from the second step on; the first step only
    // placed the pen.
    const Layer curve = layerOf(m_form->ui.PaintBox2);
    QCOMPARE(curve, curveOf(expected));
    QCOMPARE(curve.at({0, 94}), kSilverPen);
    QCOMPARE(curve.at({439, 196}), kSilverPen);
    QCOMPARE(curve.at({expected[0].curveX, expected[0].curveY}), kBlackPen);

    // At the end the path is drawn again and the marker stands on its start.
    QCOMPARE(layerOf(m_form->ui.PaintBox3), pathOf(m_form->behaviour.TransitState));
    QCOMPARE(m_form->ui.Shape1->geometry(), QRect(13, 268, 40, 40));
    QVERIFY(m_form->ui.Button6->isVisible());
    QVERIFY(m_form->ui.Button7->isHidden());
    QCOMPARE(m_form->behaviour.TransitState.Paused, false);

    // A second run draws its curve over the first: the same pixels.
    click(m_form->ui.Button3);
    QCOMPARE(layerOf(m_form->ui.PaintBox2), curveOf(expected));
}

// While the information page covers the window the keyboard reaches only it: Enter or Space
// closes it, the run keys change nothing unseen, Tab goes from "Infobox schließen" to the
// language switch beside it and from there back, never to a control behind the page.
void TestRun::keysReachOnlyTheInformationPage()
{
    m_form->resize(1200, 800); // the layout unscaled, its controls the application's focus
    m_form->show();
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
    QWindow* window = m_form->windowHandle();
    for (const Qt::Key closing : {Qt::Key_Return, Qt::Key_Space}) {
        QVERIFY(m_form->ui.Panel3->isVisible());
        QCOMPARE(QApplication::focusWidget(), m_form->ui.Button9);
        for (const Qt::Key key : {Qt::Key_P, Qt::Key_S, Qt::Key_Plus, Qt::Key_Minus})
            QTest::keyClick(window, key);
        QVERIFY(!m_form->behaviour.TransitState.Paused);
        QVERIFY(m_form->ui.RadioButton14->isChecked()); // the tempo the tests start with
        QCOMPARE(QApplication::focusWidget(), m_form->ui.Button9);
        // The switch takes one Tab for itself and one for its link.
        for (QWidget* next : {static_cast<QWidget*>(m_form->ui.LanguageSwitch),
                              static_cast<QWidget*>(m_form->ui.LanguageSwitch),
                              static_cast<QWidget*>(m_form->ui.Button9)}) {
            QTest::keyClick(window, Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), next);
        }
        QTest::keyClick(window, closing);
        QVERIFY(!m_form->ui.Panel3->isVisible());
        QCOMPARE(m_form->behaviour.stepCount(), 0);
        QCOMPARE(QApplication::focusWidget(), m_form->ui.Button3);
        QTest::keyClick(window, Qt::Key_Minus); // now the keys act again
        QVERIFY(m_form->ui.RadioButton13->isChecked());
        QTest::keyClick(window, Qt::Key_Plus);
        click(m_form->ui.Button5); // "Info" opens the page again
    }
}

void TestRun::startOutsideTheSquareIsOneStep()
{
    start();
    model::TransitState& s = m_form->behaviour.TransitState;
    s.StartX = 600;
    s.StartY = 100;
    s.EndX = 100;
    s.EndY = 100;
    click(m_form->ui.Button3);
    QCOMPARE(m_form->behaviour.stepCount(), 1);
    QCOMPARE(s.PlanetX, 600);
    // The pen is placed on the curve panel and nothing but the baseline is visible.
    QCOMPARE(layerOf(m_form->ui.PaintBox2), curveOf({}));
    QCOMPARE(m_form->ui.Shape1->geometry(), QRect(600 - 20 + 8, 100 - 20 + 8, 40, 40));
}

void TestRun::zeroLengthPathIsNeverRun()
{
    start();
    model::TransitState& s = m_form->behaviour.TransitState;
    s.EndX = s.StartX;
    s.EndY = s.StartY;
    m_form->ui.PaintBox2->Refresh();
    click(m_form->ui.Button6); // paused before: START still clears it
    click(m_form->ui.Button3);
    QCOMPARE(m_form->behaviour.stepCount(), 0);
    QCOMPARE(m_form->behaviour.runDepth(), 0);
    QCOMPARE(s.Paused, false);
    QVERIFY(m_form->ui.Button6->isVisible());
    QVERIFY(layerOf(m_form->ui.PaintBox2).empty()); // not even a baseline
}

void TestRun::pathLosingItsLengthEndsTheRun()
{
    start();
    model::TransitState& s = m_form->behaviour.TransitState;
    whenSteps(10, [&] {
        s.EndX = s.StartX; // as a drag that comes back to its start point leaves it
        s.EndY = s.StartY;
    });
    click(m_form->ui.Button3);
    QCOMPARE(m_form->behaviour.stepCount(), 11); // the step in progress is completed
    QCOMPARE(m_form->behaviour.runDepth(), 0);
    QCOMPARE(m_form->ui.Shape1->geometry(), QRect(13, 268, 40, 40));
}

void TestRun::pauseAndWeiter()
{
    start();
    const auto expected = uninterrupted();
    Ui::TForm1& ui = m_form->ui;
    int pausedAt = -1;
    whenSteps(100, [&] {
        click(ui.Button6);
        pausedAt = m_form->behaviour.stepCount();
        QVERIFY(ui.Button7->isVisible());
        QVERIFY(ui.Button6->isHidden());
        later(100, [&] {
            // Still waiting at the end of the step in progress.
            QCOMPARE(m_form->behaviour.stepCount(), pausedAt);
            QCOMPARE(m_form->behaviour.TransitState.Paused, true);
            QCOMPARE(m_form->behaviour.runDepth(), 1);
            click(ui.Button7);
        });
    });
    click(ui.Button3);
    QCOMPARE(pausedAt, 100);
    // The pause changed nothing of the run.
    QCOMPARE(m_form->behaviour.stepCount(), static_cast<int>(expected.size()));
    QCOMPARE(layerOf(ui.PaintBox2), curveOf(expected));
    QVERIFY(ui.Button6->isVisible());
    QVERIFY(ui.Button7->isHidden());
    QCOMPARE(m_form->behaviour.TransitState.Paused, false);
}

void TestRun::pauseSleepsUntilTheNextEvent()
{
    start();
    int blocked = 0;
    std::clock_t cpuAtPause = 0;
    double cpuSeconds = -1;
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    whenSteps(50, [&] {
        click(m_form->ui.Button6);
        connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, m_form.get(),
                [&] { ++blocked; });
        cpuAtPause = std::clock();
        later(300, [&] {
            cpuSeconds = double(std::clock() - cpuAtPause) / CLOCKS_PER_SEC;
            disconnect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, m_form.get(), nullptr);
            click(m_form->ui.Button7);
        });
    });
    click(m_form->ui.Button3);
    // The waiting run let the thread sleep instead of asking for messages in a loop: a loop
    // would have burnt the whole 300 ms of processor time.
    QVERIFY(blocked > 0);
    QVERIFY2(cpuSeconds >= 0 && cpuSeconds < 0.1, qPrintable(QString::number(cpuSeconds)));
}

void TestRun::pauseWhileIdle()
{
    start();
    const auto expected = uninterrupted();
    click(m_form->ui.Button6);
    QCOMPARE(m_form->behaviour.TransitState.Paused, true);
    QVERIFY(m_form->ui.Button7->isVisible());
    QCOMPARE(m_form->ui.Shape1->geometry(), QRect(13, 268, 40, 40));
    click(m_form->ui.Button3); // starts normally
    QCOMPARE(m_form->behaviour.stepCount(), static_cast<int>(expected.size()));
    QVERIFY(m_form->ui.Button6->isVisible());
    QVERIFY(m_form->ui.Button7->isHidden());
}

void TestRun::zurueckDuringARun()
{
    start();
    Ui::TForm1& ui = m_form->ui;
    whenSteps(50, [&] {
        click(ui.Button8);
        // The marker is on the start point at once.
        QCOMPARE(ui.Shape1->geometry(), QRect(13, 268, 40, 40));
        QCOMPARE(m_form->behaviour.TransitState.PlanetX, 2000);
    });
    click(ui.Button3);
    QCOMPARE(m_form->behaviour.stepCount(),
             51); // the step in progress is completed, then the run ends
    QCOMPARE(m_form->behaviour.TransitState.PlanetX, 2000);
    QCOMPARE(ui.Shape1->geometry(), QRect(13, 268, 40, 40));
    QCOMPARE(layerOf(ui.PaintBox3), pathOf(m_form->behaviour.TransitState));
    QCOMPARE(m_form->behaviour.runDepth(), 0);
}

void TestRun::zurueckWhileIdle()
{
    start();
    Ui::TForm1& ui = m_form->ui;
    ui.PaintBox2->MoveTo(0, 0);
    ui.PaintBox2->LineTo(100, 100);
    const Layer curve = layerOf(ui.PaintBox2);
    ui.Shape1->move(300, 300);
    ui.PaintBox3->Refresh();
    click(ui.Button6);
    click(ui.Button8);
    QCOMPARE(ui.Shape1->geometry(), QRect(13, 268, 40, 40));
    QCOMPARE(layerOf(ui.PaintBox3), pathOf(m_form->behaviour.TransitState));
    QCOMPARE(layerOf(ui.PaintBox2), curve); // the curve panel is not touched
    QVERIFY(ui.Button6->isVisible());
    QCOMPARE(m_form->behaviour.TransitState.Paused, false);
}

void TestRun::endeDuringARun()
{
    start();
    QSignalSpy end(m_form.get(), &TForm1::programEndRequested);
    int depthAtEnd = -1;
    connect(m_form.get(), &TForm1::programEndRequested, this,
            [&] { depthAtEnd = m_form->behaviour.runDepth(); });
    whenSteps(30, [&] {
        click(m_form->ui.Button2);
        QCOMPARE(end.count(), 0); // not while the run is on the stack
    });
    click(m_form->ui.Button3);
    QCOMPARE(m_form->behaviour.stepCount(), 31);
    QCOMPARE(m_form->behaviour.TransitState.PlanetX, 1000);
    QCOMPARE(end.count(), 1);
    QCOMPARE(depthAtEnd, 0);
    QVERIFY(!m_form->isVisible());
    QCOMPARE(m_questions, 1);
}

void TestRun::endeWhilePaused()
{
    start();
    QSignalSpy end(m_form.get(), &TForm1::programEndRequested);
    whenSteps(30, [&] {
        click(m_form->ui.Button6);
        later(20, [&] { click(m_form->ui.Button2); });
    });
    click(m_form->ui.Button3); // returns: the run left its wait
    QCOMPARE(m_form->behaviour.stepCount(), 31);
    QCOMPARE(m_form->behaviour.TransitState.Paused, false);
    QCOMPARE(end.count(), 1);
}

void TestRun::endeWhileIdle()
{
    start();
    QSignalSpy end(m_form.get(), &TForm1::programEndRequested);
    click(m_form->ui.Button2);
    QCOMPARE(end.count(), 1);
    QCOMPARE(m_form->behaviour.TransitState.PlanetX, 1000);
    QVERIFY(!m_form->isVisible());
    QCOMPARE(m_form->behaviour.stepCount(), 0);
    QCOMPARE(m_questions, 0); // nothing on the curve panel
}

void TestRun::closingTheWindowDuringARun_data()
{
    QTest::addColumn<bool>("paused");
    QTest::newRow("running") << false;
    QTest::newRow("paused") << true;
}

void TestRun::closingTheWindowDuringARun()
{
    QFETCH(bool, paused);
    start();
    QSignalSpy end(m_form.get(), &TForm1::programEndRequested);
    whenSteps(40, [&] {
        if (paused)
            click(m_form->ui.Button6);
        later(10, [&] { m_form->close(); }); // the window's close button
    });
    click(m_form->ui.Button3);
    QCOMPARE(m_form->behaviour.TransitState.Paused, false);
    QCOMPARE(m_form->behaviour.TransitState.PlanetX, 1000);
    QCOMPARE(m_form->behaviour.runDepth(), 0);
    QCOMPARE(end.count(), 1);
    QVERIFY(m_form->behaviour.stepCount() > 40 && m_form->behaviour.stepCount() < 1123);
}

void TestRun::secondStartDuringARun()
{
    start();
    const auto expected = uninterrupted();
    const int n = static_cast<int>(expected.size());
    int innerSteps = -1;
    QRect markerAfterInner;
    whenSteps(100, [&] {
        click(m_form->ui.Button3); // a complete run of its own
        innerSteps = m_form->behaviour.stepCount() - 100;
        markerAfterInner = m_form->ui.Shape1->geometry();
        QCOMPARE(m_form->behaviour.runDepth(), 1);
    });
    click(m_form->ui.Button3);
    QCOMPARE(innerSteps, n);
    QCOMPARE(m_form->behaviour.stepCount(),
             100 + n + 1); // the outer run ends with its interrupted step
    QCOMPARE(m_form->behaviour.runDepth(), 0);
    // The inner run ended with the marker on the start point, and so did the outer one.
    QCOMPARE(markerAfterInner, QRect(13, 268, 40, 40));
    QCOMPARE(m_form->ui.Shape1->geometry(), QRect(13, 268, 40, 40));
    // The panel holds the inner run's whole curve (the outer run's first 100 steps lie on it)
    // and one more segment: from the inner curve's end to the outer run's point of step 101.
    Layer panel = curveOf(expected);
    addLine(panel, {expected.back().curveX, expected.back().curveY},
            {expected[100].curveX, expected[100].curveY}, kBlackPen, QSize(440, 280));
    QCOMPARE(layerOf(m_form->ui.PaintBox2), panel);
}

// Thousands of STARTs queued while a run goes on (a held Space key on START): runs nest only
// to the cap, the program keeps running, and the deepest run's curve is drawn whole.
void TestRun::thousandsOfQueuedStartsStayOnTheStack()
{
    start();
    const auto expected = uninterrupted();
    int deepest = 0;
    const char* outermost = nullptr;
    std::ptrdiff_t bytesPerLevel = 0;
    m_form->behaviour.setStepObserver([&] {
        char here = 0;
        if (m_form->behaviour.runDepth() == 1 && !outermost)
            outermost = &here;
        if (m_form->behaviour.runDepth() > deepest) {
            deepest = m_form->behaviour.runDepth();
            if (outermost && deepest > 1)
                bytesPerLevel = (outermost - &here) / (deepest - 1);
        }
    });
    // A timer each, as key repeats arrive one by one: each press can come inside the run that
    // the press before it started.
    whenSteps(1, [&] {
        for (int i = 0; i < 5000; ++i)
            QTimer::singleShot(1, m_form.get(),
                               [this] { QTest::keyClick(m_form->ui.Button3, Qt::Key_Space); });
    });
    click(m_form->ui.Button3);
    QCOMPARE(deepest, controller::kMaxRunDepth);
    QCOMPARE(m_form->behaviour.runDepth(), 0);
    QVERIFY(contains(layerOf(m_form->ui.PaintBox2), curveOf(expected)));
    qInfo("stack per nested run: %td bytes", bytesPerLevel);
}

// The keyboard: the focus follows Pause and Weiter (Space on them never reaches the next
// control), returns to START after the information page, and P, S, + and − act wherever the
// focus is.
void TestRun::keysAndFocus()
{
    start();
    QCOMPARE(QApplication::focusWidget(), m_form->ui.Button3);
    m_form->ui.Button6->setFocus();
    QTest::keyClick(m_form->ui.Button6, Qt::Key_Space); // Pause while idle
    QVERIFY(m_form->ui.Button7->isVisible());
    QCOMPARE(QApplication::focusWidget(), m_form->ui.Button7);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space); // Weiter
    QCOMPARE(QApplication::focusWidget(), m_form->ui.Button6);
    QVERIFY(!m_form->ui.CheckBox1->isChecked());
    QCOMPARE(m_form->behaviour.starRebuilds(), 0);

    m_form->ui.Edit3->setFocus(); // a read-only field takes none of the keys
    QTest::keyClick(m_form->ui.Edit3, Qt::Key_P);
    QVERIFY(m_form->behaviour.TransitState.Paused);
    QTest::keyClick(m_form->ui.Edit3, Qt::Key_P);
    QVERIFY(!m_form->behaviour.TransitState.Paused);
    QTest::keyClick(m_form->ui.Edit3, Qt::Key_Minus); // the tests start at "sofort"
    QVERIFY(m_form->ui.RadioButton13->isChecked());
    QTest::keyClick(m_form->ui.Edit3, Qt::Key_Plus);
    QVERIFY(m_form->ui.RadioButton14->isChecked());

    // The fields of b and lambda take typed values and keep their keys: P is a letter there,
    // Escape leaves the field with its old text (and not full screen), Enter applies.
    m_form->ui.Edit2->setFocus();
    m_form->ui.Edit2->selectAll();
    QTest::keyClicks(m_form->ui.Edit2, QStringLiteral("p+"));
    QVERIFY(!m_form->behaviour.TransitState.Paused);
    QVERIFY(m_form->ui.RadioButton14->isChecked());
    QCOMPARE(m_form->ui.Edit2->text(), QStringLiteral("p+"));
    QTest::keyClick(m_form->ui.Edit2, Qt::Key_Escape);
    QCOMPARE(m_form->ui.Edit2->text(), QStringLiteral("30"));
    QCOMPARE(QApplication::focusWidget(), m_form->ui.Button3);
    m_form->ui.Edit2->setFocus();
    m_form->ui.Edit2->selectAll();
    QTest::keyClicks(m_form->ui.Edit2, QStringLiteral("45"));
    QTest::keyClick(m_form->ui.Edit2, Qt::Key_Return);
    const model::PathPoints typed =
        model::crossingPath(model::CalcImpactParameter(25, 280, 1168, -380), 45);
    QCOMPARE(m_form->behaviour.TransitState.StartX, typed.startX);
    QCOMPARE(m_form->behaviour.TransitState.EndY, typed.endY);
    QCOMPARE(m_form->ui.Edit2->text(), QStringLiteral("45") + QLocale().decimalPoint() + '0');

    // S steps a paused run by exactly one step.
    int stepsWhilePaused = -1;
    whenSteps(10, [&] {
        QTest::keyClick(m_form->ui.Button3, Qt::Key_P);
        later(5, [&] {
            const int before = m_form->behaviour.stepCount();
            QTest::keyClick(m_form->ui.Button3, Qt::Key_S);
            later(5, [&, before] {
                stepsWhilePaused = m_form->behaviour.stepCount() - before;
                QTest::keyClick(m_form->ui.Button3, Qt::Key_P);
            });
        });
    });
    click(m_form->ui.Button3);
    QCOMPARE(stepsWhilePaused, 1);
}

void TestRun::startWhilePaused()
{
    start();
    const int n = static_cast<int>(uninterrupted().size());
    whenSteps(50, [&] {
        click(m_form->ui.Button6);
        later(10, [&] {
            click(m_form->ui.Button3);
            QCOMPARE(m_form->behaviour.stepCount(), 50 + n);
        });
    });
    click(m_form->ui.Button3);
    QCOMPARE(m_form->behaviour.stepCount(),
             50 + n + 1); // the waiting run ended after the inner one
    QCOMPARE(m_form->behaviour.TransitState.Paused, false);
    QVERIFY(m_form->ui.Button6->isVisible());
}

void TestRun::erasingDuringARun_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("erasesPath");
    QTest::newRow("Loeschen") << "Button4" << true;
    QTest::newRow("X") << "Button1" << false;
}

void TestRun::erasingDuringARun()
{
    QFETCH(QString, button);
    QFETCH(bool, erasesPath);
    start();
    const auto expected = uninterrupted();
    auto* eraser = m_form->findChild<QPushButton*>(button);
    int erasedAt = -1;
    bool pathGone = false;
    whenSteps(200, [&] {
        erasedAt = m_form->behaviour.stepCount();
        click(eraser);
        pathGone = layerOf(m_form->ui.PaintBox3).empty();
    });
    click(m_form->ui.Button3);
    QCOMPARE(m_form->behaviour.stepCount(), static_cast<int>(expected.size()));
    QCOMPARE(pathGone, erasesPath);
    // The baseline and the curve so far are gone; the rest of the curve is drawn on the empty
    // panel from the erased last point on.
    const Layer curve = layerOf(m_form->ui.PaintBox2);
    const auto from = static_cast<std::size_t>(erasedAt);
    QVERIFY(contains(curve, curveOf(expected, false, from + 1)));
    QVERIFY(contains(curveOf(expected, false, from), curve));
}

void TestRun::planetSize_data()
{
    QTest::addColumn<int>("radius");
    QTest::addColumn<QString>("readOut");
    QTest::newRow("10") << 10 << "50 %";
    QTest::newRow("13") << 13 << "65 %";
    QTest::newRow("19") << 19 << "95 %";
    QTest::newRow("20") << 20 << "100 %";
}

void TestRun::planetSize()
{
    QFETCH(int, radius);
    QFETCH(QString, readOut);
    start();
    m_form->ui.ScrollBar2->setValue(10);
    m_form->ui.ScrollBar2->setValue(radius);
    QCOMPARE(m_form->behaviour.TransitState.PlanetRadius, radius);
    QCOMPARE(m_form->ui.Edit3->text(), readOut);
    // Centred on the start point (25, 280) of the view, which lies at (8, 8) in the window.
    QCOMPARE(m_form->ui.Shape1->geometry(),
             QRect(25 - radius + 8, 280 - radius + 8, 2 * radius, 2 * radius));
}

void TestRun::planetSizeDuringARun()
{
    start();
    const auto expected = uninterrupted();
    const int n = static_cast<int>(expected.size());
    QRect markerLater;
    whenSteps(300, [&] {
        m_form->ui.ScrollBar2->setValue(13);
        QCOMPARE(m_form->ui.Shape1->geometry(), QRect(20, 275, 26, 26)); // on the start point
        whenSteps(400, [&] { markerLater = m_form->ui.Shape1->geometry(); });
    });
    click(m_form->ui.Button3);
    QCOMPARE(m_form->behaviour.stepCount(), n); // the planet's way does not depend on its size
    // Back on the path at the new size: centred on the planet of step 400 or 401.
    QCOMPARE(markerLater.size(), QSize(26, 26));
    const auto markerOf = [](const model::StepRecord& r) {
        return QPoint(r.planetX - 13 + 8, r.planetY - 13 + 8);
    };
    QVERIFY(markerLater.topLeft() == markerOf(expected[399]) ||
            markerLater.topLeft() == markerOf(expected[400]));
    QCOMPARE(m_form->ui.Shape1->geometry(), QRect(20, 275, 26, 26));
    QCOMPARE(m_form->ui.Edit3->text(), QStringLiteral("65 %"));
}

QTEST_MAIN(TestRun)
#include "test_run.moc"
