// Drawing a path with the mouse on the star view. The mouse events go to the window as the
// platform delivers them, so the marker on top and the view's hold on the mouse during a drag
// take part as they do for the user.

#include "window_support.h"

#include <QTimer>
#include <QtTest>
#include <cmath>
#include <functional>
#include <memory>

using namespace support;

using PointList = QList<QPoint>;

namespace
{

const QString kBlank = QStringLiteral("       "); // seven blanks

} // namespace

class TestPath : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase() { QGuiApplication::setQuitOnLastWindowClosed(false); }
    void init();
    void cleanup() { m_form.reset(); }

    void drag_data();
    void drag();
    void pressClearsWhatBelongedToThePreviousPath();
    void pathsWithoutMovement_data();
    void pathsWithoutMovement();
    void pressOnTheMarkerStartsNothing();
    void movesWithoutAPressChangeNothing();
    void dragDuringARun();

  private:
    // Shows the window and closes the information page, as the user does first.
    void start();
    QPoint windowPoint(QPoint view) const
    {
        return m_form->ui.PaintBox3->mapTo(m_form.get(), view);
    }
    void press(QPoint view, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mousePress(m_form->windowHandle(), button, {}, windowPoint(view));
    }
    void move(QPoint view) { QTest::mouseMove(m_form->windowHandle(), windowPoint(view)); }
    void release(QPoint view, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseRelease(m_form->windowHandle(), button, {}, windowPoint(view));
    }
    // Runs `action` once from inside the run's message processing, once `steps` steps are done.
    void whenSteps(int steps, std::function<void()> action);

    std::unique_ptr<TForm1> m_form;
};

void TestPath::init()
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    m_form = std::make_unique<TForm1>(controller::Tempo::Sofort);
}

void TestPath::start() { QVERIFY(support::showWithInformationClosed(*m_form)); }

void TestPath::whenSteps(int steps, std::function<void()> action)
{
    support::whenSteps(*m_form, steps, std::move(action));
}

void TestPath::drag_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<bool>("german");
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<PointList>("moves");
    QTest::addColumn<QPoint>("to"); // the release
    QTest::addColumn<QString>("b");
    QTest::addColumn<QString>("lambda");
    QTest::addColumn<QPoint>("end");

    // A release in the start point's column ends one pixel to the right of and below it.
    const PointList up{{100, 250}, {100, 200}};
    QTest::newRow("straight up") << Qt::LeftButton << true << QPoint(100, 300) << up
                                 << QPoint(100, 200) << "0,80"
                                 << "90,0" << QPoint(101, 201);
    QTest::newRow("straight up, right button")
        << Qt::RightButton << true << QPoint(100, 300) << up << QPoint(100, 200) << "0,80"
        << "90,0" << QPoint(101, 201);
    QTest::newRow("straight up, middle button")
        << Qt::MiddleButton << true << QPoint(100, 300) << up << QPoint(100, 200) << "0,80"
        << "90,0" << QPoint(101, 201);
    QTest::newRow("straight up, English")
        << Qt::LeftButton << false << QPoint(100, 300) << up << QPoint(100, 200) << "0.80"
        << "90.0" << QPoint(101, 201);
    QTest::newRow("right along y = 135")
        << Qt::LeftButton << true << QPoint(60, 135) << PointList{{200, 135}, {460, 135}}
        << QPoint(460, 135) << "0,63"
        << "0,0" << QPoint(460, 135);
    QTest::newRow("just below rightwards") << Qt::LeftButton << true << QPoint(10, 100)
                                           << PointList{{510, 101}} << QPoint(510, 101) << "0,80"
                                           << "359,9" << QPoint(510, 101);
    QTest::newRow("left through the centre") << Qt::LeftButton << true << QPoint(460, 260)
                                             << PointList{{60, 260}} << QPoint(60, 260) << "0,00"
                                             << "180,0" << QPoint(60, 260);
    // The view keeps the mouse while the button is held.
    QTest::newRow("out of the view, upper left")
        << Qt::LeftButton << true << QPoint(100, 300) << PointList{{50, 250}, {-40, -90}}
        << QPoint(-40, -90) << "0,82"
        << "109,7" << QPoint(-40, -90);
    QTest::newRow("out of the view, lower right")
        << Qt::LeftButton << true << QPoint(300, 400) << PointList{{450, 480}, {600, 560}}
        << QPoint(600, 560) << "0,52"
        << "331,9" << QPoint(600, 560);
    QTest::newRow("out of the view, right button")
        << Qt::RightButton << true << QPoint(300, 400) << PointList{{450, 480}, {600, 560}}
        << QPoint(600, 560) << "0,52"
        << "331,9" << QPoint(600, 560);
}

