// The ten example planets of the examples panel, chosen with the mouse in the real window.

#include "axes_layer.h"
#include "model/picture.h"
#include "window_support.h"

#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>

using namespace support;

class TestExamples : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase() { QGuiApplication::setQuitOnLastWindowClosed(false); }
    void init();
    void cleanup() { m_form.reset(); }

    void example_data();
    void example();
    void starRebuilds_data();
    void starRebuilds();
    void choosingAgain();
    void exampleDuringARun();
    void measuredData();
    void fullRun_data();
    void fullRun();
    void axesBeneathTheCurve();

  private:
    // Shows the window and closes the information page, as the user does first.
    void start();
    void click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
    QRadioButton* radio(const QString& name) { return m_form->findChild<QRadioButton*>(name); }
    QStringList shownMeasurements() const;
    // The view an example asks for: the limb-darkened star, rebuilt at 100 %.
    model::Picture limbViewAt100() const
    {
        return model::ShowStar(m_form->behaviour.limbStar(), 100);
    }

    std::unique_ptr<TForm1> m_form;
};

void TestExamples::init()
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    m_form = std::make_unique<TForm1>(controller::Tempo::Sofort);
}

void TestExamples::start() { QVERIFY(support::showWithInformationClosed(*m_form)); }

QStringList TestExamples::shownMeasurements() const
{
    QStringList names;
    for (int i = 4; i <= 13; ++i)
        if (auto* p = m_form->findChild<QWidget*>(QStringLiteral("Image%1").arg(i)); p->isVisible())
            names << p->objectName();
    return names;
}

// The catalogue as the panel shows it, top to bottom, each example under both kinds of
// decimal separator, which b and lambda both follow.
void TestExamples::example_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("prograde");
    QTest::addColumn<QPoint>("startPoint");
    QTest::addColumn<QPoint>("endPoint");
    QTest::addColumn<QString>("b");      // with a decimal comma
    QTest::addColumn<QString>("lambda"); // with a decimal comma
    QTest::addColumn<bool>("german");

    struct Row {
        const char* button;
        const char* caption;
        bool prograde;
        QPoint start;
        QPoint end;
        const char* b;
        const char* lambda;
    };
    const Row rows[] = {
        {"RadioButton8", "XO-4b", true, {59, 417}, {570, -132}, "0,2", "47"},
        {"RadioButton1", "HD 189733 b", true, {35, 125}, {785, 114}, "0,69", "0,87"},
        {"RadioButton2", "XO-3 b", true, {177, 497}, {776, 46}, "0,7", "37"},
        {"RadioButton4", "WASP 3 b", true, {28, 380}, {777, 337}, "0,53", "3,3"},
        {"RadioButton9", "HAT-P-3", true, {71, 467}, {771, 198}, "0,63", "21"},
        {"RadioButton6", "HAT-P-18 b", false, {488, 408}, {-14, -149}, "0,35", "132"},
        {"RadioButton10", "HAT-P-14 b", false, {404, 55}, {-337, 172}, "0,9", "189"},
        {"RadioButton5", "WASP 8 b", false, {268, 493}, {-140, -136}, "0,6", "123"},
        {"RadioButton7", "WASP 17 b", false, {480, 392}, {-251, 223}, "0,4", "167"},
        {"RadioButton3", "WASP 79 b", false, {208, 495}, {1, -226}, "0,57", "106"},
    };
    for (const Row& r : rows)
        for (const bool german : {true, false})
            QTest::addRow("%s, %s", r.caption, german ? "de" : "en")
                << r.button << r.caption << r.prograde << r.start << r.end << r.b << r.lambda
                << german;
}

