// Full screen on the offscreen platform with a screen of a given size (the test runs once per
// screen): the factor, the placement, drags at scaled screen points, the star view shown without
// smoothing and reduced without losing a line, the frames with all four edges, the ways in and out,
// and the keys. On a screen smaller than the layout the window, maximised or not, shows the whole
// layout reduced in the same way.

#include "Unit1.h"
#include "language.h"
#include "textpages.h"
#include "window_support.h"

#include <QAccessible>
#include <QGraphicsView>
#include <QMenu>
#include <QMessageBox>
#include <QScreen>
#include <QToolTip>
#include <QtTest>
#include <array>
#include <cmath>
#include <memory>
#include <optional>

class TestFullScreen : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase() { QGuiApplication::setQuitOnLastWindowClosed(false); }
    void init();
    void cleanup() { m_form.reset(); }

    void factorAndPlacement();
    void windowShowsTheWholeLayout();
    void dragGivesTheSamePath();
    void starViewIsEnlargedWithoutSmoothing();
    void keysSwitchAndEverythingStillRuns();
    void textPagesFollowTheLanguage();
    void switchingSequences_data();
    void switchingSequences();
    void keysActAsInTheWindow_data();
    void keysActAsInTheWindow();
    void reducedKeepsEveryLinePixel_data();
    void reducedKeepsEveryLinePixel();
    void framesShowEveryEdge_data();
    void framesShowEveryEdge();

  private:
    void enter();
    // A click on a control where it shows: on the control in the window, on its place in the
    // scaled view in full screen.
    // A click on the control, at its centre unless the point is given.
    void clickOn(QWidget* control, std::optional<QPoint> where = std::nullopt);
    // The keys as the keyboard gives them: to the window, which passes them to its focus.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::keyClick(m_form->windowHandle(), key, modifiers);
    }
    // The screen point of the view that lies over star-view pixel p (the rule of the paint box:
    // a point belongs to the pixel whose square holds it).
    QPoint screenPointOf(QPoint p) const;
    double expectedFactor() const
    {
        const QSize screen = QGuiApplication::primaryScreen()->size();
        return std::min(screen.width() / 1121.0, screen.height() / 745.0);
    }
    // The maximised window holds the layout unscaled; or it shows it reduced to fit, as full
    // screen does.
    bool layoutFitsTheWindow() const { return m_form->width() >= 1121 && m_form->height() >= 745; }
    double windowFactor() const
    {
        return layoutFitsTheWindow() ? 1.0
                                     : std::min(m_form->width() / 1121.0, m_form->height() / 745.0);
    }
    bool scaled() const { return m_form->scaledView() != nullptr; }

    std::unique_ptr<TForm1> m_form;
};

void TestFullScreen::init()
{
    QLocale::setDefault(QLocale::c());
    m_form = std::make_unique<TForm1>(controller::Tempo::Sofort);
    m_form->showMaximized();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    QTest::mouseClick(m_form->ui.Button9, Qt::LeftButton);
}

void TestFullScreen::enter()
{
    QTest::mouseClick(m_form->ui.Button17, Qt::LeftButton); // "Vollbild"
    QTRY_VERIFY(m_form->isFullScreen() && scaled()); // the switch follows from the event loop
    QTRY_COMPARE(m_form->scaledView()->viewport()->size(),
                 QGuiApplication::primaryScreen()->size());
}

QPoint TestFullScreen::screenPointOf(QPoint p) const
{
    const QPointF at = m_form->scaledView()->viewportTransform().map(QPointF(p + QPoint(8, 8)));
    return QPoint(static_cast<int>(std::ceil(at.x() + 1e-9)),
                  static_cast<int>(std::ceil(at.y() + 1e-9)));
}

