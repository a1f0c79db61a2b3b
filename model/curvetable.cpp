#include "model/curvetable.h"

#include "model/catalogue.h"
#include "model/textform.h"

#include <algorithm>
#include <cstdio>

namespace model
{

namespace
{

void appendField(std::string& text, std::string_view field)
{
    if (field.find_first_of(",\"\r\n") == std::string_view::npos) {
        text += field;
        return;
    }
    text += '"';
    for (const char ch : field) {
        if (ch == '"')
            text += '"';
        text += ch;
    }
    text += '"';
}

} // namespace

void appendStepColumns(std::string& text, const StepRecord& r)
{
    for (const int v : {r.step, r.planetX, r.planetY, r.redSum, r.blueSum, r.w, r.curveX}) {
        text += std::to_string(v);
        text += ',';
    }
    text += std::to_string(r.curveY);
}

std::string stepTable(const std::vector<StepRecord>& rows)
{
    std::string text(kStepColumns);
    text += '\n';
    for (const StepRecord& r : rows) {
        appendStepColumns(text, r);
        text += '\n';
    }
    return text;
}

std::string fixedDecimals(double value, int decimals)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    std::string text(buffer);
    if (text[0] == '-' && text.find_first_not_of("-0.") == std::string::npos)
        text.erase(0, 1);
    return text;
}

std::string stepTable(const std::vector<StepRecord>& rows, const UnitScale& units)
{
    const int timeDecimals = units.timeColumn == kHoursColumn ? 5 : 4;
    std::string text(kStepColumns);
    text += ',';
    text += units.timeColumn;
    text += ',';
    text += kAnomalyColumn;
    text += '\n';
    for (const StepRecord& r : rows) {
        appendStepColumns(text, r);
        text += ',';
        text += fixedDecimals(stepTime(units, r.step), timeDecimals);
        text += ',';
        text += fixedDecimals(anomalyMetresPerSecond(units, r.redSum, r.blueSum), 2);
        text += '\n';
    }
    return text;
}

void DrawnSteps::add(const DrawnSettings& settings, const StepRecord& step)
{
    const bool goesOn = !m_stretches.empty() && m_stretches.back().settings == settings &&
                        m_stretches.back().firstStep +
                                static_cast<int>(m_points.size() - m_stretches.back().first) ==
                            step.step;
    if (!goesOn)
        m_stretches.push_back({m_points.size(), step.step, settings});
    m_points.push_back(
        {step.planetX, step.planetY, step.redSum, step.blueSum, step.w, step.curveX, step.curveY});
}

void DrawnSteps::clear()
{
    // The memory goes with the steps: a cleared panel holds none.
    std::vector<Point>().swap(m_points);
    std::vector<Stretch>().swap(m_stretches);
}

CurvePoint DrawnSteps::lastCurvePoint() const
{
    return {m_points.back().curveX, m_points.back().curveY};
}

std::vector<CurvePoint> DrawnSteps::curveOfRun(int run) const
{
    std::vector<CurvePoint> curve;
    for (const std::size_t i : stepsOfRun(run))
        curve.push_back({m_points[i].curveX, m_points[i].curveY});
    return curve;
}

DrawnSteps::Step DrawnSteps::at(std::size_t index) const
{
    // The last stretch that begins at or before the index.
    const auto after =
        std::upper_bound(m_stretches.begin(), m_stretches.end(), index,
                         [](std::size_t i, const Stretch& s) { return i < s.first; });
    const Stretch& s = *(after - 1);
    const Point& p = m_points[index];
    return {&s.settings,
            {s.firstStep + static_cast<int>(index - s.first), p.planetX, p.planetY, p.redSum,
             p.blueSum, p.w, p.curveX, p.curveY}};
}

std::vector<std::size_t> DrawnSteps::stepsOfRun(int run) const
{
    std::vector<std::size_t> places;
    for (std::size_t s = 0; s < m_stretches.size(); ++s) {
        if (m_stretches[s].settings.run != run)
            continue;
        const std::size_t end =
            s + 1 < m_stretches.size() ? m_stretches[s + 1].first : m_points.size();
        for (std::size_t i = m_stretches[s].first; i < end; ++i)
            places.push_back(i);
    }
    return places;
}

const DrawnSettings* DrawnSteps::lastSettingsOfRun(int run) const
{
    for (auto s = m_stretches.rbegin(); s != m_stretches.rend(); ++s)
        if (s->settings.run == run)
            return &s->settings;
    return nullptr;
}

std::string DrawnSteps::table() const { return table(std::optional<double>()); }

std::string DrawnSteps::table(double pathVsiniKms) const
{
    return table(std::optional<double>(pathVsiniKms));
}

std::string DrawnSteps::table(std::optional<double> pathVsiniKms) const
{
    std::string text = "run,";
    text += kStepColumns;
    text += ",start_x,start_y,end_x,end_y,radius,limb_darkening,speed_percent,example";
    if (pathVsiniKms) {
        text += ',';
        text += kHoursColumn;
        text += ',';
        text += kRadiiColumn;
        text += ',';
        text += kAnomalyColumn;
        text += ",vsini_km_s";
    }
    text += '\n';
    // A row takes about 60 bytes: room for all of them at once, so that the text is never copied
    // while it grows.
    text.reserve(text.size() + m_points.size() * 96);
    for (std::size_t k = 0; k < m_stretches.size(); ++k) {
        const Stretch& s = m_stretches[k];
        const DrawnSettings& d = s.settings;
        std::string settings;
        for (const int v : {d.startX, d.startY, d.endX, d.endY, d.radius}) {
            settings += ',';
            settings += std::to_string(v);
        }
        settings += d.limbDarkening ? ",1," : ",0,";
        settings += std::to_string(d.speedPercent);
        settings += ',';
        appendField(settings, d.example);
        std::optional<UnitScale> hours, radii;
        if (pathVsiniKms) {
            const StarKind kind = d.limbDarkening ? StarKind::LimbDarkened : StarKind::Plain;
            const CatalogueEntry* example = d.example.empty() ? nullptr : findByCaption(d.example);
            radii = UnitScale{kRadiiColumn, kStarRadiiPerStep,
                              midTransitStep(d.startX, d.startY, d.endX, d.endY,
                                             starDiscCentre(kind, d.viewRebuilt)),
                              example ? example->published->vsiniKms.value : *pathVsiniKms, kind};
            if (example) {
                hours = radii;
                hours->timeColumn = kHoursColumn;
                hours->timePerStep = hoursPerStep(*example->published);
            }
        }
        const std::string run = std::to_string(d.run) + ',';
        const std::size_t end =
            k + 1 < m_stretches.size() ? m_stretches[k + 1].first : m_points.size();
        for (std::size_t i = s.first; i < end; ++i) {
            const Point& p = m_points[i];
            text += run;
            const int step = s.firstStep + static_cast<int>(i - s.first);
            appendStepColumns(
                text, {step, p.planetX, p.planetY, p.redSum, p.blueSum, p.w, p.curveX, p.curveY});
            text += settings;
            if (radii) {
                text += ',';
                if (hours)
                    text += fixedDecimals(stepTime(*hours, step), 5);
                text += ',';
                text += fixedDecimals(stepTime(*radii, step), 4);
                text += ',';
                text += fixedDecimals(anomalyMetresPerSecond(*radii, p.redSum, p.blueSum), 2);
                text += ',';
                text += formatGeneral(radii->vsiniKms, ".");
            }
            text += '\n';
        }
    }
    return text;
}

} // namespace model