void TestExamples::example()
{
    QFETCH(QString, button);
    QFETCH(QString, caption);
    QFETCH(bool, prograde);
    QFETCH(QPoint, startPoint);
    QFETCH(QPoint, endPoint);
    QFETCH(QString, b);
    QFETCH(QString, lambda);
    QFETCH(bool, german);
    if (!german)
        QLocale::setDefault(QLocale::c());
    start();
    Ui::TForm1& ui = m_form->ui;
    const model::TransitState& s = m_form->behaviour.TransitState;
    QRadioButton* choice = radio(button);
    QCOMPARE(choice->text(), caption);
    QCOMPARE(choice->y() < ui.Label11->y(), prograde); // under " prograd " or " retrograd "

    // Settings the examples reset, and a curve on the panel.
    ui.ScrollBar1->setValue(60);
    ui.ScrollBar2->setValue(13);
    ui.PaintBox2->MoveTo(0, 0);
    ui.PaintBox2->LineTo(100, 100);
    const double impactBefore = s.ImpactParameter;

    click(choice);
    QVERIFY(choice->isChecked());
    QCOMPARE(ui.ExampleGroup->checkedButton(), choice);
    QCOMPARE(QPoint(s.StartX, s.StartY), startPoint);
    QCOMPARE(QPoint(s.EndX, s.EndY), endPoint);
    QCOMPARE(ui.Edit1->text(), german ? b : QString(b).replace(',', '.'));
    QCOMPARE(ui.Edit2->text(), german ? lambda : QString(lambda).replace(',', '.'));
    QCOMPARE(ui.Shape1->geometry(),
             QRect(startPoint.x() - 20 + 8, startPoint.y() - 20 + 8, 40, 40));
    QVERIFY(ui.CheckBox1->isChecked());
    QCOMPARE(ui.ScrollBar1->value(), 100);
    QCOMPARE(ui.Edit4->text(), QStringLiteral("100 %"));
    QCOMPARE(ui.ScrollBar2->value(), 20);
    QCOMPARE(s.PlanetRadius, 20);
    QCOMPARE(ui.Edit3->text(), QStringLiteral("100 %"));
    QVERIFY(m_form->behaviour.view() == limbViewAt100());
    // Only the new path on the view, nothing on the curve panel.
    QCOMPARE(layerOf(ui.PaintBox3), pathOf(s));
    QVERIFY(layerOf(ui.PaintBox2).empty());
    // The fields show the catalogue; b is not computed.
    QCOMPARE(s.ImpactParameter, impactBefore);
}

void TestExamples::starRebuilds_data()
{
    QTest::addColumn<bool>("ticked");
    QTest::addColumn<int>("speed");
    QTest::addColumn<int>("radius");
    QTest::addColumn<int>("rebuilds");
    QTest::newRow("unticked, speed 60") << false << 60 << 20 << 2;
    QTest::newRow("unticked, speed 100") << false << 100 << 20 << 1;
    QTest::newRow("ticked, speed 60") << true << 60 << 20 << 1;
    QTest::newRow("ticked, speed 100") << true << 100 << 20 << 0;
    QTest::newRow("ticked, speed 100, radius 13") << true << 100 << 13 << 0;
}

void TestExamples::starRebuilds()
{
    QFETCH(bool, ticked);
    QFETCH(int, speed);
    QFETCH(int, radius);
    QFETCH(int, rebuilds);
    start();
    Ui::TForm1& ui = m_form->ui;
    ui.CheckBox1->setChecked(ticked);
    ui.ScrollBar1->setValue(speed);
    ui.ScrollBar2->setValue(radius);
    const int before = m_form->behaviour.starRebuilds();
    click(ui.RadioButton10); // "HAT-P-14 b"
    QCOMPARE(m_form->behaviour.starRebuilds() - before, rebuilds);
    QVERIFY(m_form->behaviour.view() == limbViewAt100());
    QCOMPARE(m_form->behaviour.TransitState.PlanetRadius, 20);
    // The lines that the rebuilds drew for the old path are gone.
    QCOMPARE(layerOf(ui.PaintBox3), pathOf(m_form->behaviour.TransitState));
    QCOMPARE(ui.Shape1->geometry(), QRect(404 - 20 + 8, 55 - 20 + 8, 40, 40));
}

