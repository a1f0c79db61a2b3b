#include "tools/plots.h"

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

enum class Axis { Phase, Hours };

// Linear limb-darkening coefficient of all ten models. No published coefficient for these transits
// was found (tools/data/SOURCES.md, last row of the per-planet table); 0.6 is a round value for a
// Sun-like star in visible light, the band of the spectrographs that measured these transits.
constexpr double kAssumedLimbU = 0.6;

const QColor kRed(200, 30, 30);
const QColor kBlue(25, 70, 200);
const QColor kBlack(20, 20, 20);
const QColor kGrey(150, 150, 150);
const QColor kDarkGrey(80, 80, 80);
const QColor kViolet(125, 40, 165);

// One comparison plot. The axes follow the published plots of each transit where our own numbers
// allow; a number missing from tools/data/planets.csv is replaced by an assumed value, which the
// caption then names as assumed.
struct Comparison {
    int image;              // N of ImageN
    const char* csvCaption; // row of planets.csv
    const char* title;
    int screenOrder; // position of the example's radio button, 0 = top
    QSize picture;
    QSize display; // the control's size: Image4 and Image5 are stretched to it
    Axis axis;
    double xMin, xMax;
    double yMin, yMax; // range of the published plot, kept where our curve fills it
    QColor model;
    QColor trend; // invalid: no trend line (the orbit is subtracted)
    std::optional<double> assumedLambdaDeg = {};
    std::optional<double> assumedVsiniKms = {};
    std::optional<double> assumedKMs = {};
    const char* parameterSource;    // where the model's spin-orbit angle comes from
    const char* dataFile = nullptr; // measured points (resource), or none
    const char* dataSource = nullptr;
    QColor points = {};
    const char* listDesignation; // for the list of sources
    const char* listReference;
};

