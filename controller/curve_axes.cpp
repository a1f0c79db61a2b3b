// The curve panel's axes, worked out once for both front ends (curve_axes.h).

#include "controller/curve_axes.h"

#include "controller/layout.h"
#include "controller/texts.h"
#include "model/picture.h"
#include "model/published_curve.h"
#include "model/stepper.h"
#include "model/textform.h"

#include <algorithm>
#include <cmath>

namespace controller
{

namespace
{

// The curve's x of a step: radius + Round(360 t), t = (step - 1) / 1000.
constexpr double kPixelsPerStep = 0.36;
// The band the grid keeps to: below the panel's heading, above the time axis's numbers.
constexpr double kGridTop = 28;
constexpr double kGridBottom = 264;
constexpr double kWidth = model::kCurvePanelWidth;
constexpr int kTextSize = 10;
constexpr Colour kZeroLine{192, 192, 192, 255}; // the run's silver baseline

// The smallest of 1, 2, 5 times a power of ten that keeps ticks at least `pixels` apart.
double tickStep(double unitsPerPixel, double pixels)
{
    const double least = unitsPerPixel * pixels;
    const double power = std::pow(10.0, std::floor(std::log10(least)));
    for (const double m : {1.0, 2.0, 5.0})
        if (m * power >= least)
            return m * power;
    return 10 * power;
}

int decimalsOf(double step) { return std::max(0, -static_cast<int>(std::floor(std::log10(step)))); }

// A tick's number: the step's decimals, the language's separator, a true minus, "+" above 0.
std::string tickText(double value, int decimals, std::string_view separator, bool plus)
{
    std::string text = model::formatFixed(value, decimals, separator);
    if (!text.empty() && text[0] == '-')
        return "\u2212" + text.substr(1);
    if (plus && value > 0)
        return "+" + text;
    return text;
}

double metresPerPixel(const model::UnitScale& units)
{
    return model::anomalyPerCurvePixel(units.kind) * units.vsiniKms * 1000;
}

// The x of a curve pixel's column as time.
double timeAt(const model::UnitScale& units, int planetRadius, double x)
{
    return ((x - planetRadius) / kPixelsPerStep + 1 - units.midStep) * units.timePerStep;
}

class Axes
{
  public:
    Axes(const AxesSettings& settings, const AxesWording& wording)
        : s(settings), w(wording), units(axesUnits(settings)), perPixel(metresPerPixel(units))
    {
        p.width = model::kCurvePanelWidth;
        p.height = model::kCurvePanelHeight;
        p.face = layout::kFaceFamily;
    }

    PictureDescription describe()
    {
        timeAxis();
        velocityAxis();
        if (s.example)
            published(*s.example->published);
        return std::move(p);
    }

  private:
    std::string tr(const char* german) const
    {
        return w.translate ? w.translate(german) : std::string(german);
    }

    void timeAxis()
    {
        const double from = timeAt(units, s.planetRadius, 0);
        const double to = timeAt(units, s.planetRadius, kWidth);
        const double step = tickStep(units.timePerStep / kPixelsPerStep, 48);
        const int decimals = decimalsOf(step);
        for (long k = static_cast<long>(std::ceil(from / step));
             k <= static_cast<long>(std::floor(to / step)); ++k) {
            const double x = axesX(units, s.planetRadius, k * step);
            p.line({{x, kGridTop}, {x, kGridBottom}}, k == 0 ? kZeroLine : kAxesGrid);
            p.text({x - 30, kGridBottom + 2, 60, 12},
                   tickText(k * step, decimals, w.separator, false), kTextSize, false, kAxesText,
                   Align::Centre);
        }
        p.text({kWidth - 304, kGridBottom - 13, 300, 12},
               tr(units.timeColumn == model::kHoursColumn ? texts::kAxesHours : texts::kAxesRadii),
               kTextSize, false, kAxesText, Align::End);
    }

    void velocityAxis()
    {
        const double step = tickStep(perPixel, 28);
        const int decimals = decimalsOf(step);
        const double slope = (baselineY(kWidth) - baselineY(0)) / kWidth;
        // Every line parallel to the baseline that crosses the band, its number at the left.
        const long top =
            static_cast<long>(std::floor((baselineY(kWidth) - kGridTop) * perPixel / step));
        const long bottom =
            static_cast<long>(std::ceil((baselineY(0) - kGridBottom) * perPixel / step));
        for (long k = bottom; k <= top; ++k) {
            const double v = k * step;
            const double y0 = axesY(units, 0, v);
            const double left = std::clamp((kGridTop - y0) / slope, 0.0, kWidth);
            const double right = std::clamp((kGridBottom - y0) / slope, 0.0, kWidth);
            if (right > left)
                p.line({{left, y0 + slope * left}, {right, y0 + slope * right}},
                       k == 0 ? kZeroLine : kAxesGrid);
            if (y0 - 12 >= kGridTop && y0 <= kGridBottom)
                p.text({3, y0 - 12, 60, 12}, tickText(v, decimals, w.separator, true), kTextSize,
                       false, kAxesText, Align::Start, Align::End);
        }
        const std::string unit =
            s.example ? tr(texts::kAxesVelocity)
                      : texts::fill(tr(texts::kAxesVelocityPath),
                                    {model::formatGeneral(units.vsiniKms, w.separator)});
        p.text({4, 4, 150, 12}, unit, kTextSize, false, kAxesText);
        p.text({4, 16, 150, 12}, tr(texts::kAxesZero), kTextSize, false, kAxesText);
    }

