#pragma once
// The axes of the curve panel, on a layer beneath its curves: the time from mid-transit across
// (hours for an example, for a drawn path the time its planet takes for one star radius) and the
// star's velocity anomaly up (m/s: the example's v sin i, or kPathVsiniKms for a drawn path), its
// zero the silver baseline at every x; for an example also its published model curve and
// measured points, scaled to the simulation's planet, with a legend that says so. Worked out once
// here as a picture description in the panel's own pixels; each front end paints it with its
// painter.

#include "controller/picture.h"
#include "model/catalogue.h"
#include "model/scales.h"
#include "model/text_mark.h"

#include <functional>
#include <string>
#include <string_view>

namespace controller
{

namespace texts
{
inline constexpr const char* kAxesVelocity = VELTRANO_TEXT("Geschwindigkeit in m/s");
inline constexpr const char* kAxesVelocityPath = VELTRANO_TEXT("m/s bei v sin i = %1 km/s");
inline constexpr const char* kAxesZero = VELTRANO_TEXT("0: die silberne Linie");
inline constexpr const char* kAxesHours = VELTRANO_TEXT("Stunden ab Transitmitte");
inline constexpr const char* kAxesRadii =
    VELTRANO_TEXT("Zeit ab Transitmitte, Einheit: Zeit für einen Sternradius Weg");
inline constexpr const char* kAxesModel =
    VELTRANO_TEXT("veröffentlichtes Modell × (Rp/R* hier / im System)²");
inline constexpr const char* kAxesScale =
    VELTRANO_TEXT("= (%1 / %2)², die Kurve selbst ungeändert");
inline constexpr const char* kAxesPoints = VELTRANO_TEXT("Messwerte (%1), ebenso skaliert");
} // namespace texts

// The v sin i a drawn path's velocity axis stands for.
inline constexpr double kPathVsiniKms = 10;

// What the axes are drawn for: the path in force, the planet's radius, the star picture, and the
// example whose path it is (nullptr for a drawn path).
struct AxesSettings {
    int startX = 0, startY = 0, endX = 0, endY = 0;
    int planetRadius = 20;
    bool limbDarkening = false;
    bool starRebuilt = false; // the view was rebuilt by ShowStar (model::starDiscCentre)
    const model::CatalogueEntry* example = nullptr;
    friend bool operator==(const AxesSettings&, const AxesSettings&) = default;
};

// The scale of the time and velocity columns for these settings, as veltrano-curve --units
// writes them.
model::UnitScale axesUnits(const AxesSettings& settings);

// The language of the axes: a German text of texts in the user's language, and the decimal
// separator.
struct AxesWording {
    std::function<std::string(std::string_view german)> translate;
    std::string_view separator = ",";
};

// Colours of the layer.
inline constexpr Colour kAxesGrid{222, 222, 222, 255};
inline constexpr Colour kAxesText{96, 96, 96, 255};
inline constexpr Colour kPublishedColour{0, 140, 90, 255};

// Where a time (hours or star-radius times) and a velocity (m/s, at that x) lie on the panel.
double axesX(const model::UnitScale& units, int planetRadius, double time);
double baselineY(double x);
double axesY(const model::UnitScale& units, double x, double metresPerSecond);

// The whole layer, in the curve panel's pixels (model::kCurvePanelWidth x kCurvePanelHeight).
PictureDescription curveAxes(const AxesSettings& settings, const AxesWording& wording);

// Adds the shapes of `layer` to `picture`, moved by (dx, dy).
void appendShifted(PictureDescription& picture, const PictureDescription& layer, double dx,
                   double dy);

} // namespace controller