// Assumed values, chosen once and documented in assets/README.md:
//  - v sin i of HD 189733 (a K dwarf, slow rotator): 3 km/s; of HAT-P-3 (K dwarf): 1 km/s;
//    of HAT-P-14 and WASP-79 (F stars, faster rotators): 8 and 15 km/s;
//  - lambda of HAT-P-3: 0 degrees (aligned, as most planets around cool stars are);
//  - K of WASP-3 b: 250 m/s, of HAT-P-14 b: 200 m/s; they only set the slope of the trend line.
// clang-format off
const std::array<Comparison, 10> kComparisons{{
    {.image = 4, .csvCaption = "XO-4b", .title = "XO-4b", .screenOrder = 0,
     .picture = {597, 286}, .display = {425, 182},
     .axis = Axis::Phase, .xMin = -0.035, .xMax = 0.035, .yMin = -90, .yMax = 90,
     .model = kRed, .trend = kGrey,
     .parameterSource = "λ: Narita et al. 2010",
     .listDesignation = "XO-4b", .listReference = "Narita et al. 2010, PASJ 62, L61"},
    {.image = 5, .csvCaption = "HD 189733 b", .title = "HD 189733 b", .screenOrder = 1,
     .picture = {771, 334}, .display = {425, 201},
     .axis = Axis::Phase, .xMin = -0.03, .xMax = 0.035, .yMin = -55, .yMax = 55,
     .model = kBlue, .trend = kGrey,
     .assumedVsiniKms = 3.0,
     .parameterSource = "λ: Winn et al. 2006",
     .listDesignation = "HD 189733b", .listReference = "Winn et al. 2006, ApJ 653, L69"},
    // The whole measured series, to phase 0.07, rather than the published +-0.028: the points
    // after the transit show that the orbit was removed.
    {.image = 6, .csvCaption = "XO-3 b", .title = "XO-3 b", .screenOrder = 2,
     .picture = {425, 200}, .display = {425, 200},
     .axis = Axis::Phase, .xMin = -0.03, .xMax = 0.075, .yMin = -160, .yMax = 40,
     .model = kRed, .trend = {},
     .parameterSource = "λ: Hirano et al. 2011",
     .dataFile = ":/data/rv/XO-3_Winn2009_Keck-HIRES.csv",
     .dataSource = "Winn et al. 2009, Keck/HIRES", .points = kViolet,
     .listDesignation = "XO-3b",
     .listReference = "Winn et al. 2009, ApJ 700, 302 (Messwerte); Hirano et al. 2011, PASJ 63, L57"},
    {.image = 7, .csvCaption = "WASP 3 b", .title = "WASP 3 b", .screenOrder = 3,
     .picture = {425, 200}, .display = {425, 200},
     .axis = Axis::Hours, .xMin = -2, .xMax = 3, .yMin = -200, .yMax = 200,
     .model = kBlack, .trend = kGrey,
     .assumedKMs = 250.0,
     .parameterSource = "λ: Tripathi et al. 2010",
     .listDesignation = "WASP 3b", .listReference = "Tripathi et al. 2010, ApJ 715, 421"},
    {.image = 8, .csvCaption = "HAT-P-18 b", .title = "HAT-P-18 b", .screenOrder = 5,
     .picture = {425, 200}, .display = {425, 200},
     .axis = Axis::Phase, .xMin = -0.02, .xMax = 0.02, .yMin = -25, .yMax = 15,
     .model = kRed, .trend = kGrey,
     .parameterSource = "λ, v sin i: Esposito et al. 2014",
     .listDesignation = "HAT-P-18b", .listReference = "Esposito et al. 2014, A&A, L13"},
    {.image = 9, .csvCaption = "WASP 8 b", .title = "WASP 8 b", .screenOrder = 7,
     .picture = {425, 206}, .display = {425, 206},
     .axis = Axis::Phase, .xMin = -0.02, .xMax = 0.02, .yMin = -15, .yMax = 25,
     .model = kBlue, .trend = kGrey,
     .parameterSource = "λ, v sin i: Queloz et al. 2010",
     .listDesignation = "WASP 8b", .listReference = "Queloz et al. 2010, A&A 517, L1"},
    {.image = 10, .csvCaption = "WASP 17 b", .title = "WASP 17 b", .screenOrder = 8,
     .picture = {425, 200}, .display = {425, 200},
     .axis = Axis::Hours, .xMin = -3.5, .xMax = 3.5, .yMin = -250, .yMax = 300,
     .model = kRed, .trend = kDarkGrey,
     .parameterSource = "λ: Bayliss et al. 2010",
     .listDesignation = "WASP 17b", .listReference = "Bayliss et al. 2010, ApJ 722, L224"},
    {.image = 11, .csvCaption = "WASP 79 b", .title = "WASP 79 b", .screenOrder = 9,
     .picture = {425, 200}, .display = {425, 200},
     .axis = Axis::Hours, .xMin = -3.5, .xMax = 3.5, .yMin = -200, .yMax = 350,
     .model = kBlack, .trend = kGrey,
     .assumedVsiniKms = 15.0,
     .parameterSource = "λ: Brown et al. 2017",
     .listDesignation = "WASP 79b", .listReference = "Brown et al. 2017, arXiv:1610.00600"},
    // The control shows 205 of the 206 rows; the captions end above the last one.
    {.image = 12, .csvCaption = "HAT-P-3", .title = "HAT-P-3 b", .screenOrder = 4,
     .picture = {425, 206}, .display = {425, 205},
     .axis = Axis::Phase, .xMin = -0.023, .xMax = 0.03, .yMin = -25, .yMax = 25,
     .model = kRed, .trend = kGrey,
     .assumedLambdaDeg = 0.0, .assumedVsiniKms = 1.0,
     .parameterSource = "Bahndaten: Torres et al. 2007",
     .listDesignation = "HAT-P-3b",
     .listReference = "Torres et al. 2007, ApJ 666, L121 (λ und v sin i angenommen)"},
    {.image = 13, .csvCaption = "HAT-P-14 b", .title = "HAT-P-14 b", .screenOrder = 6,
     .picture = {425, 205}, .display = {425, 205},
     .axis = Axis::Hours, .xMin = -2, .xMax = 2, .yMin = -55, .yMax = 25,
     .model = kBlack, .trend = kGrey,
     .assumedVsiniKms = 8.0, .assumedKMs = 200.0,
     .parameterSource = "λ: Winn et al. 2011",
     .listDesignation = "HAT-P-14b",
     .listReference = "Winn et al. 2011, AJ 141, 63; Torres et al. 2010, ApJ 715, 458"},
}};
// clang-format on

