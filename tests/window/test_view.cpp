// The star view, the lines on the paint boxes, and the panel handlers, on the real window.

#include "Unit1.h"
#include "cursor_view.h"
#include "model/lineraster.h"
#include "model/picture.h"

#include <QMenu>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>
#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

namespace
{

using Pixel = std::pair<int, int>;

std::vector<Pixel> raster(int x0, int y0, int x1, int y1)
{
    std::vector<Pixel> pixels;
    rasterLine(x0, y0, x1, y1, [&](int x, int y) { pixels.emplace_back(x, y); });
    return pixels;
}

// The pixels of a paint box's layer that hold something drawn.
std::set<Pixel> drawnPixels(const PaintBoxWidget* box)
{
    const QImage layer = box->layer();
    std::set<Pixel> pixels;
    for (int y = 0; y < layer.height(); ++y)
        for (int x = 0; x < layer.width(); ++x)
            if (qAlpha(layer.pixel(x, y)) != 0)
                pixels.emplace(x, y);
    return pixels;
}

// The path line as the star view must show it: the line's pixels inside the 520 x 520 view.
std::set<Pixel> pathPixels(const model::TransitState& s)
{
    std::set<Pixel> pixels;
    for (const auto& [x, y] : raster(s.StartX, s.StartY, s.EndX, s.EndY))
        if (x >= 0 && y >= 0 && x < 520 && y < 520)
            pixels.emplace(x, y);
    return pixels;
}

QColor rgbOf(const model::Picture& picture, int x, int y)
{
    const model::Rgb c = picture.pixel(x, y);
    return QColor(c.r, c.g, c.b);
}

// What the window shows, composed as on the screen.
QImage shown(TForm1& form) { return form.ui.ClientArea->grab().toImage(); }

QColor at(const QImage& image, int x, int y) { return QColor(image.pixel(x, y)); }

} // namespace

class TestView : public QObject
{
    Q_OBJECT

  private slots:
    void init();
    void cleanup() { m_form.reset(); }

    void lineLeavesItsEndPointOut_data();
    void lineLeavesItsEndPointOut();
    void lineKeepsThePenPositionAndClips();
    void defaultPathOnTheView();
    void afterClosingTheInformationPage();
    void markerTakesPressesInsideItsSquare();
    void rebuildShiftsAndScalesTheStar();
    void rebuildAtZeroSpeedIsWhite();
    void rebuildIsRepeatable();
    void rebuildLeavesOnlyThePathLine();
    void drawnLinesSurviveTheInformationPage();
    void tipThenSources();
    void informationOverTipAndSources();
    void measuredData();
    void examplesFormOneGroup();
    void longPressOpensTheCurveMenu_data();
    void longPressOpensTheCurveMenu();
    void curveCursorShowsTheGhostAndTheReadout();

  private:
    void start(); // shows the window; FormActivate has run
    void closeInformation() { QTest::mouseClick(m_form->ui.Button9, Qt::LeftButton); }

    std::unique_ptr<TForm1> m_form;
};

void TestView::init()
{
    QLocale::setDefault(QLocale::c());
    m_form = std::make_unique<TForm1>(controller::Tempo::Sofort);
}

void TestView::start()
{
    m_form->resize(1200, 800);
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
}

void TestView::lineLeavesItsEndPointOut_data()
{
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<int>("pixels");
    QTest::newRow("right") << QPoint(10, 10) << QPoint(20, 10) << 10;
    QTest::newRow("left") << QPoint(20, 10) << QPoint(10, 10) << 10;
    QTest::newRow("down") << QPoint(10, 10) << QPoint(10, 15) << 5;
    QTest::newRow("up") << QPoint(10, 15) << QPoint(10, 10) << 5;
    QTest::newRow("diagonal") << QPoint(0, 0) << QPoint(7, 7) << 7;
    QTest::newRow("steep") << QPoint(5, 0) << QPoint(8, 12) << 12;
    QTest::newRow("shallow back") << QPoint(30, 9) << QPoint(0, 0) << 30;
    QTest::newRow("to itself") << QPoint(4, 4) << QPoint(4, 4) << 0;
}