void TestFullScreen::factorAndPlacement()
{
    QTRY_COMPARE(m_form->scaleFactor(), windowFactor());
    enter();
    const double f = expectedFactor();
    QCOMPARE(m_form->scaleFactor(), f);
    const QSize screen = QGuiApplication::primaryScreen()->size();
    // Centred: the layout's 1121 x 745 pixels, scaled, with equal margins on both sides (the
    // view places it on a whole pixel, so the scaled size's fraction goes to one side).
    const QPointF topLeft = m_form->scaledView()->viewportTransform().map(QPointF(0, 0));
    const QPointF bottomRight = m_form->scaledView()->viewportTransform().map(QPointF(1121, 745));
    QVERIFY(std::abs(topLeft.x() - (screen.width() - bottomRight.x())) < 2);
    QVERIFY(std::abs(topLeft.y() - (screen.height() - bottomRight.y())) < 2);
    QVERIFY(bottomRight.x() <= screen.width() + 0.5 && bottomRight.y() <= screen.height() + 0.5);
    // Menus, tooltips and message boxes grow with the layout, and are back to their size after.
    const double base = QApplication::font().pointSizeF();
    QMenu menu(m_form.get());
    QMessageBox box(m_form.get());
    menu.ensurePolished(); // as when shown
    box.ensurePolished();
    QCOMPARE(menu.font().pointSizeF(), base * f);
    QCOMPARE(box.font().pointSizeF(), base * f);
    QCOMPARE(QToolTip::font().pointSizeF(), base * f);
    press(Qt::Key_Escape);
    QTRY_VERIFY(!m_form->isFullScreen());
    QTRY_COMPARE(m_form->scaleFactor(), windowFactor());
    QMenu after(m_form.get());
    after.ensurePolished();
    QCOMPARE(after.font().pointSizeF(), base);
    QCOMPARE(QToolTip::font().pointSizeF(), base);
}

// The maximised window on a screen smaller than the layout shows all of it reduced, centred, as
// full screen does, and a press reaches the control beneath it; on a larger screen the layout is
// shown unscaled. Not maximised, the window keeps within the screen.
void TestFullScreen::windowShowsTheWholeLayout()
{
    const QSize screen = QGuiApplication::primaryScreen()->size();
    QVERIFY(!m_form->isFullScreen());
    QTRY_COMPARE(scaled(), screen.width() < 1121 || screen.height() < 745);
    QCOMPARE(scaled(), !layoutFitsTheWindow());
    if (scaled()) {
        const QSize window = m_form->size();
        QTRY_COMPARE(m_form->scaledView()->viewport()->size(), window);
        QCOMPARE(m_form->scaleFactor(), windowFactor());
        const QRectF shown =
            m_form->scaledView()->viewportTransform().mapRect(QRectF(0, 0, 1121, 745));
        QVERIFY(shown.left() >= -0.5 && shown.top() >= -0.5);
        QVERIFY(shown.right() <= window.width() + 0.5 && shown.bottom() <= window.height() + 0.5);
        QVERIFY(std::abs(shown.width() - window.width()) <= 1 ||
                std::abs(shown.height() - window.height()) <= 1);
        // START and "Vollbild", the lowest control of the layout, through the view.
        clickOn(m_form->ui.Button3);
        QTRY_VERIFY(m_form->behaviour.stepCount() > 0);
        clickOn(m_form->ui.Button17);
        QTRY_VERIFY(m_form->isFullScreen());
        press(Qt::Key_Escape);
        QTRY_VERIFY(!m_form->isFullScreen());
        QTRY_COMPARE(m_form->scaleFactor(), windowFactor());
        QVERIFY(scaled());
    }
    // Not maximised: the window's stored place and size (1198 x 1101 at 161, 294), as far as
    // the screen holds them.
    TForm1 normal(controller::Tempo::Sofort);
    normal.show();
    QVERIFY(QTest::qWaitForWindowExposed(&normal));
    const QRect free = QGuiApplication::primaryScreen()->availableGeometry();
    const QString where = QStringLiteral("%1 x %2 at %3, %4")
                              .arg(normal.width())
                              .arg(normal.height())
                              .arg(normal.x())
                              .arg(normal.y());
    QVERIFY2(free.contains(normal.frameGeometry()), qPrintable(where));
    QVERIFY2(normal.width() <= 1198 && normal.height() <= 1101, qPrintable(where));
    QVERIFY2(normal.width() == 1198 || normal.width() > free.width() - 40, qPrintable(where));
    QTRY_COMPARE(normal.scaledView() != nullptr, normal.width() < 1121 || normal.height() < 745);
}