void TestExamples::choosingAgain()
{
    start();
    Ui::TForm1& ui = m_form->ui;
    const model::TransitState& s = m_form->behaviour.TransitState;
    click(ui.RadioButton1);
    QCOMPARE(QPoint(s.StartX, s.StartY), QPoint(35, 125));

    // The selected example again: its handler does not run, the changed settings stay.
    ui.ScrollBar1->setValue(50);
    ui.PaintBox2->MoveTo(0, 0);
    ui.PaintBox2->LineTo(100, 100);
    const int rebuilds = m_form->behaviour.starRebuilds();
    click(ui.RadioButton1);
    QCOMPARE(ui.ScrollBar1->value(), 50);
    QCOMPARE(m_form->behaviour.starRebuilds(), rebuilds);
    QVERIFY(!layerOf(ui.PaintBox2).empty());

    // Another example and back, or a path drawn with the mouse and back: loaded again.
    click(ui.RadioButton3);
    QCOMPARE(QPoint(s.StartX, s.StartY), QPoint(208, 495));
    click(ui.RadioButton1);
    QCOMPARE(QPoint(s.StartX, s.StartY), QPoint(35, 125));
    QCOMPARE(ui.ScrollBar1->value(), 100);

    QWindow* window = m_form->windowHandle();
    const QPoint view = ui.PaintBox3->mapTo(m_form.get(), QPoint(0, 0));
    QTest::mousePress(window, Qt::LeftButton, {}, view + QPoint(300, 300));
    QTest::mouseMove(window, view + QPoint(400, 350));
    QTest::mouseRelease(window, Qt::LeftButton, {}, view + QPoint(400, 350));
    QCOMPARE(ui.ExampleGroup->checkedButton(), nullptr);
    QCOMPARE(QPoint(s.EndX, s.EndY), QPoint(400, 350));
    click(ui.RadioButton1);
    QCOMPARE(QPoint(s.StartX, s.StartY), QPoint(35, 125));
    QCOMPARE(QPoint(s.EndX, s.EndY), QPoint(785, 114));
    QCOMPARE(ui.Edit1->text(), QStringLiteral("0,69"));
    QCOMPARE(ui.Edit2->text(), QStringLiteral("0,87"));
}

void TestExamples::exampleDuringARun()
{
    start();
    const model::TransitState& s = m_form->behaviour.TransitState;
    Ui::TForm1& ui = m_form->ui;
    bool curveCleared = false;
    auto* timer = new QTimer(m_form.get());
    timer->setInterval(0);
    connect(timer, &QTimer::timeout, timer, [&, timer] {
        if (m_form->behaviour.stepCount() < 200)
            return;
        timer->stop();
        click(ui.RadioButton3); // "WASP 79 b"
        curveCleared = layerOf(ui.PaintBox2).empty();
    });
    timer->start();
    click(ui.Button3); // returns when the run has ended
    QVERIFY(curveCleared);
    QCOMPARE(m_form->behaviour.runDepth(), 0);
    // The run went on along the new path and left the view through its top edge.
    double t = 0.0;
    for (int i = 1; i < m_form->behaviour.stepCount(); ++i)
        t += model::kStepT;
    const model::PlanetCentre last = model::planetCentre(t, 208, 495, 1, -226);
    QCOMPARE(QPoint(s.PlanetX, s.PlanetY), QPoint(last.x, last.y));
    QVERIFY(s.PlanetY < 0);
    QVERIFY(model::outsideView(s.PlanetX, s.PlanetY));
    // The planet's place depends only on t and the path: as many steps as a run of the new path.
    QCOMPARE(m_form->behaviour.stepCount(),
             static_cast<int>(model::runUninterrupted(s, m_form->behaviour.view()).size()));
    // The panel holds the rest of the curve but no baseline.
    const Layer curve = layerOf(ui.PaintBox2);
    QVERIFY(!curve.empty());
    for (const auto& [pixel, colour] : curve)
        QCOMPARE(colour, kBlackPen);
    QCOMPARE(ui.Shape1->geometry(), QRect(208 - 20 + 8, 495 - 20 + 8, 40, 40));
    QCOMPARE(layerOf(ui.PaintBox3), pathOf(s));
}

void TestExamples::measuredData()
{
    start();
    Ui::TForm1& ui = m_form->ui;
    click(ui.RadioButton7); // "WASP 17 b"
    click(ui.Button10);
    QCOMPARE(shownMeasurements(), QStringList{"Image10"});
    click(ui.RadioButton3); // "WASP 79 b": hidden until asked for again
    QCOMPARE(shownMeasurements(), QStringList());
    click(ui.Button10);
    click(ui.Button10);
    QCOMPARE(shownMeasurements(), QStringList{"Image11"});

    // A press on the star view hides it, and leaves no example to show.
    const QPoint view = ui.PaintBox3->mapTo(m_form.get(), QPoint(0, 0));
    QTest::mouseClick(m_form->windowHandle(), Qt::LeftButton, {}, view + QPoint(300, 100));
    QCOMPARE(shownMeasurements(), QStringList());
    click(ui.Button10);
    QCOMPARE(shownMeasurements(), QStringList());
}