void TestView::lineLeavesItsEndPointOut()
{
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(int, pixels);
    const auto line = raster(from.x(), from.y(), to.x(), to.y());
    QCOMPARE(static_cast<int>(line.size()), pixels);
    if (pixels == 0)
        return;
    QCOMPARE(line.front(), Pixel(from.x(), from.y()));
    // One pixel per step along the longer axis, connected, the end point itself left out, and
    // on the other axis never more than half a pixel from the ideal line.
    const double dx = to.x() - from.x();
    const double dy = to.y() - from.y();
    const bool xMajor = std::abs(dx) >= std::abs(dy);
    for (std::size_t i = 0; i < line.size(); ++i) {
        const auto [x, y] = line[i];
        QVERIFY(Pixel(x, y) != Pixel(to.x(), to.y()));
        if (i > 0) {
            QVERIFY(std::abs(x - line[i - 1].first) <= 1);
            QVERIFY(std::abs(y - line[i - 1].second) <= 1);
        }
        if (xMajor)
            QVERIFY(std::abs(y - (from.y() + dy * (x - from.x()) / dx)) <= 0.5);
        else
            QVERIFY(std::abs(x - (from.x() + dx * (y - from.y()) / dy)) <= 0.5);
    }
}

void TestView::lineKeepsThePenPositionAndClips()
{
    PaintBoxWidget* box = m_form->ui.PaintBox2; // 440 x 280
    box->MoveTo(-5, 3);
    box->LineTo(4, 3); // starts outside the box: only x = 0 .. 3 lands on it
    box->LineTo(4, 6); // goes on from (4, 3)
    QCOMPARE(box->penPos(), QPoint(4, 6));
    const std::set<Pixel> expected{{0, 3}, {1, 3}, {2, 3}, {3, 3}, {4, 3}, {4, 4}, {4, 5}};
    QCOMPARE(drawnPixels(box), expected);
    QCOMPARE(box->layer().pixelColor(4, 4), QColor(Qt::black));

    box->setPenColor(QColor(0xC0, 0xC0, 0xC0));
    box->MoveTo(400, 279);
    box->LineTo(2000, 279);
    QCOMPARE(box->layer().pixelColor(439, 279), QColor(0xC0, 0xC0, 0xC0));
    QCOMPARE(static_cast<int>(drawnPixels(box).size()), 7 + 40);

    box->Refresh();
    QVERIFY(drawnPixels(box).empty());
}

void TestView::defaultPathOnTheView()
{
    start();
    closeInformation();
    const std::set<Pixel> drawn = drawnPixels(m_form->ui.PaintBox3);
    QCOMPARE(drawn, pathPixels(m_form->behaviour.TransitState));
    // From the marker's centre, rising to the right at 30 degrees, one pixel in every column
    // until the line leaves the view through its top edge near x = 510.
    std::map<int, int> rowOf;
    for (const auto& [x, y] : drawn) {
        QVERIFY(!rowOf.count(x));
        rowOf[x] = y;
    }
    QCOMPARE(rowOf.begin()->first, 25);
    QCOMPARE(rowOf.begin()->second, 280);
    QCOMPARE(rowOf.rbegin()->second, 0);
    QVERIFY(std::abs(rowOf.rbegin()->first - 510) <= 1);
    QCOMPARE(static_cast<int>(rowOf.size()), rowOf.rbegin()->first - 25 + 1);
    for (const auto& [x, y] : rowOf)
        QVERIFY(std::abs(y - (280 - 660.0 * (x - 25) / 1143.0)) <= 0.5);
}

