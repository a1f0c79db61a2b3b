#pragma once
// What the window tests read off the window: the pixels drawn on a paint box, the
// pixels a line must have there, and the curve panel a run must leave.

#include "Unit1.h"
#include "model/lineraster.h"
#include "model/stepper.h"

#include <QImage>
#include <QPoint>
#include <QTimer>
#include <QtTest>
#include <algorithm>
#include <functional>
#include <map>
#include <utility>
#include <vector>

namespace support
{

using Pixel = std::pair<int, int>;
using Layer = std::map<Pixel, QRgb>; // the drawn pixels of a paint box and their colours

inline const QRgb kBlackPen = qRgb(0, 0, 0);
inline const QRgb kSilverPen = qRgb(0xC0, 0xC0, 0xC0);

inline Layer layerOf(const PaintBoxWidget* box)
{
    const QImage image = box->layer();
    Layer drawn;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 0)
                drawn[{x, y}] = image.pixel(x, y);
    return drawn;
}

// Adds the pixels of a one-pixel line as a box of the given size keeps them.
inline void addLine(Layer& layer, QPoint from, QPoint to, QRgb pen, QSize box)
{
    rasterLine(from.x(), from.y(), to.x(), to.y(), [&](int x, int y) {
        if (x >= 0 && y >= 0 && x < box.width() && y < box.height())
            layer[{x, y}] = pen;
    });
}

// A black line on the 520 x 520 star view.
inline Layer viewLine(QPoint from, QPoint to)
{
    Layer layer;
    addLine(layer, from, to, kBlackPen, QSize(520, 520));
    return layer;
}

inline Layer pathOf(const model::TransitState& s)
{
    return viewLine({s.StartX, s.StartY}, {s.EndX, s.EndY});
}

// The curve panel after runs of these steps: the silver baseline, then the black polyline of
// every step from `firstSegment` on (segment i joins the points of steps i - 1 and i).
inline Layer curveOf(const std::vector<model::StepRecord>& steps, bool baseline = true,
                     std::size_t firstSegment = 1)
{
    const QSize panel(440, 280);
    Layer layer;
    if (baseline)
        addLine(layer, {0, 94}, {440, 196}, kSilverPen, panel);
    for (std::size_t i = std::max<std::size_t>(firstSegment, 1); i < steps.size(); ++i)
        addLine(layer, {steps[i - 1].curveX, steps[i - 1].curveY},
                {steps[i].curveX, steps[i].curveY}, kBlackPen, panel);
    return layer;
}

// Every pixel of `part` is in `whole` with its colour.
inline bool contains(const Layer& whole, const Layer& part)
{
    for (const auto& [p, c] : part) {
        const auto it = whole.find(p);
        if (it == whole.end() || it->second != c)
            return false;
    }
    return true;
}

// Shows the window as the user first sees it, then closes the information page with a click.
inline bool showWithInformationClosed(TForm1& form)
{
    form.resize(1200, 800);
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        return false;
    QTest::mouseClick(form.ui.Button9, Qt::LeftButton);
    return true;
}

// Runs `action` once from inside a run's message processing, once `steps` steps are done: the
// way a user's click arrives in the middle of a run.
inline void whenSteps(TForm1& form, int steps, std::function<void()> action)
{
    auto* timer = new QTimer(&form);
    timer->setInterval(0);
    QObject::connect(timer, &QTimer::timeout, timer, [&form, timer, steps, action] {
        if (form.behaviour.stepCount() < steps)
            return;
        timer->stop();
        timer->deleteLater();
        action();
    });
    timer->start();
}

} // namespace support