void TestPath::drag()
{
    QFETCH(Qt::MouseButton, button);
    QFETCH(bool, german);
    QFETCH(QPoint, from);
    QFETCH(PointList, moves);
    QFETCH(QPoint, to);
    QFETCH(QString, b);
    QFETCH(QString, lambda);
    QFETCH(QPoint, end);
    if (!german)
        QLocale::setDefault(QLocale::c());
    start();
    const model::TransitState& s = m_form->behaviour.TransitState;
    Ui::TForm1& ui = m_form->ui;

    press(from, button);
    QVERIFY(s.Dragging);
    QCOMPARE(QPoint(s.StartX, s.StartY), from);
    QCOMPARE(ui.Shape1->geometry(), QRect(from.x() - 20 + 8, from.y() - 20 + 8, 40, 40));
    for (const QPoint& p : moves) {
        move(p);
        // Exactly one line, from the start point to the pointer.
        QCOMPARE(layerOf(ui.PaintBox3), viewLine(from, p));
        QCOMPARE(QPoint(s.EndX, s.EndY), p);
        QVERIFY(ui.Edit1->text() != kBlank);
    }
    QCOMPARE(ui.Edit1->text(), b);
    QCOMPARE(ui.Edit2->text(), lambda);

    release(to, button);
    QVERIFY(!s.Dragging);
    QCOMPARE(QPoint(s.EndX, s.EndY), end);
    QCOMPARE(ui.Edit1->text(), b);
    QCOMPARE(ui.Edit2->text(), lambda);
    // The release draws the path over the last move's line, without erasing it first.
    Layer expected = viewLine(from, moves.back());
    expected.merge(viewLine(from, end));
    QCOMPARE(layerOf(ui.PaintBox3), expected);
    QCOMPARE(ui.Shape1->geometry(), QRect(from.x() - 20 + 8, from.y() - 20 + 8, 40, 40));
}

void TestPath::pressClearsWhatBelongedToThePreviousPath()
{
    start();
    Ui::TForm1& ui = m_form->ui;
    const model::TransitState& s = m_form->behaviour.TransitState;
    QTest::mouseClick(ui.RadioButton7, Qt::LeftButton); // "WASP 17 b"
    QTest::mouseClick(ui.Button10, Qt::LeftButton);     // "Messwerte"
    QVERIFY(ui.Image10->isVisible());
    const int endY = s.EndY;

    press({300, 100});
    QVERIFY(ui.Image10->isHidden());
    QCOMPARE(ui.ExampleGroup->checkedButton(), nullptr);
    QCOMPARE(ui.Edit1->text(), kBlank);
    QCOMPARE(ui.Edit2->text(), kBlank);
    QVERIFY(layerOf(ui.PaintBox3).empty()); // the old path line is gone
    QCOMPARE(QPoint(s.StartX, s.StartY), QPoint(300, 100));
    QCOMPARE(QPoint(s.EndX, s.EndY), QPoint(500, endY));
    QCOMPARE(ui.Shape1->geometry(), QRect(288, 88, 40, 40));
    release({300, 100});
    QTest::mouseClick(ui.Button10, Qt::LeftButton);
    for (int i = 4; i <= 13; ++i)
        QVERIFY(m_form->findChild<QWidget*>(QStringLiteral("Image%1").arg(i))->isHidden());
}

