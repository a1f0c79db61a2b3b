#include "tools/plots.h"

#include "model/catalogue.h"
#include "model/planetdata.h"
#include "model/swingmodel.h"
#include "tools/comparison.h"
#include "tools/drawing.h"
#include "tools/plottexts.h"

#include <QBuffer>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>
#include <QPolygonF>
#include <QSaveFile>
#include <QSize>
#include <QSvgGenerator>
#include <QTranslator>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <memory>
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

QByteArray readResource(std::string_view path)
{
    QFile file(QString::fromUtf8(path.data(), qsizetype(path.size())));
    if (!file.open(QIODevice::ReadOnly))
        throw Failure("cannot read the embedded file " + std::string(path));
    return file.readAll();
}

// An SVG file as Qt's generator writes what the painter draws, saved whole or not at all.
class SvgWriter
{
  public:
    SvgWriter(const QString& dir, const QString& name, QSize size)
        : m_path(QDir(dir).filePath(name))
    {
        m_generator.setOutputDevice(&m_buffer);
        m_generator.setSize(size);
        m_generator.setViewBox(QRect(QPoint(0, 0), size));
        m_generator.setResolution(96);
    }
    QPaintDevice* device() { return &m_generator; }
    void finish()
    {
        QSaveFile file(m_path);
        if (!file.open(QIODevice::WriteOnly) || file.write(m_buffer.data()) < 0 || !file.commit())
            throw Failure("cannot write " + m_path.toStdString());
    }

  private:
    QString m_path;
    QBuffer m_buffer;
    QSvgGenerator m_generator;
};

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

// What one picture is drawn with: its language, its size in the control's pixels and the fonts.
struct Sheet {
    const swing::Wording& wording;
    QString name; // "Image4", for messages
    double width;
    double height;
    QFont titleFont = textFont(12, true);
    QFont labelFont = textFont(10); // legend, axis titles, ticks and captions
    static constexpr double kLineHeight = 12;

    QString tr(const char* german) const
    {
        return QString::fromStdString(wording(plots::kPlotContext, german));
    }
    QString number(double value, int decimals) const
    {
        return QString::fromStdString(swing::numberText(value, decimals, wording.decimalSeparator));
    }
};

// The frame of the curves with its ticks, and where its values land.
struct Axes {
    Range y;
    std::vector<double> yTicks;
    int yDecimals;
    double yLabelWidth;
    double xMin;
    double xMax;
    std::vector<double> xTicks;
    int xDecimals;
    QRectF plot;

    double px(double x) const { return plot.left() + (x - xMin) / (xMax - xMin) * plot.width(); }
    double py(double v) const { return plot.bottom() - (v - y.lo) / (y.hi - y.lo) * plot.height(); }
};

// Nice ticks inside the ranges; the frame leaves room for the tick labels on the left, for half of
// the last x label on the right, for title and legend above and for the captions below.
Axes layoutAxes(const Sheet& sheet, const Content& content, double captionTop)
{
    const QFontMetricsF metrics(sheet.labelFont);
    Axes a;
    a.y = yRange(content);
    const double yStep = niceStep(a.y.hi - a.y.lo, 4);
    a.yDecimals = decimalsFor(yStep);
    a.yTicks = ticks(a.y.lo, a.y.hi, yStep);
    a.yLabelWidth = 0;
    for (double v : a.yTicks)
        a.yLabelWidth =
            std::max(a.yLabelWidth, metrics.horizontalAdvance(sheet.number(v, a.yDecimals)));
    a.xMin = content.xMin;
    a.xMax = content.xMax;
    const double xStep = niceStep(a.xMax - a.xMin, 7);
    a.xDecimals = decimalsFor(xStep);
    a.xTicks = ticks(a.xMin, a.xMax, xStep);
    const double lastHalf =
        metrics.horizontalAdvance(sheet.number(a.xTicks.back(), a.xDecimals)) / 2;
    a.plot = QRectF(QPointF(8 + a.yLabelWidth + 5, 30),
                    QPointF(sheet.width - std::max(8.0, lastHalf + 3), captionTop - 26));
    return a;
}