void TestFullScreen::dragGivesTheSamePath()
{
    const QPoint from(100, 300), via(250, 210), to(400, 100);
    // Unscaled, in the window.
    QTest::mousePress(m_form->ui.PaintBox3, Qt::LeftButton, {}, from);
    QTest::mouseMove(m_form->ui.PaintBox3, via);
    QTest::mouseMove(m_form->ui.PaintBox3, to);
    QTest::mouseRelease(m_form->ui.PaintBox3, Qt::LeftButton, {}, to);
    const model::TransitState window = m_form->behaviour.TransitState;
    const QString b = m_form->ui.Edit1->text(), lambda = m_form->ui.Edit2->text();
    QCOMPARE(window.StartX, 100);
    QCOMPARE(window.EndX, 400);

    enter();
    QWidget* screen = m_form->scaledView()->viewport();
    QTest::mousePress(screen, Qt::LeftButton, {}, screenPointOf(QPoint(30, 30)));
    QTest::mouseRelease(screen, Qt::LeftButton, {}, screenPointOf(QPoint(60, 30)));
    QCOMPARE(m_form->behaviour.TransitState.StartX, 30); // another path first
    QTest::mousePress(screen, Qt::LeftButton, {}, screenPointOf(from));
    QTest::mouseMove(screen, screenPointOf(via));
    QTest::mouseMove(screen, screenPointOf(to));
    QTest::mouseRelease(screen, Qt::LeftButton, {}, screenPointOf(to));
    const model::TransitState& full = m_form->behaviour.TransitState;
    QCOMPARE(full.StartX, window.StartX);
    QCOMPARE(full.StartY, window.StartY);
    QCOMPARE(full.EndX, window.EndX);
    QCOMPARE(full.EndY, window.EndY);
    QCOMPARE(m_form->ui.Edit1->text(), b);
    QCOMPARE(m_form->ui.Edit2->text(), lambda);
    QCOMPARE(support::layerOf(m_form->ui.PaintBox3), support::pathOf(window));
}

// Every pixel of the star view shows as a block of the screen, without smoothing. Where the
// factor is whole the grab is the unscaled view enlarged pixel for pixel; otherwise every screen
// pixel shows one of the view's pixels that its square covers, never a blend of them.
void TestFullScreen::starViewIsEnlargedWithoutSmoothing()
{
    if (expectedFactor() < 1)
        QSKIP("reduced: reducedKeepsEveryLinePixel");
    m_form->ui.Shape1->hide(); // the marker is drawn anew at every size; the pictures are not
    QCheckBox* limb = m_form->ui.CheckBox1;
    QTest::mouseClick(limb, Qt::LeftButton, {}, QPoint(5, limb->height() / 2));
    QApplication::processEvents();
    const QImage unscaled = m_form->ui.ClientArea->grab(QRect(8, 8, 520, 520)).toImage();
    enter();
    QApplication::processEvents();
    const QImage full = m_form->scaledView()->viewport()->grab().toImage();
    const QTransform map = m_form->scaledView()->viewportTransform().inverted();
    const bool whole = std::floor(m_form->scaleFactor()) == m_form->scaleFactor();
    QVERIFY(m_form->scaleFactor() >= 1);
    int checked = 0;
    for (int sy = 0; sy < full.height(); sy += 3)
        for (int sx = 0; sx < full.width(); sx += 3) {
            const QPointF a = map.map(QPointF(sx, sy)) - QPointF(8, 8);
            const QPointF b = map.map(QPointF(sx + 1, sy + 1)) - QPointF(8, 8);
            const int x0 = static_cast<int>(std::floor(a.x())),
                      y0 = static_cast<int>(std::floor(a.y()));
            const int x1 = static_cast<int>(std::ceil(b.x())) - 1,
                      y1 = static_cast<int>(std::ceil(b.y())) - 1;
            if (x0 < 0 || y0 < 0 || x1 >= 520 || y1 >= 520)
                continue;
            if (whole) {
                QCOMPARE(full.pixel(sx, sy), unscaled.pixel(x0, y0));
            } else {
                bool shown = false;
                for (int y = y0; y <= y1; ++y)
                    for (int x = x0; x <= x1; ++x)
                        shown = shown || full.pixel(sx, sy) == unscaled.pixel(x, y);
                QVERIFY2(shown, qPrintable(QStringLiteral("screen %1,%2").arg(sx).arg(sy)));
            }
            ++checked;
        }
    QVERIFY(checked > 20000);
}