// Clicks and drags that come back to their start. A path whose two points are one never gets a
// b or a lambda, and START does not run it.
void TestPath::pathsWithoutMovement_data()
{
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<PointList>("moves");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<QPoint>("end");
    QTest::addColumn<bool>("direct");

    // The press put 500 into EndX: the end point is shifted off the start.
    QTest::newRow("click at x = 500")
        << QPoint(500, 300) << PointList{} << QPoint(500, 300) << QPoint(501, 301) << false;
    QTest::newRow("click elsewhere")
        << QPoint(200, 300) << PointList{} << QPoint(200, 300) << QPoint(200, 300) << false;
    QTest::newRow("pointer back on the start")
        << QPoint(200, 300) << PointList{{250, 250}, {200, 300}} << QPoint(200, 300)
        << QPoint(201, 301) << false;
    // The platform puts a move in front of a release away from the last move; the handlers are
    // called directly to see a release without one.
    QTest::newRow("released on the start after a move off its column")
        << QPoint(200, 300) << PointList{{250, 250}} << QPoint(200, 300) << QPoint(200, 300)
        << true;
    QTest::newRow("shifted release onto the start") << QPoint(200, 300) << PointList{{200, 250}}
                                                    << QPoint(199, 299) << QPoint(200, 300) << true;
}

void TestPath::pathsWithoutMovement()
{
    QFETCH(QPoint, from);
    QFETCH(PointList, moves);
    QFETCH(QPoint, to);
    QFETCH(QPoint, end);
    QFETCH(bool, direct);
    start();
    const model::TransitState& s = m_form->behaviour.TransitState;
    Ui::TForm1& ui = m_form->ui;

    if (direct)
        m_form->behaviour.pathMouseDown(from.x(), from.y());
    else
        press(from);
    for (const QPoint& p : moves) {
        if (direct)
            m_form->behaviour.pathMouseMove(p.x(), p.y());
        else
            move(p);
        const bool onStart = p == from;
        QCOMPARE(ui.Edit1->text() == kBlank, onStart);
        QCOMPARE(ui.Edit2->text() == kBlank, onStart);
        if (onStart)
            QVERIFY(layerOf(ui.PaintBox3).empty());
    }
    if (direct)
        m_form->behaviour.pathMouseUp(to.x(), to.y());
    else
        release(to);
    QCOMPARE(QPoint(s.EndX, s.EndY), end);
    // Either no move came, or the last one stood on the start, or the path lost its length at
    // the release: no b and no lambda belong to what is left.
    QCOMPARE(ui.Edit1->text(), kBlank);
    QCOMPARE(ui.Edit2->text(), kBlank);
    QVERIFY(std::isfinite(s.ImpactParameter));
    QVERIFY(std::isfinite(s.SpinOrbitAngle));

    const bool zeroLength = end == from;
    const auto expected = model::runUninterrupted(s, m_form->behaviour.view());
    QCOMPARE(expected.empty(), zeroLength);
    QTest::mouseClick(ui.Button3, Qt::LeftButton); // START
    QCOMPARE(m_form->behaviour.stepCount(), static_cast<int>(expected.size()));
    QCOMPARE(layerOf(ui.PaintBox2).empty(), zeroLength); // not even a baseline
    QCOMPARE(ui.Shape1->geometry(), QRect(from.x() - 20 + 8, from.y() - 20 + 8, 40, 40));
}