void TestExamples::fullRun_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("exit"); // the edge of the view the planet leaves through
    QTest::newRow("XO-4b") << "RadioButton8"
                           << "top";
    QTest::newRow("HD 189733 b") << "RadioButton1"
                                 << "right";
    QTest::newRow("XO-3 b") << "RadioButton2"
                            << "right";
    QTest::newRow("WASP 3 b") << "RadioButton4"
                              << "right";
    QTest::newRow("HAT-P-3") << "RadioButton9"
                             << "right";
    QTest::newRow("HAT-P-18 b") << "RadioButton6"
                                << "top";
    QTest::newRow("HAT-P-14 b") << "RadioButton10"
                                << "left";
    QTest::newRow("WASP 8 b") << "RadioButton5"
                              << "left";
    QTest::newRow("WASP 17 b") << "RadioButton7"
                               << "left";
    QTest::newRow("WASP 79 b") << "RadioButton3"
                               << "top";
}

void TestExamples::fullRun()
{
    QFETCH(QString, button);
    QFETCH(QString, exit);
    start();
    click(radio(button));
    QVERIFY(m_form->behaviour.view() == limbViewAt100());
    const auto expected =
        model::runUninterrupted(m_form->behaviour.TransitState, m_form->behaviour.view());
    QVERIFY(expected.size() > 500);

    click(m_form->ui.Button3); // returns when the run has ended
    const model::TransitState& s = m_form->behaviour.TransitState;
    QCOMPARE(m_form->behaviour.stepCount(), static_cast<int>(expected.size()));
    QCOMPARE(QPoint(s.PlanetX, s.PlanetY),
             QPoint(expected.back().planetX, expected.back().planetY));
    const QString edge = s.PlanetY < 0 ? "top" : s.PlanetX < 0 ? "left" : "right";
    QCOMPARE(edge, exit);
    QCOMPARE(layerOf(m_form->ui.PaintBox2), curveOf(expected));
    QCOMPARE(layerOf(m_form->ui.PaintBox3), pathOf(s));
}

// Achsen lays the axes and the published curve beneath the curve panel's lines: the lines' pixels
// are the run's with the axes on as off, the panel shows the axes where no line lies, the saved
// curve picture carries them, and the key A takes them away again.
void TestExamples::axesBeneathTheCurve()
{
    start();
    click(radio("RadioButton2")); // XO-3 b, with its measured points
    click(m_form->ui.Button3);
    const QImage lines = m_form->ui.PaintBox2->layer();
    const QImage plainPicture = m_form->curvePicture();
    click(m_form->ui.Button1);
    click(m_form->ui.CheckBox2);
    QVERIFY(m_form->ui.CheckBox2->isChecked());
    auto* axes = m_form->ui.Panel2->findChild<AxesLayer*>(QStringLiteral("AxesLayer"));
    QVERIFY(axes && axes->isVisible());
    QCOMPARE(axes->geometry(), m_form->ui.PaintBox2->geometry());
    const QObjectList stack = m_form->ui.Panel2->children();
    QVERIFY(stack.indexOf(axes) < stack.indexOf(m_form->ui.PaintBox2));
    click(m_form->ui.Button3);
    QCOMPARE(m_form->ui.PaintBox2->layer(), lines);

    // Where the axes have a pixel and the lines none, the panel shows the axes' pixel.
    const QImage shown = m_form->ui.Panel2->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage layer = axes->pixels().convertToFormat(QImage::Format_ARGB32);
    int seen = 0;
    for (int y = 0; y < layer.height(); ++y)
        for (int x = 0; x < layer.width(); ++x)
            if (qAlpha(layer.pixel(x, y)) == 255 && qAlpha(lines.pixel(x, y)) == 0) {
                QCOMPARE(QColor(shown.pixel(x, y)), QColor(layer.pixel(x, y)));
                ++seen;
            }
    QVERIFY2(seen > 100, qPrintable(QString::number(seen)));
    QVERIFY(m_form->curvePicture() != plainPicture);

    QTest::keyClick(m_form->ui.Button3, Qt::Key_A);
    QVERIFY(!m_form->ui.CheckBox2->isChecked());
    QVERIFY(axes->pixels().isNull());
    QCOMPARE(m_form->curvePicture(), plainPicture);
}

QTEST_MAIN(TestExamples)
#include "test_examples.moc"