void TestView::afterClosingTheInformationPage()
{
    start();
    closeInformation();
    QVERIFY(m_form->ui.Panel3->isHidden());
    const QImage screen = shown(*m_form);
    const model::Picture& star = m_form->behaviour.plainStar();
    // The marker: its square at (13, 268), 40 x 40; the path line starts visibly at its centre
    // on the path start and runs over it; the rest of the marker keeps its own colour.
    QCOMPARE(m_form->ui.Shape1->geometry(), QRect(13, 268, 40, 40));
    QCOMPARE(at(screen, 33, 288), QColor(Qt::black));
    QCOMPARE(at(screen, 33, 292), QColor(0x46, 0x46, 0x46));
    for (const auto& [x, y] : pathPixels(m_form->behaviour.TransitState))
        if (x < 45)
            QCOMPARE(at(screen, x + 8, y + 8), QColor(Qt::black));
    QCOMPARE(at(screen, 13 + 20, 268), QColor(Qt::black)); // the outline at the top
    QCOMPARE(at(screen, 14, 269), rgbOf(star, 6, 261));    // the square's corner shows the star
    // The black path line outside the marker.
    for (const auto& [x, y] : pathPixels(m_form->behaviour.TransitState))
        if (x > 45)
            QCOMPARE(at(screen, x + 8, y + 8), QColor(Qt::black));
    // The star as it is, at (0, 0) of the view: white outside the disc, red and blue halves.
    QCOMPARE(at(screen, 8, 8), QColor(Qt::white));
    QCOMPARE(at(screen, 360 + 8, 260 + 8), QColor(255, 127, 127)); // v = 128
    QCOMPARE(at(screen, 160 + 8, 260 + 8), QColor(127, 127, 255));
    QCOMPARE(at(screen, 260 + 8, 400 + 8), QColor(Qt::white)); // the centre column
    for (const QPoint p : {QPoint(100, 100), QPoint(300, 450), QPoint(459, 260), QPoint(60, 270)})
        QCOMPARE(at(screen, p.x() + 8, p.y() + 8), rgbOf(star, p.x(), p.y()));
    QCOMPARE(m_form->ui.Edit1->text(), QStringLiteral("0.50"));
    QCOMPARE(m_form->ui.Edit2->text(), QStringLiteral("30"));
}

void TestView::markerTakesPressesInsideItsSquare()
{
    start();
    closeInformation();
    QSignalSpy presses(m_form->ui.PaintBox3, &PaintBoxWidget::mouseDown);
    QWindow* window = m_form->windowHandle();
    const QPoint origin = m_form->ui.ClientArea->mapTo(m_form.get(), QPoint(0, 0));
    // Inside the marker's square, even in its corner outside the disc: the marker takes it.
    QTest::mouseClick(window, Qt::LeftButton, {}, origin + QPoint(33, 288));
    QTest::mouseClick(window, Qt::LeftButton, {}, origin + QPoint(14, 269));
    QCOMPARE(presses.count(), 0);
    // Beside the square the view receives the press, in its own coordinates.
    QTest::mouseClick(window, Qt::LeftButton, {}, origin + QPoint(300 + 8, 200 + 8));
    QCOMPARE(presses.count(), 1);
    QCOMPARE(presses.at(0).at(2).toInt(), 300);
    QCOMPARE(presses.at(0).at(3).toInt(), 200);
}