    // The published model and the measured points, scaled by the square of the simulation's
    // planet size over the system's.
    void published(const model::PublishedSystem& system)
    {
        const double simulation = s.planetRadius / static_cast<double>(model::kStarRadiusPx);
        const double scale = std::pow(simulation / system.rpRs.value, 2);
        std::vector<Point> curve;
        const auto flush = [&] {
            if (curve.size() > 2)
                p.line(curve, kPublishedColour, 1.5);
            curve.clear();
        };
        double before = 0;
        for (double x = 0; x <= kWidth; x += 2) {
            const double v =
                scale * swing::publishedSwing(system, timeAt(units, s.planetRadius, x));
            if (v != 0 && curve.empty() && x > 0)
                curve.push_back({x - 2, axesY(units, x - 2, before)});
            if (v != 0 || !curve.empty())
                curve.push_back({x, axesY(units, x, v)});
            if (v == 0)
                flush();
            before = v;
        }
        flush();

        constexpr double kLegendX = 150;
        p.line({{kLegendX, 32}, {kLegendX + 14, 32}}, kPublishedColour, 1.5);
        p.text({kLegendX + 18, 26, kWidth - kLegendX - 20, 12}, tr(texts::kAxesModel), kTextSize,
               false, kPublishedColour);
        p.text({kLegendX + 18, 38, kWidth - kLegendX - 20, 12},
               texts::fill(tr(texts::kAxesScale),
                           {model::formatFixed(simulation, 3, w.separator),
                            model::formatFixed(system.rpRs.value, 3, w.separator)}),
               kTextSize, false, kPublishedColour);

        const std::vector<swing::SwingPoint>& points = swing::measuredSwing(system);
        if (points.empty())
            return;
        for (const swing::SwingPoint& m : points) {
            const double x = axesX(units, s.planetRadius, m.hours);
            if (x < 0 || x > kWidth)
                continue;
            const double y = axesY(units, x, scale * m.ms);
            const double bar = scale * m.error / perPixel;
            p.line({{x, y - bar}, {x, y + bar}}, kPublishedColour);
            p.ellipse({x - 1.5, y - 1.5, 3, 3}, kPublishedColour, Colour{0, 0, 0, 0});
        }
        p.line({{kLegendX + 7, 52}, {kLegendX + 7, 60}}, kPublishedColour);
        p.ellipse({kLegendX + 5.5, 54.5, 3, 3}, kPublishedColour, Colour{0, 0, 0, 0});
        p.text({kLegendX + 18, 50, kWidth - kLegendX - 20, 12},
               texts::fill(tr(texts::kAxesPoints), {system.measuredBy}), kTextSize, false,
               kPublishedColour);
    }

    const AxesSettings& s;
    const AxesWording& w;
    model::UnitScale units;
    double perPixel;
    PictureDescription p;
};

} // namespace

model::UnitScale axesUnits(const AxesSettings& settings)
{
    const model::StarKind kind =
        settings.limbDarkening ? model::StarKind::LimbDarkened : model::StarKind::Plain;
    model::UnitScale units{};
    units.timeColumn = settings.example ? model::kHoursColumn : model::kRadiiColumn;
    units.timePerStep = settings.example ? model::hoursPerStep(*settings.example->published)
                                         : model::kStarRadiiPerStep;
    units.midStep =
        model::midTransitStep(settings.startX, settings.startY, settings.endX, settings.endY,
                              model::starDiscCentre(kind, settings.starRebuilt));
    units.vsiniKms = settings.example ? settings.example->published->vsiniKms.value : kPathVsiniKms;
    units.kind = kind;
    return units;
}

double axesX(const model::UnitScale& units, int planetRadius, double time)
{
    return planetRadius + kPixelsPerStep * (units.midStep - 1 + time / units.timePerStep);
}

double baselineY(double x)
{
    const model::BaselineEnds& b = model::kCurveBaseline;
    return b.y0 + (b.y1 - b.y0) * (x - b.x0) / static_cast<double>(b.x1 - b.x0);
}

double axesY(const model::UnitScale& units, double x, double metresPerSecond)
{
    return baselineY(x) - metresPerSecond / metresPerPixel(units);
}

PictureDescription curveAxes(const AxesSettings& settings, const AxesWording& wording)
{
    return Axes(settings, wording).describe();
}

void appendShifted(PictureDescription& picture, const PictureDescription& layer, double dx,
                   double dy)
{
    for (Shape shape : layer.shapes) {
        shape.box.x += dx;
        shape.box.y += dy;
        for (Point& point : shape.points) {
            point.x += dx;
            point.y += dy;
        }
        picture.shapes.push_back(std::move(shape));
    }
}

} // namespace controller