void TestFullScreen::keysSwitchAndEverythingStillRuns()
{
    QTest::keyClick(m_form->ui.Button3, Qt::Key_F11);
    QTRY_VERIFY(m_form->isFullScreen() && scaled());
    QTest::mouseClick(m_form->ui.RadioButton14, Qt::LeftButton); // sofort
    const auto steps =
        model::runUninterrupted(m_form->behaviour.TransitState, m_form->behaviour.view());
    m_form->ui.Button3->click();
    QCOMPARE(support::layerOf(m_form->ui.PaintBox2), support::curveOf(steps));
    m_form->ui.Button5->click(); // the information page shows in full screen too
    QVERIFY(m_form->ui.Panel3->isVisible());
    m_form->ui.Button9->click();
    QTest::keyClick(m_form->ui.Button3, Qt::Key_Escape);
    QTRY_VERIFY(!m_form->isFullScreen());
    QTRY_COMPARE(m_form->scaleFactor(), windowFactor());
    QCOMPARE(scaled(), !layoutFitsTheWindow());
    QCOMPARE(m_form->ui.ScrollBox->isVisible(), layoutFitsTheWindow());
    QVERIFY(m_form->ui.ClientArea->isVisible());
    QCOMPARE(m_form->ui.ClientArea->parentWidget() == m_form->ui.ScrollBox->viewport(),
             layoutFitsTheWindow());
    QCOMPARE(support::layerOf(m_form->ui.PaintBox2), support::curveOf(steps)); // nothing lost
    QTest::keyClick(m_form->ui.Button3, Qt::Key_Escape); // in the window Escape does nothing
    QApplication::processEvents();
    QVERIFY(!m_form->isFullScreen());
}

// Shown through the view the information page is no longer the form's child; a click on
// "English" in the switch reaches it all the same.
void TestFullScreen::textPagesFollowTheLanguage()
{
    enter();
    m_form->ui.Button5->click(); // "Info"
    const QLabel* title = m_form->ui.Image14->texts().at(0);
    QCOMPARE(title->text(), QStringLiteral("Veltrano Effekt"));
    const QFontMetrics metrics(m_form->ui.LanguageSwitch->font());
    clickOn(m_form->ui.LanguageSwitch,
            QPoint(metrics.horizontalAdvance(QStringLiteral("Deutsch | ")) +
                       metrics.horizontalAdvance(QStringLiteral("English")) / 2,
                   m_form->ui.LanguageSwitch->height() / 2));
    QTRY_COMPARE(title->text(), QStringLiteral("The Veltrano Effect"));
    QCOMPARE(m_form->ui.Button9->text(), QStringLiteral("Close info box"));
    language::apply(QStringLiteral("de"));
    QTRY_COMPARE(title->text(), QStringLiteral("Veltrano Effekt"));
}

void TestFullScreen::clickOn(QWidget* control, std::optional<QPoint> where)
{
    const QPoint centre = where.value_or(QPoint(control->width() / 2, control->height() / 2));
    if (!m_form->scaledView()) {
        QTest::mouseClick(control, Qt::LeftButton, {}, centre);
        return;
    }
    const QPointF at = m_form->scaledView()->viewportTransform().map(
        QPointF(control->mapTo(m_form->ui.ClientArea, centre)) + QPointF(0.5, 0.5));
    QTest::mouseClick(m_form->scaledView()->viewport(), Qt::LeftButton, {},
                      QPoint(static_cast<int>(at.x()), static_cast<int>(at.y())));
}

