// Prints the wall time of one full run of the start-up path in the real window, and how often the
// star view and the curve panel were repainted meanwhile. Not a test: a figure to read.
//   QT_QPA_PLATFORM=offscreen build/tests/window/window-run-timing

#include "Unit1.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTest>
#include <cstdio>

namespace
{

class PaintCounter : public QObject
{
  public:
    int paints = 0;

  protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    TForm1 form;
    form.resize(1200, 800);
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        return 1;
    form.Button9Click(); // close the information page
    QCoreApplication::processEvents();

    PaintCounter view, marker, curve;
    form.ui.Image3->installEventFilter(&view);
    form.ui.Shape1->installEventFilter(&marker);
    form.ui.PaintBox2->installEventFilter(&curve);

    QElapsedTimer clock;
    clock.start();
    form.Button3Click();
    const qint64 ns = clock.nsecsElapsed();
    const int steps = form.stepCount();

    std::printf("platform          %s\n", qPrintable(QGuiApplication::platformName()));
    std::printf("steps             %d\n", steps);
    std::printf("wall time         %.1f ms\n", ns / 1e6);
    std::printf("per step          %.1f us\n", ns / 1e3 / steps);
    std::printf("star-view paints  %d\n", view.paints);
    std::printf("marker paints     %d\n", marker.paints);
    std::printf("curve paints      %d\n", curve.paints);
    return 0;
}