QByteArray readResource(const char* path)
{
    QFile file(QString::fromUtf8(path));
    if (!file.open(QIODevice::ReadOnly))
        throw Failure(std::string("cannot read the embedded file ") + path);
    return file.readAll();
}

const std::vector<swing::PlanetRow>& planetTable()
{
    static const std::vector<swing::PlanetRow> rows = [] {
        const QByteArray csv = readResource(":/data/planets.csv");
        return swing::parsePlanets(std::string_view(csv.constData(), csv.size()));
    }();
    return rows;
}

const swing::PlanetRow& planetRow(const char* caption)
{
    for (const auto& row : planetTable())
        if (row.caption == caption)
            return row;
    throw Failure(std::string("planets.csv has no row ") + caption);
}

double required(const std::optional<double>& v, const Comparison& c, const char* field)
{
    if (!v)
        throw Failure(std::string(c.csvCaption) + ": " + field +
                      " is missing in planets.csv and no value is assumed");
    return *v;
}

// A published value, or the assumed one (published wins: an assumption must never hide data).
double publishedOr(const std::optional<double>& published, const std::optional<double>& assumed,
                   const Comparison& c, const char* field)
{
    if (published && assumed)
        throw Failure(std::string(c.csvCaption) + ": " + field +
                      " is published now; drop the assumed value");
    return published ? *published : required(assumed, c, field);
}

swing::Params paramsFor(const Comparison& c)
{
    const swing::PlanetRow& row = planetRow(c.csvCaption);
    swing::Params p;
    p.lambdaDeg = publishedOr(row.lambdaDeg, c.assumedLambdaDeg, c, "lambda_deg");
    p.vsiniKms = publishedOr(row.vsiniKms, c.assumedVsiniKms, c, "vsini_kms");
    p.kMs = publishedOr(row.kMs, c.assumedKMs, c, "k_ms");
    p.b = required(row.b, c, "b");
    p.rpRs = required(row.rpRs, c, "rp_rs");
    p.aRs = required(row.aRs, c, "a_rs");
    p.periodDays = required(row.periodDays, c, "period_d");
    p.ecc = row.ecc.value_or(0);
    p.omegaDeg = row.omegaDeg.value_or(90);
    p.limbU = row.limbU1.value_or(kAssumedLimbU);
    return p;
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
    double x;
    double y;
    double error;
};

struct Content {
    std::vector<QPointF> model;
    std::vector<QPointF> trend;
    std::vector<DataPoint> data;
    QStringList captions; // bottom lines, first is the source
};