// The ways in and out of full screen, while idle, during a paced run and inside a run nested in
// it, with the run started in the window or by a click on START in full screen: the program
// lives, every run goes on to its end, and the window is as the last switch left it.
void TestFullScreen::switchingSequences_data()
{
    QTest::addColumn<QString>("keys"); // V a click on "Vollbild", F the key F11, E Escape
    QTest::addColumn<int>("depth");    // 0 idle, 1 during a paced run, 2 inside a nested run
    QTest::addColumn<bool>("startedInFullScreen");
    for (const char* keys : {"VV", "FV", "VE", "VVVV"})
        for (int depth : {0, 1, 2})
            QTest::addRow("%s at depth %d", keys, depth)
                << QString::fromLatin1(keys) << depth << false;
    for (const char* keys : {"V", "E", "FV", "VVV"})
        for (int depth : {1, 2})
            QTest::addRow("%s at depth %d, START clicked in full screen", keys, depth)
                << QString::fromLatin1(keys) << depth << true;
}

void TestFullScreen::switchingSequences()
{
    QFETCH(QString, keys);
    QFETCH(int, depth);
    QFETCH(bool, startedInFullScreen);
    const auto expected =
        model::runUninterrupted(m_form->behaviour.TransitState, m_form->behaviour.view());
    const int n = static_cast<int>(expected.size());
    int switches = 0;
    const auto sequence = [&] {
        for (const QChar key : keys) {
            const bool wasFull = m_form->isFullScreen();
            if (key == u'V')
                clickOn(m_form->ui.Button17);
            else
                press(key == u'F' ? Qt::Key_F11 : Qt::Key_Escape);
            QTRY_COMPARE(m_form->isFullScreen(), !wasFull);
            QCOMPARE(m_form->behaviour.runDepth(), depth);
            ++switches;
        }
        m_form->ui.RadioButton14->click(); // sofort: the runs go on to their end at once
    };
    if (startedInFullScreen)
        enter();
    if (depth == 0) {
        sequence();
    } else {
        m_form->ui.RadioButton11->click(); // langsam: a paced run
        support::whenSteps(*m_form, 3, [&] {
            if (depth == 2) {
                support::whenSteps(*m_form, 5, sequence);
                clickOn(m_form->ui.Button3); // a run nested in the first, from the next messages
            } else {
                sequence();
            }
        });
        clickOn(m_form->ui.Button3);
        // A click in full screen acts once the view has handled it.
        QTRY_VERIFY(m_form->behaviour.stepCount() > 0 && m_form->behaviour.runDepth() == 0);
    }
    QCOMPARE(switches, keys.size());
    QCOMPARE(m_form->behaviour.runDepth(), 0);
    if (depth < 2)
        QCOMPARE(m_form->behaviour.stepCount(), depth == 0 ? 0 : n);
    else // the outer run's steps before the inner one, the inner run, the outer's last step
        QVERIFY(m_form->behaviour.stepCount() >= 3 + n + 1 &&
                m_form->behaviour.stepCount() <= 5 + n + 1);
    if (depth == 1)
        QCOMPARE(support::layerOf(m_form->ui.PaintBox2), support::curveOf(expected));
    const bool full = startedInFullScreen != (keys.size() % 2 == 1);
    QCOMPARE(m_form->behaviour.fullScreen(), full);
    QTRY_COMPARE(m_form->isFullScreen(), full);
    QTRY_COMPARE(scaled(), full || !layoutFitsTheWindow());
    QCOMPARE(m_form->ui.ClientArea->parentWidget() == m_form->ui.ScrollBox->viewport(), !scaled());
    QVERIFY(m_form->ui.ClientArea->isVisible());
}

