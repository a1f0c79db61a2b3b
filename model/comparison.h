#pragma once
// What a measured-data picture draws and what its captions say, both from the example's one
// catalogue record (model/catalogue.h). No Qt: the tests compare the two without a display.

#include "model/catalogue.h"
#include "model/published_curve.h"
#include "model/swingmodel.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace swing
{

// A number as text with the decimal separator given and a true minus sign (U+2212), UTF-8.
std::string numberText(double value, int decimals, std::string_view separator);
// The same with the German decimal comma.
std::string germanText(double value, int decimals);

// The language a picture speaks: its texts, German in the sources and translated by `translate`
// (a translation file's context and the German text), and its decimal separator. The default is
// German.
struct Wording {
    std::function<std::string(const char* context, const char* german)> translate;
    std::string decimalSeparator = ",";

    std::string operator()(const char* context, const char* german) const
    {
        return translate ? translate(context, german) : std::string(german);
    }
};

// The window's example chord in the papers' terms. The window measures lambda as the screen
// direction of travel, counterclockwise from rightwards, 0 to 360 degrees; the papers mostly count
// it from -180 to 180 degrees, and for a chord that passes the star centre on the planet's left
// (looking along its travel) with the opposite sign. Both descriptions give the same curve.
struct WindowChord {
    double b;           // distance of the path's line from the star centre, in star radii
    double paperLambda; // the same chord's lambda as the papers count it
    bool centreOnRight; // the star centre lies right of the planet's travel: the sign flips
};
WindowChord windowChord(const model::CatalogueEntry& entry);

// A paper's lambda in the window's convention, on the side of the window's example chord.
double windowLambda(const model::CatalogueEntry& entry, double paperLambda);

// The window's lambda text (Edit2, in the language's form) and whether the picture's chord is the
// window's within the rounding of its texts: lambda to the last digit of Edit2, b to the last of
// Edit1.
std::string windowLambdaText(const model::CatalogueEntry& entry, std::string_view separator = ",");
bool pictureChordIsWindows(const model::CatalogueEntry& entry);

// The caption lines under the plot, in order: where the points come from (or that there are none),
// the model's spin-orbit angle in both conventions and its rotation, its geometry and limb
// darkening, the window's example where its chord differs and why, and a remark. Every number is
// the one drawnParams gives, in the wording's language. Where each value comes from is the list of
// sources' and tools/data/SOURCES.md's to say.
std::vector<std::string> captionLines(const model::CatalogueEntry& entry,
                                      const std::optional<FitWithVsini>& fit = {},
                                      const Wording& wording = {});

} // namespace swing