void TestView::rebuildShiftsAndScalesTheStar()
{
    start();
    closeInformation();
    QScrollBar* speed = m_form->ui.ScrollBar1;
    speed->setValue(50); // alpha 128
    QCOMPARE(m_form->ui.Edit4->text(), QStringLiteral("50 %"));
    const model::Picture& view = m_form->behaviour.view();
    // Shifted by (1, 1): star pixel (360, 260) with v = 128 is view pixel (361, 261), v' = 64.
    QCOMPARE(rgbOf(view, 361, 261), QColor(255, 191, 191));
    QCOMPARE(rgbOf(view, 461, 261), QColor(255, 127, 127)); // v = 255 becomes 128
    QCOMPARE(rgbOf(view, 61, 261), QColor(127, 127, 255));

    speed->setValue(100);
    QCOMPARE(m_form->ui.Edit4->text(), QStringLiteral("100 %"));
    QCOMPARE(rgbOf(m_form->behaviour.view(), 361, 261), QColor(255, 127, 127));
    QCOMPARE(rgbOf(m_form->behaviour.view(), 1, 261), QColor(Qt::white));
    for (int i = 0; i < 520; ++i) {
        QCOMPARE(rgbOf(m_form->behaviour.view(), i, 0), QColor(Qt::white));
        QCOMPARE(rgbOf(m_form->behaviour.view(), 0, i), QColor(Qt::white));
    }
    // The screen shows the rebuilt view.
    const QImage screen = shown(*m_form);
    for (const QPoint p : {QPoint(361, 261), QPoint(161, 300), QPoint(261, 100), QPoint(0, 0)})
        QCOMPARE(at(screen, p.x() + 8, p.y() + 8), rgbOf(m_form->behaviour.view(), p.x(), p.y()));

    m_form->ui.CheckBox1->setChecked(true); // limb-darkened, its centre one row lower
    QCOMPARE(rgbOf(m_form->behaviour.view(), 101, 262), QColor(255 - 164, 255 - 164, 255));
    QCOMPARE(at(shown(*m_form), 101 + 8, 262 + 8), QColor(255 - 164, 255 - 164, 255));
}

void TestView::rebuildAtZeroSpeedIsWhite()
{
    start();
    m_form->ui.ScrollBar1->setValue(7);
    QCOMPARE(m_form->ui.Edit4->text(), QStringLiteral("7 %"));
    m_form->ui.ScrollBar1->setValue(0);
    QCOMPARE(m_form->ui.Edit4->text(), QStringLiteral("0 %"));
    QCOMPARE(m_form->behaviour.view(), model::Picture(520, 520, model::kWhite));
}

void TestView::rebuildIsRepeatable()
{
    start();
    m_form->ui.ScrollBar1->setValue(70);
    m_form->ui.CheckBox1->setChecked(true);
    const model::Picture before = m_form->behaviour.view();
    m_form->ui.CheckBox1->setChecked(false);
    QVERIFY(m_form->behaviour.view() != before);
    m_form->ui.CheckBox1->setChecked(true);
    QCOMPARE(m_form->behaviour.view(), before);
}

void TestView::rebuildLeavesOnlyThePathLine()
{
    start();
    closeInformation();
    PaintBoxWidget* view = m_form->ui.PaintBox3;
    view->MoveTo(0, 500);
    view->LineTo(519, 500); // a stray line, as a drag leaves one
    m_form->ui.CheckBox1->setChecked(true);
    QCOMPARE(drawnPixels(view), pathPixels(m_form->behaviour.TransitState));
    view->LineTo(0, 510);
    m_form->ui.ScrollBar1->setValue(99);
    QCOMPARE(drawnPixels(view), pathPixels(m_form->behaviour.TransitState));
    const QImage screen = shown(*m_form);
    QCOMPARE(at(screen, 10 + 8, 500 + 8), QColor(Qt::white));
    for (const auto& [x, y] : pathPixels(m_form->behaviour.TransitState))
        if (x > 45)
            QCOMPARE(at(screen, x + 8, y + 8), QColor(Qt::black));
}

void TestView::drawnLinesSurviveTheInformationPage()
{
    start();
    closeInformation();
    PaintBoxWidget* curve = m_form->ui.PaintBox2;
    curve->MoveTo(0, 94);
    curve->LineTo(440, 196);
    const std::set<Pixel> before = drawnPixels(curve);
    QTest::mouseClick(m_form->ui.Button5, Qt::LeftButton); // "Info"
    QVERIFY(m_form->ui.Panel3->isVisible());
    QCOMPARE(at(shown(*m_form), 536 + 220, 8 + 145),
             m_form->ui.Image14->grab().toImage().pixelColor(536 + 220 - 8 - 64, 8 + 145 - 8 - 24));
    // A stray line on the view while the page covers it is gone when the page closes.
    m_form->ui.PaintBox3->MoveTo(0, 500);
    m_form->ui.PaintBox3->LineTo(519, 500);
    closeInformation();
    QCOMPARE(drawnPixels(curve), before);
    QCOMPARE(at(shown(*m_form), 536 + 220, 8 + 145), QColor(Qt::black)); // on the line
    QCOMPARE(drawnPixels(m_form->ui.PaintBox3), pathPixels(m_form->behaviour.TransitState));
}

