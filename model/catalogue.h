#pragma once
// The example planets, each with the published system its measured-data picture is drawn from:
// the science only. Which controls choose an example and show its picture is the controller's
// (controller/examples.h).

#include <optional>
#include <span>
#include <string_view>

namespace model
{

// How a number of a measured-data picture is known. tools/data/SOURCES.md names, for every
// number, the paper, table or derivation it comes from, with the numbers used.
enum class Basis {
    Published, // given in the paper named with it
    Catalogue, // a compiled table (exoplanet.eu, the NASA Exoplanet Archive, an encyclopedia's
               // data box); the paper behind it is not always named
    Derived,   // computed from published or catalogue values
};

struct Sourced {
    double value;
    Basis basis;
};

// Linear limb-darkening coefficient of every measured-data model: the simulation's own (the
// limb-darkened star picture of model/picture.cpp), so that picture and simulation agree.
inline constexpr double kComparisonLimbDarkening = 0.7;

// The published system behind one measured-data picture. Angles in degrees, lambda with the sign
// of its paper; velocities as the papers give them.
struct PublishedSystem {
    // The planet's designation where the example's caption names the star only, else empty: the
    // picture's title and the list of sources use it.
    std::string_view planet;
    Sourced lambdaDeg; // sky-projected spin-orbit angle
    Sourced vsiniKms;  // projected rotation speed of the star [km/s]
    Sourced b;         // impact parameter [stellar radii]
    Sourced rpRs;      // planet radius / star radius
    Sourced aRs;       // semi-major axis / star radius
    Sourced periodDays;
    Sourced kMs;     // the star's orbital semi-amplitude [m/s]
    double ecc;      // 0 for a circular orbit
    double omegaDeg; // argument of periastron of the star's orbit
    // The measured in-transit velocities where the project holds them: a resource path of the
    // picture generator (BJD, velocity and its error in m/s), else empty.
    std::string_view measuredData;
    std::string_view measuredBy; // who measured them, with which instrument
    // v sin i is fitted to the measured points (and said so in the picture) instead of drawn at
    // vsiniKms, which then is the spectroscopic value the caption compares with.
    bool fitVsini;
    std::string_view lambdaSource;   // short citation for the picture: "Narita et al. 2010"
    std::string_view geometrySource; // where b, Rp/R* and a/R* come from, short
    std::string_view references;     // the full citations of every number, for the sources list
    // Why the window's example crosses the star on another chord than this picture (its b or
    // lambda differ beyond the rounding of the window's texts); empty where the two agree. The
    // caption prints it after the window's values.
    std::string_view windowNote;
    std::string_view remark; // one more caption line where a value needs a word of explanation
};

struct CatalogueEntry {
    std::string_view caption; // as the window shows it
    bool prograde;            // group heading it stands under
    int startX;
    int startY;
    double lambdaDeg; // the value for ExampleAngle
    double b;         // what the b field shows, in its shortest form and the language's separator
    const PublishedSystem* published; // what the measured-data picture is drawn from
};

// In screen order, top to bottom; as many as there are records in catalogue.cpp.
extern const std::span<const CatalogueEntry> kCatalogue;

const CatalogueEntry* findByCaption(std::string_view caption);
// The planet the example stands for: its caption, or the designation its record gives.
std::string_view planetName(const CatalogueEntry& entry);

} // namespace model