Content computeContent(const Comparison& c, const swing::Params& p)
{
    Content out;
    const double toPhase = c.axis == Axis::Phase ? 1.0 : 1.0 / (p.periodDays * 24);
    std::optional<swing::Fit> fit;
    if (c.dataFile) {
        const QByteArray csv = readResource(c.dataFile);
        const auto series = swing::parseMeasurements(std::string_view(csv.constData(), csv.size()));
        if (series.empty())
            throw Failure(std::string(c.dataFile) + " holds no measurements");
        // The file gives times but no ephemeris: the mid-transit time and the velocity offset
        // are fitted to the points with the model's shape held fixed.
        fit = swing::fitMidTransit(p, series, series.front().time - 0.2, series.back().time + 0.2);
        std::printf("Image%d: %zu points, fitted mid-transit %.5f, offset %.1f m/s, chi2 %.1f\n",
                    c.image, series.size(), fit->tc, fit->gamma, fit->chi2);
        for (const auto& m : series) {
            const double phase = (m.time - fit->tc) / p.periodDays;
            const double x = phase / toPhase;
            // The orbit (the star's motion around the common centre of mass) is removed, so the
            // points show the swing alone.
            out.data.push_back(
                {x, m.value - fit->gamma - swing::orbitalVelocity(p, phase), m.error});
        }
    }
    // About one sample per pixel of the frame: finer steps only add stroke artefacts.
    constexpr int kSamples = 380;
    for (int i = 0; i <= kSamples; ++i) {
        const double x = c.xMin + (c.xMax - c.xMin) * i / kSamples;
        const double phase = x * toPhase;
        const double trend = c.trend.isValid() ? swing::orbitalTrend(p, phase) : 0.0;
        out.model.emplace_back(x, trend + swing::transitSwing(p, phase));
        if (c.trend.isValid())
            out.trend.emplace_back(x, trend);
    }

    const QString modelLine =
        c.dataFile ? QStringLiteral("Kurve: Modell mit veröffentlichten Parametern (%1)")
                   : QStringLiteral("Modell mit veröffentlichten Parametern (%1)");
    if (c.dataFile)
        out.captions << QStringLiteral("Punkte: Messwerte %1, Bahnbewegung abgezogen")
                            .arg(QString::fromUtf8(c.dataSource));
    out.captions << modelLine.arg(QString::fromUtf8(c.parameterSource));

    QStringList assumed;
    if (c.assumedLambdaDeg)
        assumed << QStringLiteral("λ = %1°").arg(germanNumber(*c.assumedLambdaDeg, 0));
    if (c.assumedVsiniKms)
        assumed << QStringLiteral("v sin i = %1 km/s").arg(germanNumber(*c.assumedVsiniKms, 0));
    if (c.assumedKMs)
        assumed << QStringLiteral("Bahnamplitude K = %1 m/s").arg(germanNumber(*c.assumedKMs, 0));
    if (!planetRow(c.csvCaption).limbU1)
        assumed << QStringLiteral("Randverdunkelung u = %1").arg(germanNumber(kAssumedLimbU, 1));
    out.captions << QStringLiteral("angenommen: ") + assumed.join(QStringLiteral(", "));
    return out;
}

// --- drawing ----------------------------------------------------------------------------------

struct Range {
    double lo;
    double hi;
};

// The published plot's range where our content fills at least 70 % of it; otherwise the range of
// our content, so a small curve is not lost in an empty frame.
Range yRange(const Comparison& c, const Content& content)
{
    double lo = 0, hi = 0;
    for (const auto& pt : content.model) {
        lo = std::min(lo, pt.y());
        hi = std::max(hi, pt.y());
    }
    for (const auto& d : content.data) {
        if (d.x < c.xMin || d.x > c.xMax)
            continue;
        lo = std::min(lo, d.y - d.error);
        hi = std::max(hi, d.y + d.error);
    }
    const double pad = 0.12 * (hi - lo);
    lo -= pad;
    hi += pad;
    if (lo >= c.yMin && hi <= c.yMax && (hi - lo) >= 0.7 * (c.yMax - c.yMin))
        return {c.yMin, c.yMax};
    return {lo, hi};
}