void TestView::tipThenSources()
{
    start();
    closeInformation();
    Ui::TForm1& ui = m_form->ui;
    QTest::mouseClick(ui.Button12, Qt::LeftButton); // "Tipp"
    QVERIFY(ui.Panel6->isVisible());
    QCOMPARE(at(shown(*m_form), 8 + 10, 536 + 10), QColor(0x5D, 0x5D, 0x5D));
    QTest::mouseClick(ui.Button13, Qt::LeftButton); // "Quellen" covers the tip
    QVERIFY(ui.Panel7->isVisible());
    QCOMPARE(at(shown(*m_form), 8 + 2, 536 + 10), QColor(0x3F, 0x3F, 0x3F));
    QCOMPARE(at(shown(*m_form), 8 + 8 + 10, 536 + 10),
             ui.Image16->grab().toImage().pixelColor(10, 10));
    QTest::mouseClick(ui.Button15, Qt::LeftButton); // its "X": the tip is still open
    QVERIFY(ui.Panel7->isHidden());
    QVERIFY(ui.Panel6->isVisible());
    QCOMPARE(at(shown(*m_form), 8 + 10, 536 + 10), QColor(0x5D, 0x5D, 0x5D));
    QTest::mouseClick(ui.Button14, Qt::LeftButton);
    QVERIFY(ui.Panel6->isHidden());
}

void TestView::informationOverTipAndSources()
{
    start();
    closeInformation();
    Ui::TForm1& ui = m_form->ui;
    QTest::mouseClick(ui.Button12, Qt::LeftButton);
    QTest::mouseClick(ui.Button13, Qt::LeftButton);
    QTest::mouseClick(ui.Button5, Qt::LeftButton); // "Info" covers everything
    QVERIFY(ui.Panel3->isVisible());
    QCOMPARE(at(shown(*m_form), 8 + 2, 536 + 10), QColor(0x3F, 0x3F, 0x3F)); // Panel3's margin
    QCOMPARE(at(shown(*m_form), 300, 600),
             ui.Image14->grab().toImage().pixelColor(300 - 8 - 64, 600 - 8 - 24));
    closeInformation();
    QVERIFY(ui.Panel6->isVisible());
    QVERIFY(ui.Panel7->isVisible());
    // It can be opened and closed any number of times.
    for (int i = 0; i < 3; ++i) {
        QTest::mouseClick(ui.Button5, Qt::LeftButton);
        QVERIFY(ui.Panel3->isVisible());
        closeInformation();
        QVERIFY(ui.Panel3->isHidden());
    }
    QCOMPARE(ui.Shape1->geometry(), QRect(13, 268, 40, 40));
}