// The example's name on the left, the legend of the lines on the right, and the vertical axis's
// title below them, level, with the sign convention.
void drawHeading(QPainter& painter, const Sheet& sheet, const model::CatalogueEntry& entry,
                 const Content& content)
{
    const std::string_view planet = model::planetName(entry);
    const QString title = QString::fromUtf8(planet.data(), qsizetype(planet.size()));
    painter.setPen(Qt::black);
    painter.setFont(sheet.titleFont);
    painter.drawText(QPointF(4, 13), title);
    const double titleEnd = 4 + QFontMetricsF(sheet.titleFont).horizontalAdvance(title);

    struct LegendItem {
        QString text;
        QColor colour;
        bool point;
    };
    std::vector<LegendItem> legend{{sheet.tr(plots::kModel), kModel, false}};
    if (!content.trend.empty())
        legend.push_back({sheet.tr(plots::kOrbitWithoutTransit), kTrend, false});
    if (!content.data.empty())
        legend.push_back({sheet.tr(plots::kMeasured), kPoints, true});
    painter.setFont(sheet.labelFont);
    double legendX = sheet.width - 6;
    for (auto it = legend.rbegin(); it != legend.rend(); ++it) {
        legendX -= QFontMetricsF(sheet.labelFont).horizontalAdvance(it->text);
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
        throw Failure(sheet.name.toStdString() + ": legend runs into the title");

    const QString yTitle =
        sheet.tr(content.data.empty() ? plots::kVelocityAxis : plots::kVelocityMinusOrbitAxis);
    checkedWidth(sheet.labelFont, yTitle, sheet.width - 8, sheet.name + " y axis title");
    painter.setPen(Qt::black);
    painter.drawText(QPointF(4, 26), yTitle);
}

// Ticks on both sides of the frame with their labels, the dotted zero and mid-transit lines, the
// four contacts dashed and numbered, and the time axis's title.
void drawAxes(QPainter& painter, const Sheet& sheet, const Axes& a, const Content& content)
{
    const QFontMetricsF metrics(sheet.labelFont);
    painter.setFont(sheet.labelFont);
    painter.setPen(QPen(kDarkGrey, 1));
    for (double v : a.yTicks) {
        const double yy = std::nearbyint(a.py(v)) + 0.5;
        painter.drawLine(QPointF(a.plot.left(), yy), QPointF(a.plot.left() + 4, yy));
        painter.drawLine(QPointF(a.plot.right() - 4, yy), QPointF(a.plot.right(), yy));
        painter.setPen(Qt::black);
        painter.drawText(QRectF(a.plot.left() - 5 - a.yLabelWidth, yy - 7, a.yLabelWidth, 14),
                         Qt::AlignRight | Qt::AlignVCenter, sheet.number(v, a.yDecimals));
        painter.setPen(QPen(kDarkGrey, 1));
    }
    double lastLabelRight = -1e9;
    for (double v : a.xTicks) {
        const double xx = std::nearbyint(a.px(v)) + 0.5;
        painter.drawLine(QPointF(xx, a.plot.bottom()), QPointF(xx, a.plot.bottom() - 4));
        painter.drawLine(QPointF(xx, a.plot.top()), QPointF(xx, a.plot.top() + 4));
        const QString label = sheet.number(v, a.xDecimals);
        const double w = metrics.horizontalAdvance(label);
        if (xx - w / 2 < lastLabelRight + 6)
            throw Failure(sheet.name.toStdString() + ": x tick labels overlap");
        lastLabelRight = xx + w / 2;
        painter.setPen(Qt::black);
        painter.drawText(QRectF(xx - w / 2 - 2, a.plot.bottom() + 2, w + 4, 12), Qt::AlignCenter,
                         label);
        painter.setPen(QPen(kDarkGrey, 1));
    }

    painter.setPen(QPen(QColor(190, 190, 190), 1, Qt::DotLine));
    const double zero = std::nearbyint(a.py(0)) + 0.5;
    const double middle = std::nearbyint(a.px(0)) + 0.5;
    painter.drawLine(QPointF(a.plot.left(), zero), QPointF(a.plot.right(), zero));
    painter.drawLine(QPointF(middle, a.plot.top()), QPointF(middle, a.plot.bottom()));

    for (std::size_t k = 0; k < content.contactHours.size(); ++k) {
        const double hours = content.contactHours[k];
        if (!std::isfinite(hours))
            continue;
        const double xx = std::nearbyint(a.px(hours)) + 0.5;
        painter.setPen(QPen(kContact, 1, Qt::DashLine));
        painter.drawLine(QPointF(xx, a.plot.top() + 11), QPointF(xx, a.plot.bottom()));
        painter.setPen(kDarkGrey);
        painter.drawText(QRectF(xx - 6, a.plot.top(), 12, 11), Qt::AlignCenter,
                         QString::number(k + 1));
    }

    painter.setPen(Qt::black);
    const QString xTitle = sheet.tr(plots::kTimeAxis);
    checkedWidth(sheet.labelFont, xTitle, a.plot.width(), sheet.name + " x axis title");
    painter.drawText(QRectF(a.plot.left(), a.plot.bottom() + 13, a.plot.width(), 13),
                     Qt::AlignCenter, xTitle);
}

// The orbit without the transit, the measured points with their error bars and the model curve,
// then the frame over them. Nothing is clipped (a vector picture keeps no clip), so a point
// outside the frame stops the generator.
void drawCurves(QPainter& painter, const Sheet& sheet, const Axes& a, const Content& content)
{
    const QRectF inside = a.plot.adjusted(-0.01, -0.01, 0.01, 0.01);
    const auto place = [&](double x, double y) {
        const QPointF at(a.px(x), a.py(y));
        if (!inside.contains(at))
            throw Failure(sheet.name.toStdString() + ": a curve leaves the frame");
        return at;
    };
    const auto polyline = [&](const std::vector<QPointF>& pts) {
        QPolygonF line;
        for (const QPointF& pt : pts)
            line << place(pt.x(), pt.y());
        painter.drawPolyline(line);
    };
    if (!content.trend.empty()) {
        painter.setPen(QPen(kTrend, 1));
        polyline(content.trend);
    }
    for (const auto& d : content.data) {
        painter.setPen(QPen(kPoints, 1));
        painter.drawLine(place(d.x, d.y - d.error), place(d.x, d.y + d.error));
        painter.setBrush(kPoints);
        painter.drawEllipse(place(d.x, d.y), 2.2, 2.2);
        painter.setBrush(Qt::NoBrush);
    }
    painter.setPen(QPen(kModel, 1.8, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    polyline(content.model);
    painter.setPen(QPen(kDarkGrey, 1));
    painter.drawRect(a.plot.adjusted(0.5, 0.5, -0.5, -0.5));
}

// Captions: the points, the model, its geometry, the window's example and a remark, in black.
void drawCaptions(QPainter& painter, const Sheet& sheet, const std::vector<std::string>& captions,
                  double captionTop)
{
    painter.setFont(sheet.labelFont);
    painter.setPen(Qt::black);
    for (std::size_t i = 0; i < captions.size(); ++i) {
        const QString text = QString::fromStdString(captions[i]);
        checkedWidth(sheet.labelFont, text, sheet.width - 8, sheet.name + " caption");
        painter.drawText(QPointF(4, captionTop + Sheet::kLineHeight * double(i + 1) - 2), text);
    }
}

void drawPlot(QPainter& painter, const Sheet& sheet, const model::CatalogueEntry& entry,
              const Content& content, const std::vector<std::string>& captions)
{
    const double bottomText = sheet.height - 3; // Image12 loses its last row in the window
    const double captionTop = bottomText - Sheet::kLineHeight * double(captions.size());
    const Axes axes = layoutAxes(sheet, content, captionTop);
    painter.fillRect(QRectF(0, 0, sheet.width, sheet.height), Qt::white); // a sheet of its own
    drawHeading(painter, sheet, entry, content);
    drawAxes(painter, sheet, axes, content);
    drawCurves(painter, sheet, axes, content);
    drawCaptions(painter, sheet, captions, captionTop);
}

// German, the source, and every language the generator carries a translation of: the pictures
// of German go into the output folder itself, those of language XX into its folder XX.
struct Language {
    QString code;
    std::shared_ptr<QTranslator> translator; // none for German
    swing::Wording wording;
};

std::vector<Language> languages()
{
    std::vector<Language> out{{QStringLiteral("de"), nullptr, {}}};
    const QDir compiled(QStringLiteral(":/translations"));
    for (const QString& file :
         compiled.entryList({QStringLiteral("veltrano_*.qm")}, QDir::Files, QDir::Name)) {
        Language l;
        l.code = file.mid(9, file.size() - 9 - 3); // "veltrano_" XX ".qm"
        l.translator = std::make_shared<QTranslator>();
        if (!l.translator->load(compiled.filePath(file)))
            throw Failure("cannot read the translation " + file.toStdString());
        QTranslator* t = l.translator.get();
        l.wording.translate = [t](const char* context, const char* german) {
            const QString text = t->translate(context, german);
            if (text.isEmpty())
                throw Failure(std::string("no translation of '") + german + "'");
            return text.toStdString();
        };
        l.wording.decimalSeparator = QLocale(l.code).decimalPoint().toStdString();
        out.push_back(std::move(l));
    }
    return out;
}

} // namespace

void drawComparisonPlots(const QString& dir)
{
    const std::vector<Language> spoken = languages();
    std::vector<Content> contents;
    for (const auto& entry : model::kCatalogue)
        contents.push_back(computeContent(entry));
    for (const Language& language : spoken) {
        const QString folder =
            language.translator ? QDir(dir).filePath(language.code) : QDir(dir).path();
        if (!QDir().mkpath(folder))
            throw Failure("cannot create " + folder.toStdString());
        for (std::size_t i = 0; i < model::kCatalogue.size(); ++i) {
            const model::CatalogueEntry& entry = model::kCatalogue[i];
            const model::PublishedSystem& system = *entry.published;
            const Sheet sheet{language.wording, QStringLiteral("Image%1").arg(entry.measuredImage),
                              double(system.shownWidth), double(system.shownHeight)};
            const auto captions = swing::captionLines(entry, contents[i].fit, language.wording);
            // Drawn in the control's pixels; the window and the page show it at their own scale.
            SvgWriter svg(folder, sheet.name + QStringLiteral(".svg"),
                          QSize(system.shownWidth, system.shownHeight));
            QPainter painter(svg.device());
            drawPlot(painter, sheet, entry, contents[i], captions);
            painter.end();
            svg.finish();
        }
    }
}

} // namespace pictures