void drawPlot(QPainter& painter, const Comparison& c, const Content& content)
{
    const double width = c.display.width();
    const double height = c.display.height();

    const QFont titleFont = textFont(12, true);
    const QFont tickFont = textFont(10);
    const QFont labelFont = textFont(10);
    const QFont captionFont = textFont(10);
    const QFontMetricsF tickMetrics(tickFont);
    const double lineHeight = 12;

    // Vertical axis: nice ticks inside the range.
    Range y = yRange(c, content);
    const double yStep = niceStep(y.hi - y.lo, 5);
    const int yDecimals = decimalsFor(yStep);
    const std::vector<double> yTicks = ticks(y.lo, y.hi, yStep);
    double yLabelWidth = 0;
    for (double v : yTicks)
        yLabelWidth =
            std::max(yLabelWidth, tickMetrics.horizontalAdvance(germanNumber(v, yDecimals)));

    const double bottomText = height - 3; // Image12 loses its last row in the window
    const double captionTop = bottomText - lineHeight * content.captions.size();
    // Room on the right for half of the last tick label, which may stand at the frame's edge.
    const double xStep = niceStep(c.xMax - c.xMin, c.axis == Axis::Phase ? 6 : 7);
    const int xDecimals = decimalsFor(xStep);
    const std::vector<double> xTicks = ticks(c.xMin, c.xMax, xStep);
    const double lastHalf =
        tickMetrics.horizontalAdvance(germanNumber(xTicks.back(), xDecimals)) / 2;
    const QRectF plot(QPointF(16 + yLabelWidth + 5, 20),
                      QPointF(width - std::max(10.0, lastHalf + 3), captionTop - 26));

    const auto px = [&](double x) {
        return plot.left() + (x - c.xMin) / (c.xMax - c.xMin) * plot.width();
    };
    const auto py = [&](double v) {
        return plot.bottom() - (v - y.lo) / (y.hi - y.lo) * plot.height();
    };

    // Title and legend.
    painter.setPen(Qt::black);
    painter.setFont(titleFont);
    painter.drawText(QPointF(plot.left(), 14), QString::fromUtf8(c.title));
    const double titleEnd =
        plot.left() + QFontMetricsF(titleFont).horizontalAdvance(QString::fromUtf8(c.title));

    struct LegendItem {
        QString text;
        QColor colour;
        bool point;
    };
    std::vector<LegendItem> legend{{QStringLiteral("Modell"), c.model, false}};
    if (c.trend.isValid())
        legend.push_back({QStringLiteral("Bahntrend ohne Transit"), c.trend, false});
    if (c.dataFile)
        legend.push_back({QStringLiteral("Messwerte"), c.points, true});
    painter.setFont(labelFont);
    double legendX = plot.right();
    for (auto it = legend.rbegin(); it != legend.rend(); ++it) {
        const double textWidth = QFontMetricsF(labelFont).horizontalAdvance(it->text);
        legendX -= textWidth;
        painter.setPen(Qt::black);
        painter.drawText(QPointF(legendX, 13), it->text);
        legendX -= 20;
        if (it->point) {
            painter.setPen(QPen(it->colour, 1));
            painter.setBrush(it->colour);
            painter.drawEllipse(QPointF(legendX + 8, 9), 2.5, 2.5);
            painter.drawLine(QPointF(legendX + 8, 4), QPointF(legendX + 8, 14));
            painter.setBrush(Qt::NoBrush);
        } else {
            painter.setPen(QPen(it->colour, it->colour == c.model ? 1.8 : 1.0));
            painter.drawLine(QPointF(legendX, 9), QPointF(legendX + 16, 9));
        }
        legendX -= 12;
    }
    if (legendX < titleEnd + 8)
        throw Failure("Image" + std::to_string(c.image) + ": legend runs into the title");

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
            throw Failure("Image" + std::to_string(c.image) + ": x tick labels overlap");
        lastLabelRight = xx + w / 2;
        painter.setPen(Qt::black);
        painter.drawText(QRectF(xx - w / 2 - 2, plot.bottom() + 2, w + 4, 12), Qt::AlignCenter,
                         label);
        painter.setPen(QPen(kDarkGrey, 1));
    }

    // Reference lines: zero velocity and mid-transit, dotted and light.
    painter.setPen(QPen(QColor(190, 190, 190), 1, Qt::DotLine));
    if (y.lo < 0 && y.hi > 0)
        painter.drawLine(QPointF(plot.left(), std::nearbyint(py(0)) + 0.5),
                         QPointF(plot.right(), std::nearbyint(py(0)) + 0.5));
    painter.drawLine(QPointF(std::nearbyint(px(0)) + 0.5, plot.top()),
                     QPointF(std::nearbyint(px(0)) + 0.5, plot.bottom()));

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
        painter.setPen(QPen(c.trend, 1));
        polyline(content.trend);
    }
    for (const auto& d : content.data) {
        const double xx = px(d.x);
        painter.setPen(QPen(c.points, 1));
        painter.drawLine(QPointF(xx, py(d.y - d.error)), QPointF(xx, py(d.y + d.error)));
        painter.setBrush(c.points);
        painter.drawEllipse(QPointF(xx, py(d.y)), 2.2, 2.2);
        painter.setBrush(Qt::NoBrush);
    }
    painter.setPen(QPen(c.model, 1.8, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    polyline(content.model);
    painter.restore();
    painter.setPen(QPen(kDarkGrey, 1));
    painter.drawRect(plot.adjusted(0.5, 0.5, -0.5, -0.5));

    // Axis titles.
    painter.setPen(Qt::black);
    painter.setFont(labelFont);
    const QString xTitle = c.axis == Axis::Phase ? QStringLiteral("Bahnphase (0 = Transitmitte)")
                                                 : QStringLiteral("Zeit [h] (0 = Transitmitte)");
    checkedWidth(labelFont, xTitle, plot.width(), "x axis title");
    painter.drawText(QRectF(plot.left(), plot.bottom() + 13, plot.width(), 13), Qt::AlignCenter,
                     xTitle);
    const QString yTitle = QStringLiteral("Radialgeschwindigkeit [m/s]");
    // Centred on the frame; where the frame is shorter than the title, it may reach up beside the
    // plot's title, never down into the captions.
    const double yTitleWidth = checkedWidth(labelFont, yTitle, captionTop - 4, "y axis title");
    const double centre = std::clamp((plot.top() + plot.bottom()) / 2, 2 + yTitleWidth / 2,
                                     captionTop - 2 - yTitleWidth / 2);
    painter.save();
    painter.translate(3, centre);
    painter.rotate(-90);
    painter.drawText(QRectF(-yTitleWidth / 2 - 2, 0, yTitleWidth + 4, 12), Qt::AlignCenter, yTitle);
    painter.restore();

    // Captions: source first, then what is assumed.
    painter.setFont(captionFont);
    for (int i = 0; i < content.captions.size(); ++i) {
        checkedWidth(captionFont, content.captions[i], width - 8,
                     "Image" + QString::number(c.image) + " caption");
        painter.setPen(i + 1 == content.captions.size() ? kDarkGrey : QColor(Qt::black));
        painter.drawText(QPointF(4, captionTop + lineHeight * (i + 1) - 2), content.captions[i]);
    }
}

} // namespace

std::vector<SourceRow> sourceRows()
{
    std::vector<SourceRow> rows(kComparisons.size());
    for (const auto& c : kComparisons)
        rows.at(c.screenOrder) = {QString::fromUtf8(c.listDesignation),
                                  QString::fromUtf8(c.listReference)};
    return rows;
}

void drawComparisonPlots(const QString& dir)
{
    for (const auto& c : kComparisons) {
        const swing::Params p = paramsFor(c);
        const Content content = computeContent(c, p);
        QImage picture = whitePicture(c.picture.width(), c.picture.height());
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        // Drawn in the control's pixels: the window stretches Image4 and Image5 to their controls
        // without keeping proportions, so the inverse stretch here makes them look undistorted.
        painter.scale(double(c.picture.width()) / c.display.width(),
                      double(c.picture.height()) / c.display.height());
        drawPlot(painter, c, content);
        painter.end();
        savePng(picture, dir, QStringLiteral("Image%1.png").arg(c.image));
    }
}

} // namespace pictures