void TestView::measuredData()
{
    start();
    closeInformation();
    Ui::TForm1& ui = m_form->ui;
    const auto shownPictures = [&] {
        QStringList names;
        for (int i = 4; i <= 13; ++i)
            if (auto* p = m_form->findChild<QWidget*>(QStringLiteral("Image%1").arg(i));
                p->isVisible())
                names << p->objectName();
        return names;
    };
    QTest::mouseClick(ui.Button10, Qt::LeftButton); // nothing selected: nothing shown
    QCOMPARE(shownPictures(), QStringList());

    ui.RadioButton7->setChecked(true); // "WASP 17 b"
    QTest::mouseClick(ui.Button10, Qt::LeftButton);
    QTest::mouseClick(ui.Button10, Qt::LeftButton);
    QCOMPARE(shownPictures(), QStringList{"Image10"});
    QTest::mouseClick(ui.Button11, Qt::LeftButton); // its "X"
    QCOMPARE(shownPictures(), QStringList());

    // Each example's own picture, in the order "Messwerte" tests the buttons.
    const std::vector<std::pair<QRadioButton*, const char*>> pictureOf{
        {ui.RadioButton8, "Image4"},  {ui.RadioButton1, "Image5"},  {ui.RadioButton2, "Image6"},
        {ui.RadioButton4, "Image7"},  {ui.RadioButton6, "Image8"},  {ui.RadioButton5, "Image9"},
        {ui.RadioButton7, "Image10"}, {ui.RadioButton3, "Image11"}, {ui.RadioButton9, "Image12"},
        {ui.RadioButton10, "Image13"}};
    for (const auto& [radio, picture] : pictureOf) {
        radio->setChecked(true);
        m_form->behaviour.HideMeasurements();
        QTest::mouseClick(ui.Button10, Qt::LeftButton);
        QCOMPARE(shownPictures(), QStringList{QString::fromLatin1(picture)});
    }
}

void TestView::examplesFormOneGroup()
{
    Ui::TForm1& ui = m_form->ui;
    QSignalSpy toggles(ui.ExampleGroup, &QButtonGroup::buttonToggled);
    ui.RadioButton3->setChecked(true);
    ui.RadioButton9->setChecked(true); // selecting one deselects the other
    QCOMPARE(ui.ExampleGroup->checkedButton(), ui.RadioButton9);
    QVERIFY(!ui.RadioButton3->isChecked());
    toggles.clear();
    m_form->behaviour.UnselectExamples();
    QCOMPARE(ui.ExampleGroup->checkedButton(), nullptr);
    for (const QList<QVariant>& toggle : toggles)
        QCOMPARE(toggle.at(1).toBool(), false); // nothing became selected
    // Still one group afterwards.
    ui.RadioButton1->setChecked(true);
    ui.RadioButton2->setChecked(true);
    QCOMPARE(ui.ExampleGroup->checkedButton(), ui.RadioButton2);
    QVERIFY(!ui.RadioButton1->isChecked());
}

// A finger held still on the curve panel opens the menu of a right click; a finger that moves or
// lifts before the time is over opens nothing. The hold's time is ended by the test, not waited.
void TestView::longPressOpensTheCurveMenu_data()
{
    QTest::addColumn<QPoint>("moveBy"); // where the finger goes while held
    QTest::addColumn<bool>("lifted");   // lifted before the time is over
    QTest::addColumn<bool>("opens");
    QTest::newRow("held still") << QPoint(0, 0) << false << true;
    QTest::newRow("trembling a little") << QPoint(2, 1) << false << true;
    QTest::newRow("moved away") << QPoint(40, 0) << false << false;
    QTest::newRow("lifted early") << QPoint(0, 0) << true << false;
}

void TestView::longPressOpensTheCurveMenu()
{
    QFETCH(QPoint, moveBy);
    QFETCH(bool, lifted);
    QFETCH(bool, opens);
    start();
    closeInformation();
    PaintBoxWidget* curve = m_form->ui.PaintBox2;
    QWindow* window = m_form->windowHandle();
    const QPoint at = curve->mapTo(m_form.get(), QPoint(200, 140));
    static QPointingDevice* finger = QTest::createTouchDevice();
    QTest::touchEvent(window, finger).press(0, at, window);
    QVERIFY(curve->holdPending());
    QTest::touchEvent(window, finger).move(0, at + moveBy, window);
    if (lifted)
        QTest::touchEvent(window, finger).release(0, at + moveBy, window);
    QCOMPARE(curve->holdPending(), opens);
    QStringList entries;
    QTimer::singleShot(0, this, [&] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            for (QAction* action : menu->actions())
                entries << action->text();
            menu->close();
        }
    });
    if (curve->holdPending())
        curve->holdElapsed(); // the hold's time is over
    QApplication::processEvents();
    if (!lifted)
        QTest::touchEvent(window, finger).release(0, at + moveBy, window);
    QCOMPARE(entries.size(), opens ? 5 : 0);
    if (opens)
        QCOMPARE(entries.first(), QStringLiteral("Kurve als Bild speichern …"));
}