// The keys act on the control with the focus in full screen as in the window, and the control
// with the focus tells a screen reader so.
void TestFullScreen::keysActAsInTheWindow_data()
{
    QTest::addColumn<bool>("full");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("result"); // "run", "toggled", or the control the focus moves to
    for (const bool full : {false, true}) {
        const char* where = full ? "full screen" : "window";
        QTest::addRow("%s: Space on START", where)
            << full << "Button3" << int(Qt::Key_Space) << 0 << "run";
        QTest::addRow("%s: Enter on START", where)
            << full << "Button3" << int(Qt::Key_Return) << 0 << "run";
        QTest::addRow("%s: Space on the check box", where)
            << full << "CheckBox1" << int(Qt::Key_Space) << 0 << "toggled";
        QTest::addRow("%s: Tab from START", where)
            << full << "Button3" << int(Qt::Key_Tab) << 0 << "Button2";
        QTest::addRow("%s: Shift+Tab from ENDE", where)
            << full << "Button2" << int(Qt::Key_Backtab) << int(Qt::ShiftModifier) << "Button3";
        QTest::addRow("%s: Tab from Schritt", where)
            << full << "Button16" << int(Qt::Key_Tab) << 0 << "Button17";
        QTest::addRow("%s: Space on Info", where)
            << full << "Button5" << int(Qt::Key_Space) << 0 << "Button9";
    }
}

void TestFullScreen::keysActAsInTheWindow()
{
    QFETCH(bool, full);
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, result);
    if (full)
        enter();
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
    auto* control = m_form->ui.ClientArea->findChild<QWidget*>(focus);
    control->setFocus();
    QVERIFY(control->hasFocus());
    const auto n = static_cast<int>(
        model::runUninterrupted(m_form->behaviour.TransitState, m_form->behaviour.view()).size());
    press(static_cast<Qt::Key>(key), static_cast<Qt::KeyboardModifiers>(modifiers));
    if (result == QLatin1String("run")) {
        QCOMPARE(m_form->behaviour.stepCount(), n);
    } else if (result == QLatin1String("toggled")) {
        QVERIFY(m_form->ui.CheckBox1->isChecked());
    } else {
        auto* now = m_form->ui.ClientArea->findChild<QWidget*>(result);
        QVERIFY(now->hasFocus());
        QVERIFY(!control->hasFocus());
        QVERIFY(QAccessible::queryAccessibleInterface(now)->state().focused);
        QVERIFY(!QAccessible::queryAccessibleInterface(control)->state().focused);
    }
    QCOMPARE(m_form->isFullScreen(), full);
}

// Reduced below 1 (full screen on a small screen), every point of the start-up run's curve and
// every pixel of the path leaves a visibly dark pixel: the square of the line's pixel, mapped to
// the screen, covers a pixel that the line darkens to at most 70 % of what lies beneath it.
void TestFullScreen::reducedKeepsEveryLinePixel_data()
{
    QTest::addColumn<double>("factor");
    for (const double f : {0.83, 0.91, 0.97})
        QTest::addRow("%g", f) << f;
}

void TestFullScreen::reducedKeepsEveryLinePixel()
{
    QFETCH(double, factor);
    m_form->ui.Shape1->hide(); // the marker covers the path's start
    m_form->ui.Button3->click();
    enter();
    m_form->scaledView()->setTransform(QTransform::fromScale(factor, factor));
    QApplication::processEvents();
    const QImage with = m_form->scaledView()->viewport()->grab().toImage();
    const std::array<PaintBoxWidget*, 2> boxes{m_form->ui.PaintBox2, m_form->ui.PaintBox3};
    for (PaintBoxWidget* box : boxes)
        box->hide();
    QApplication::processEvents();
    const QImage without = m_form->scaledView()->viewport()->grab().toImage();
    const QTransform map = m_form->scaledView()->viewportTransform();
    int checked = 0;
    for (PaintBoxWidget* box : boxes)
        for (const auto& [pixel, colour] : support::layerOf(box)) {
            if (colour != support::kBlackPen)
                continue;
            const QPoint at = box->mapTo(m_form->ui.ClientArea, QPoint(pixel.first, pixel.second));
            const QRectF square = map.mapRect(QRectF(at, QSizeF(1, 1)));
            bool dark = false, measurable = false;
            for (int y = static_cast<int>(std::floor(square.top()));
                 y < static_cast<int>(std::ceil(square.bottom())); ++y)
                for (int x = static_cast<int>(std::floor(square.left()));
                     x < static_cast<int>(std::ceil(square.right())); ++x) {
                    const int beneath = qGray(without.pixel(x, y));
                    measurable = measurable || beneath >= 40;
                    dark = dark || (beneath >= 40 && qGray(with.pixel(x, y)) <= 0.7 * beneath);
                }
            if (!measurable)
                continue; // the line lies on black
            QVERIFY2(dark, qPrintable(QStringLiteral("%1 pixel %2,%3")
                                          .arg(box->objectName())
                                          .arg(pixel.first)
                                          .arg(pixel.second)));
            ++checked;
        }
    QVERIFY(checked > 1000);
}