void TestPath::pressOnTheMarkerStartsNothing()
{
    start();
    Ui::TForm1& ui = m_form->ui;
    QTest::mouseClick(ui.RadioButton1, Qt::LeftButton); // "HD 189733 b", start (35, 125)
    QTest::mouseClick(ui.Button10, Qt::LeftButton);
    const model::TransitState before = m_form->behaviour.TransitState;
    const Layer path = layerOf(ui.PaintBox3);
    QCOMPARE(path, pathOf(before));

    // In the square's corner, outside the disc it shows; then a drag across the view.
    press({35 + 18, 125 - 18});
    move({300, 300});
    release({300, 300});
    const model::TransitState& s = m_form->behaviour.TransitState;
    QCOMPARE(QPoint(s.StartX, s.StartY), QPoint(before.StartX, before.StartY));
    QCOMPARE(QPoint(s.EndX, s.EndY), QPoint(before.EndX, before.EndY));
    QVERIFY(!s.Dragging);
    QCOMPARE(layerOf(ui.PaintBox3), path);
    QCOMPARE(ui.Edit1->text(), QStringLiteral("0,69"));
    QCOMPARE(ui.Edit2->text(), QStringLiteral("0,87"));
    QCOMPARE(ui.ExampleGroup->checkedButton(), ui.RadioButton1);
    QVERIFY(ui.Image5->isVisible());
}

void TestPath::movesWithoutAPressChangeNothing()
{
    start();
    Ui::TForm1& ui = m_form->ui;
    const auto check = [&](const model::TransitState& before, const Layer& path) {
        for (const QPoint p : {QPoint(300, 300), QPoint(25, 280), QPoint(10, 500)}) {
            move(p);
            const model::TransitState& s = m_form->behaviour.TransitState;
            QCOMPARE(QPoint(s.EndX, s.EndY), QPoint(before.EndX, before.EndY));
            QCOMPARE(s.ImpactParameter, before.ImpactParameter);
            QCOMPARE(layerOf(ui.PaintBox3), path);
        }
    };
    check(m_form->behaviour.TransitState, layerOf(ui.PaintBox3));
    QCOMPARE(ui.Edit1->text(), QStringLiteral("0,50"));
    QCOMPARE(ui.Edit2->text(), QStringLiteral("30"));

    // After a drag has ended, too.
    press({100, 300});
    move({200, 200});
    release({200, 200});
    check(m_form->behaviour.TransitState, layerOf(ui.PaintBox3));
    QCOMPARE(ui.Edit2->text(), QStringLiteral("45,0"));
}

void TestPath::dragDuringARun()
{
    start();
    const model::TransitState& s = m_form->behaviour.TransitState;
    int dragAt = -1;
    whenSteps(100, [&] {
        dragAt = m_form->behaviour.stepCount();
        press({100, 100});
        move({300, 150});
        move({400, 100}); // rightwards: b 0,80, lambda 0,0
        release({400, 100});
    });
    QTest::mouseClick(m_form->ui.Button3, Qt::LeftButton); // returns when the run has ended
    QCOMPARE(dragAt, 100);
    QCOMPARE(m_form->ui.Edit2->text(), QStringLiteral("0,0"));
    QCOMPARE(QPoint(s.EndX, s.EndY), QPoint(400, 100));
    // The run went on along the new path and ended when the planet left the view on the right,
    // at the distance of its own t from the new start point.
    double t = 0.0;
    for (int i = 1; i < m_form->behaviour.stepCount(); ++i)
        t += model::kStepT;
    const model::PlanetCentre last = model::planetCentre(t, 100, 100, 400, 100);
    QCOMPARE(QPoint(s.PlanetX, s.PlanetY), QPoint(last.x, last.y));
    QCOMPARE(s.PlanetX, 521);
    QCOMPARE(s.PlanetY, 100);
    // The planet's place depends only on t and the path, so the run took as many steps as one
    // along the new path alone.
    QCOMPARE(m_form->behaviour.stepCount(),
             static_cast<int>(model::runUninterrupted(s, m_form->behaviour.view()).size()));
    QCOMPARE(m_form->ui.Shape1->geometry(), QRect(88, 88, 40, 40));
    QCOMPARE(layerOf(m_form->ui.PaintBox3), pathOf(s));
}

QTEST_MAIN(TestPath)
#include "test_path.moc"