// A left click on the curve after a run chooses the step there: the readout names it, the ghost
// planet stands on its planet_x, planet_y over the star view, and the curve's own pixels stay
// the run's. The arrow keys move on from there while the panel has the focus.
void TestView::curveCursorShowsTheGhostAndTheReadout()
{
    start();
    closeInformation();
    QTest::mouseClick(m_form->ui.Button3, Qt::LeftButton); // a whole run at "sofort"
    PaintBoxWidget* curve = m_form->ui.PaintBox2;
    const std::set<Pixel> before = drawnPixels(curve);
    const model::DrawnSteps& drawn = m_form->behaviour.drawnSteps();
    const model::StepRecord aimed = drawn.at(drawn.size() / 2).row;
    QVERIFY(m_form->ui.Label21->isHidden());
    QTest::mouseClick(curve, Qt::LeftButton, {}, QPoint(aimed.curveX, aimed.curveY));

    const std::optional<controller::CursorStep> cursor = m_form->behaviour.cursor();
    QVERIFY(cursor);
    const model::StepRecord row = drawn.at(drawn.stepsOfRun(1)[cursor->step - 1]).row;
    QCOMPARE(row.curveX, aimed.curveX);
    QVERIFY(m_form->ui.Label21->isVisible());
    const QString readout = m_form->ui.Label21->text();
    QVERIFY2(readout.startsWith(QStringLiteral("Lauf 1 · Schritt %1 · t = ").arg(row.step)),
             qPrintable(readout));
    QVERIFY2(readout.contains(QStringLiteral(" Sternradien · Anomalie ")), qPrintable(readout));
    QCOMPARE(m_form->ui.Label21->accessibleName(), QStringLiteral("Messwert am Cursor"));

    auto* ghost = m_form->findChild<OverlayWidget*>(QStringLiteral("GhostPlanet"));
    QVERIFY(ghost && ghost->isVisible());
    QCOMPARE(ghost->geometry(), m_form->ui.Image3->geometry());
    const controller::Box disc = ghost->picture().shapes.at(0).box;
    QCOMPARE(disc.x + disc.width / 2, static_cast<double>(row.planetX));
    QCOMPARE(disc.y + disc.height / 2, static_cast<double>(row.planetY));
    // Painted over the view: the outline's leftmost pixel in the cursor's orange.
    const QImage shown = m_form->ui.ClientArea->grab(ghost->geometry()).toImage();
    const int radius = m_form->behaviour.TransitState.PlanetRadius;
    const QColor edge = at(shown, row.planetX - radius, row.planetY);
    QVERIFY2(edge.red() > 200 && edge.green() > 80 && edge.green() < 160 && edge.blue() < 90,
             qPrintable(edge.name()));
    QCOMPARE(drawnPixels(curve), before);

    QTRY_VERIFY(curve->hasFocus());
    QTest::keyClick(curve, Qt::Key_Right);
    QCOMPARE(m_form->behaviour.cursor()->step, cursor->step + 1);
    QTest::keyClick(curve, Qt::Key_Left, Qt::ShiftModifier);
    QCOMPARE(m_form->behaviour.cursor()->step, cursor->step + 1 - 10);
    QTest::keyClick(curve, Qt::Key_End);
    QCOMPARE(m_form->behaviour.cursor()->step, static_cast<int>(drawn.size()));
    QVERIFY(m_form->ui.Label21->text() != readout);
}

QTEST_MAIN(TestView)
#include "test_view.moc"
