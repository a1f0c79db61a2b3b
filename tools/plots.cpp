#include "tools/plots.h"

#include "model/catalogue.h"
#include "tools/comparison.h"
#include "tools/drawing.h"
#include "tools/planetdata.h"
#include "tools/swingmodel.h"

#include <QColor>
#include <QFile>
#include <QFontMetricsF>
#include <QPainter>
#include <QPolygonF>
#include <QSize>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <optional>

namespace pictures
{

namespace
{

// One look for all ten plots: the model red, the orbit without the transit grey, measured points
// violet, the contacts light grey.
const QColor kModel(200, 30, 30);
const QColor kTrend(150, 150, 150);
const QColor kPoints(125, 40, 165);
const QColor kContact(175, 175, 175);
const QColor kDarkGrey(80, 80, 80);
const QColor kUnchecked(170, 0, 0);

QByteArray readResource(std::string_view path)
{
    QFile file(QString::fromUtf8(path.data(), qsizetype(path.size())));
    if (!file.open(QIODevice::ReadOnly))
        throw Failure("cannot read the embedded file " + std::string(path));
    return file.readAll();
}

// --- axes -------------------------------------------------------------------------------------

// A step of 1, 2, 2.5 or 5 times a power of ten that cuts span into about `count` parts.
double niceStep(double span, int count)
{
    const double raw = span / count;
    const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    for (double m : {1.0, 2.0, 2.5, 5.0, 10.0})
        if (m * magnitude >= raw * 0.999)
            return m * magnitude;
    return 10 * magnitude;
}

int decimalsFor(double step)
{
    int decimals = 0;
    while (decimals < 6 && std::abs(step * std::pow(10.0, decimals) -
                                    std::nearbyint(step * std::pow(10.0, decimals))) > 1e-6)
        ++decimals;
    return decimals;
}

std::vector<double> ticks(double lo, double hi, double step)
{
    std::vector<double> out;
    for (double k = std::ceil(lo / step - 1e-9); k * step <= hi + 1e-9 * step; k += 1)
        out.push_back(k * step);
    return out;
}

struct DataPoint {
    double x; // hours since mid-transit
    double y;
    double error;
};

struct Content {
    swing::Params params;
    std::optional<swing::FitWithVsini> fit;
    std::vector<QPointF> model;
    std::vector<QPointF> trend;
    std::vector<DataPoint> data;
    std::vector<double> contactHours; // first, second, third, fourth; inner ones may be missing
    double xMin;
    double xMax;
};

double hoursPerPhase(const swing::Params& p) { return p.periodDays * 24; }

// The time window: the transit with a margin of a third of its length on each side, widened to
// every measured point; ends on whole half hours.
void timeWindow(Content& out)
{
    const double first = out.contactHours.front();
    const double last = out.contactHours.back();
    double lo = first - (last - first) / 3;
    double hi = last + (last - first) / 3;
    for (const auto& d : out.data) {
        lo = std::min(lo, d.x - 0.1);
        hi = std::max(hi, d.x + 0.1);
    }
    out.xMin = std::floor(lo * 2) / 2;
    out.xMax = std::ceil(hi * 2) / 2;
}

Content computeContent(const model::CatalogueEntry& entry)
{
    const model::PublishedSystem& system = *entry.published;
    Content out;
    std::vector<swing::Measurement> series;
    if (!system.measuredData.empty()) {
        const QByteArray csv = readResource(system.measuredData);
        series = swing::parseMeasurements(std::string_view(csv.constData(), csv.size()));
        if (series.empty())
            throw Failure(std::string(system.measuredData) + " holds no measurements");
        // The file gives times but no ephemeris: the mid-transit time, the velocity offset and,
        // where the record says so, v sin i are fitted to the points; the caption says which.
        const swing::Params start = swing::drawnParams(system);
        const double from = series.front().time - 0.2;
        const double to = series.back().time + 0.2;
        if (system.fitVsini) {
            out.fit = swing::fitMidTransitAndVsini(start, series, from, to);
        } else {
            const swing::Fit f = swing::fitMidTransit(start, series, from, to);
            out.fit = swing::FitWithVsini{f.tc, f.gamma, start.vsiniKms, f.chi2};
        }
    }
    out.params = swing::drawnParams(system, system.fitVsini ? out.fit : std::nullopt);
    const swing::Params& p = out.params;
    const double toHours = hoursPerPhase(p);
    if (out.fit) {
        const int freedom = int(series.size()) - (system.fitVsini ? 3 : 2);
        std::printf("Image%d: %zu points, fitted mid-transit %.5f, offset %.1f m/s, v sin i %.2f "
                    "km/s, chi2 %.1f, reduced %.2f\n",
                    entry.measuredImage, series.size(), out.fit->tc, out.fit->gamma,
                    out.fit->vsiniKms, out.fit->chi2, out.fit->chi2 / freedom);
        for (const auto& m : series) {
            const double phase = (m.time - out.fit->tc) / p.periodDays;
            // The orbit (the star's motion around the common centre of mass) is removed, so the
            // points show the swing alone.
            out.data.push_back({phase * toHours,
                                m.value - out.fit->gamma - swing::orbitalVelocity(p, phase),
                                m.error});
        }
    }
    const swing::Contacts c = swing::contacts(p);
    if (!(c.last > c.first))
        throw Failure("Image" + std::to_string(entry.measuredImage) +
                      ": the planet misses the star");
    for (double phase : {c.first, c.second, c.third, c.last})
        out.contactHours.push_back(phase * toHours);
    timeWindow(out);

    // About one sample per pixel of the frame: finer steps only add stroke artefacts.
    constexpr int kSamples = 380;
    const bool withTrend = out.data.empty();
    for (int i = 0; i <= kSamples; ++i) {
        const double x = out.xMin + (out.xMax - out.xMin) * i / kSamples;
        const double phase = x / toHours;
        // Zero is the system's mean velocity: the star's orbital velocity itself, which on an
        // eccentric orbit is K e cos(w) away from zero at mid-transit.
        const double trend = withTrend ? swing::orbitalVelocity(p, phase) : 0.0;
        out.model.emplace_back(x, trend + swing::transitSwing(p, phase));
        if (withTrend)
            out.trend.emplace_back(x, trend);
    }
    return out;
}

// --- drawing ----------------------------------------------------------------------------------

struct Range {
    double lo;
    double hi;
};

// The content's range with a margin; zero always inside, so the sign is visible.
Range yRange(const Content& content)
{
    double lo = 0, hi = 0;
    for (const auto& pt : content.model) {
        lo = std::min(lo, pt.y());
        hi = std::max(hi, pt.y());
    }
    for (const auto& d : content.data) {
        lo = std::min(lo, d.y - d.error);
        hi = std::max(hi, d.y + d.error);
    }
    const double pad = 0.12 * (hi - lo);
    return {lo - pad, hi + pad};
}

void drawPlot(QPainter& painter, const model::CatalogueEntry& entry, const Content& content,
              const std::vector<swing::CaptionLine>& captions)
{
    const model::PublishedSystem& system = *entry.published;
    const double width = system.shownWidth;
    const double height = system.shownHeight;
    const QString name = QStringLiteral("Image%1").arg(entry.measuredImage);

    const QFont titleFont = textFont(12, true);
    const QFont tickFont = textFont(10);
    const QFont labelFont = textFont(10);
    const QFont captionFont = textFont(10);
    const QFont uncheckedFont = textFont(10, true);
    const QFontMetricsF tickMetrics(tickFont);
    const double lineHeight = 12;

    // Vertical axis: nice ticks inside the range.
    const Range y = yRange(content);
    const double yStep = niceStep(y.hi - y.lo, 4);
    const int yDecimals = decimalsFor(yStep);
    const std::vector<double> yTicks = ticks(y.lo, y.hi, yStep);
    double yLabelWidth = 0;
    for (double v : yTicks)
        yLabelWidth =
            std::max(yLabelWidth, tickMetrics.horizontalAdvance(germanNumber(v, yDecimals)));

    const double bottomText = height - 3; // Image12 loses its last row in the window
    const double captionTop = bottomText - lineHeight * double(captions.size());
    const double xStep = niceStep(content.xMax - content.xMin, 7);
    const int xDecimals = decimalsFor(xStep);
    const std::vector<double> xTicks = ticks(content.xMin, content.xMax, xStep);
    // Room on the right for half of the last tick label, which may stand at the frame's edge.
    const double lastHalf =
        tickMetrics.horizontalAdvance(germanNumber(xTicks.back(), xDecimals)) / 2;
    const QRectF plot(QPointF(8 + yLabelWidth + 5, 30),
                      QPointF(width - std::max(8.0, lastHalf + 3), captionTop - 26));

    const auto px = [&](double x) {
        return plot.left() + (x - content.xMin) / (content.xMax - content.xMin) * plot.width();
    };
    const auto py = [&](double v) {
        return plot.bottom() - (v - y.lo) / (y.hi - y.lo) * plot.height();
    };

    // Title and legend.
    const QString title = QString::fromUtf8(entry.caption.data(), qsizetype(entry.caption.size()));
    painter.setPen(Qt::black);
    painter.setFont(titleFont);
    painter.drawText(QPointF(4, 13), title);
    const double titleEnd = 4 + QFontMetricsF(titleFont).horizontalAdvance(title);

    struct LegendItem {
        QString text;
        QColor colour;
        bool point;
    };
    std::vector<LegendItem> legend{{QStringLiteral("Modell"), kModel, false}};
    if (!content.trend.empty())
        legend.push_back({QStringLiteral("Bahnbewegung ohne Transit"), kTrend, false});
    if (!content.data.empty())
        legend.push_back({QStringLiteral("Messwerte"), kPoints, true});
    painter.setFont(labelFont);
    double legendX = width - 6;
    for (auto it = legend.rbegin(); it != legend.rend(); ++it) {
        const double textWidth = QFontMetricsF(labelFont).horizontalAdvance(it->text);
        legendX -= textWidth;
        painter.setPen(Qt::black);
        painter.drawText(QPointF(legendX, 12), it->text);
        legendX -= 20;
        if (it->point) {
            painter.setPen(QPen(it->colour, 1));
            painter.setBrush(it->colour);
            painter.drawEllipse(QPointF(legendX + 8, 8), 2.5, 2.5);
            painter.drawLine(QPointF(legendX + 8, 3), QPointF(legendX + 8, 13));
            painter.setBrush(Qt::NoBrush);
        } else {
            painter.setPen(QPen(it->colour, it->colour == kModel ? 1.8 : 1.0));
            painter.drawLine(QPointF(legendX, 8), QPointF(legendX + 16, 8));
        }
        legendX -= 12;
    }
    if (legendX < titleEnd + 8)
        throw Failure(name.toStdString() + ": legend runs into the title");

    // The vertical axis's title stands above it, level, with the sign convention.
    const QString yTitle =
        content.data.empty()
            ? QStringLiteral("Radialgeschwindigkeit in m/s, 0 = Mittel des Systems (+: Stern "
                             "entfernt sich)")
            : QStringLiteral("Radialgeschwindigkeit minus Bahnbewegung in m/s (+: Stern "
                             "entfernt sich)");
    checkedWidth(labelFont, yTitle, width - 8, name + " y axis title");
    painter.setPen(Qt::black);
    painter.drawText(QPointF(4, 26), yTitle);

    // Frame, ticks and tick labels.
    painter.setFont(tickFont);
    painter.setPen(QPen(kDarkGrey, 1));
    for (double v : yTicks) {
        const double yy = std::nearbyint(py(v)) + 0.5;
        painter.drawLine(QPointF(plot.left(), yy), QPointF(plot.left() + 4, yy));
        painter.drawLine(QPointF(plot.right() - 4, yy), QPointF(plot.right(), yy));
        const QString label = germanNumber(v, yDecimals);
        painter.setPen(Qt::black);
        painter.drawText(QRectF(plot.left() - 5 - yLabelWidth, yy - 7, yLabelWidth, 14),
                         Qt::AlignRight | Qt::AlignVCenter, label);
        painter.setPen(QPen(kDarkGrey, 1));
    }
    double lastLabelRight = -1e9;
    for (double v : xTicks) {
        const double xx = std::nearbyint(px(v)) + 0.5;
        painter.drawLine(QPointF(xx, plot.bottom()), QPointF(xx, plot.bottom() - 4));
        painter.drawLine(QPointF(xx, plot.top()), QPointF(xx, plot.top() + 4));
        const QString label = germanNumber(v, xDecimals);
        const double w = tickMetrics.horizontalAdvance(label);
        if (xx - w / 2 < lastLabelRight + 6)
            throw Failure(name.toStdString() + ": x tick labels overlap");
        lastLabelRight = xx + w / 2;
        painter.setPen(Qt::black);
        painter.drawText(QRectF(xx - w / 2 - 2, plot.bottom() + 2, w + 4, 12), Qt::AlignCenter,
                         label);
        painter.setPen(QPen(kDarkGrey, 1));
    }

    // Reference lines: zero velocity and mid-transit, dotted and light.
    painter.setPen(QPen(QColor(190, 190, 190), 1, Qt::DotLine));
    painter.drawLine(QPointF(plot.left(), std::nearbyint(py(0)) + 0.5),
                     QPointF(plot.right(), std::nearbyint(py(0)) + 0.5));
    painter.drawLine(QPointF(std::nearbyint(px(0)) + 0.5, plot.top()),
                     QPointF(std::nearbyint(px(0)) + 0.5, plot.bottom()));

    // The four contacts: dashed lines, numbered at the top of the frame.
    painter.setFont(tickFont);
    for (std::size_t k = 0; k < content.contactHours.size(); ++k) {
        const double hours = content.contactHours[k];
        if (!std::isfinite(hours))
            continue;
        const double xx = std::nearbyint(px(hours)) + 0.5;
        painter.setPen(QPen(kContact, 1, Qt::DashLine));
        painter.drawLine(QPointF(xx, plot.top() + 11), QPointF(xx, plot.bottom()));
        painter.setPen(kDarkGrey);
        painter.drawText(QRectF(xx - 6, plot.top(), 12, 11), Qt::AlignCenter,
                         QString::number(k + 1));
    }

    // Curves and points, clipped to the frame.
    painter.save();
    painter.setClipRect(plot);
    const auto polyline = [&](const std::vector<QPointF>& pts) {
        QPolygonF line;
        for (const QPointF& pt : pts)
            line << QPointF(px(pt.x()), py(pt.y()));
        painter.drawPolyline(line);
    };
    if (!content.trend.empty()) {
        painter.setPen(QPen(kTrend, 1));
        polyline(content.trend);
    }
    for (const auto& d : content.data) {
        const double xx = px(d.x);
        painter.setPen(QPen(kPoints, 1));
        painter.drawLine(QPointF(xx, py(d.y - d.error)), QPointF(xx, py(d.y + d.error)));
        painter.setBrush(kPoints);
        painter.drawEllipse(QPointF(xx, py(d.y)), 2.2, 2.2);
        painter.setBrush(Qt::NoBrush);
    }
    painter.setPen(QPen(kModel, 1.8, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    polyline(content.model);
    painter.restore();
    painter.setPen(QPen(kDarkGrey, 1));
    painter.drawRect(plot.adjusted(0.5, 0.5, -0.5, -0.5));

    // Axis title.
    painter.setPen(Qt::black);
    painter.setFont(labelFont);
    const QString xTitle = QStringLiteral("Zeit seit Transitmitte in h (1 bis 4: Kontakte)");
    checkedWidth(labelFont, xTitle, plot.width(), name + " x axis title");
    painter.drawText(QRectF(plot.left(), plot.bottom() + 13, plot.width(), 13), Qt::AlignCenter,
                     xTitle);

    // Captions: the points, the model, its geometry, the window's example, and what was not read
    // at its source.
    for (std::size_t i = 0; i < captions.size(); ++i) {
        const QString text = QString::fromStdString(captions[i].text);
        const QFont& font = captions[i].unchecked ? uncheckedFont : captionFont;
        painter.setFont(font);
        checkedWidth(font, text, width - 8, name + " caption");
        painter.setPen(captions[i].unchecked ? kUnchecked : QColor(Qt::black));
        painter.drawText(QPointF(4, captionTop + lineHeight * double(i + 1) - 2), text);
    }
}

} // namespace

void drawComparisonPlots(const QString& dir)
{
    for (const auto& entry : model::kCatalogue) {
        const model::PublishedSystem& system = *entry.published;
        const Content content = computeContent(entry);
        const auto captions = swing::captionLines(entry, content.fit);
        QImage picture = whitePicture(system.pictureWidth, system.pictureHeight);
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        // Drawn in the control's pixels: the window stretches Image4 and Image5 to their controls
        // without keeping proportions, so the inverse stretch here makes them look undistorted.
        painter.scale(double(system.pictureWidth) / system.shownWidth,
                      double(system.pictureHeight) / system.shownHeight);
        drawPlot(painter, entry, content, captions);
        painter.end();
        savePng(picture, dir, QStringLiteral("Image%1.png").arg(entry.measuredImage));
    }
}

} // namespace pictures