// The outlined rectangles (the frame around "Randverdunkelung", the white heading boxes) show all
// four edges at any factor: along the whole length of each edge, within a screen pixel of where
// the edge maps to, a pixel has the frame's colour. Factor 0 is the screen's own (full screen),
// -1 the window's own where it shows the layout reduced.
void TestFullScreen::framesShowEveryEdge_data()
{
    QTest::addColumn<double>("factor");
    QTest::addRow("window") << -1.0;
    QTest::addRow("screen") << 0.0;
    for (const double f : {0.84, 1.03, 1.45, 1.78})
        QTest::addRow("%g", f) << f;
}

void TestFullScreen::framesShowEveryEdge()
{
    QFETCH(double, factor);
    if (factor < 0) {
        if (!scaled())
            QSKIP("the window holds the layout unscaled");
    } else {
        enter();
        if (factor > 0)
            m_form->scaledView()->setTransform(QTransform::fromScale(factor, factor));
    }
    const std::array<ShapeWidget*, 4> frames{m_form->ui.Shape4, m_form->ui.Shape2,
                                             m_form->ui.Shape3, m_form->ui.Shape5};
    for (ShapeWidget* frame : frames) {
        QGraphicsView* view = m_form->scaledView();
        const QRectF scene(frame->mapTo(m_form->ui.ClientArea, QPoint(0, 0)), frame->size());
        view->centerOn(scene.center());
        QApplication::processEvents();
        const QImage shot = view->viewport()->grab().toImage();
        const QRectF r = view->viewportTransform().mapRect(scene);
        QVERIFY(r.left() >= 0 && r.top() >= 0 && r.right() <= shot.width() &&
                r.bottom() <= shot.height());
        const QRgb pen = frame->penColor().rgb();
        // Whether a pixel of the frame's colour lies across the edge at position `along`.
        const auto shown = [&](bool vertical, double across, int along) {
            const int at = static_cast<int>(std::floor(across));
            for (int c = at - 1; c <= at + 1; ++c) {
                const QPoint p = vertical ? QPoint(c, along) : QPoint(along, c);
                if (shot.rect().contains(p) && shot.pixel(p) == pen)
                    return true;
            }
            return false;
        };
        const int x0 = static_cast<int>(std::ceil(r.left())) + 2;
        const int x1 = static_cast<int>(std::floor(r.right())) - 2;
        const int y0 = static_cast<int>(std::ceil(r.top())) + 2;
        const int y1 = static_cast<int>(std::floor(r.bottom())) - 2;
        const struct {
            const char* name;
            bool vertical;
            double across;
            int from, to;
        } edges[] = {{"top", false, r.top(), x0, x1},
                     {"bottom", false, r.bottom() - 1, x0, x1},
                     {"left", true, r.left(), y0, y1},
                     {"right", true, r.right() - 1, y0, y1}};
        for (const auto& edge : edges)
            for (int along = edge.from; along <= edge.to; ++along)
                QVERIFY2(shown(edge.vertical, edge.across, along),
                         qPrintable(QStringLiteral("%1 %2 edge at %3 (factor %4)")
                                        .arg(frame->objectName(), edge.name)
                                        .arg(along)
                                        .arg(m_form->scaleFactor())));
    }
}

QTEST_MAIN(TestFullScreen)
#include "test_fullscreen.moc"
