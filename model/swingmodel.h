#pragma once
// The comparison model behind the measured-data pictures: the radial velocity of a star during
// a transit of its planet. Two parts are added:
//
//  - the orbit: the star's reflex velocity K [cos(w + f) + e cos w] (f true anomaly, w the
//    argument of periastron as radial-velocity papers quote it), taken relative to its value at
//    mid-transit, so that the orbital trend passes through 0 there;
//  - the in-transit swing: the planet covers a patch of the rotating stellar disc, the light of
//    that patch is missing from the line profile, and the centroid of the remaining light moves
//    to the opposite side. Measured shift = -(flux-weighted velocity of the covered patch) /
//    (light that is left). The star rotates as a solid body, its surface velocity along the line
//    of sight is vsini * x_perp (x_perp in stellar radii, perpendicular to the sky-projected spin
//    axis); the light follows the linear limb-darkening law I(mu) = 1 - u (1 - mu). The covered
//    patch is integrated numerically over the planet's disc.
//
// Sky frame, in stellar radii, star at the origin: X along the planet's motion at mid-transit,
// h perpendicular to it on the side the planet passes (h = b at mid-transit). The spin axis is
// turned by lambda, so x_perp = X cos(lambda) + h sin(lambda): for lambda = 0 the planet enters
// over the approaching half (the measured velocity swings up first), for lambda = -90 degrees it
// stays over the approaching half all the time. This is the orientation in which the lambda values
// of the spin-orbit papers describe their own measured curves.
//
// No Qt here: the tests check the physics without a display.

#include <functional>
#include <vector>

namespace swing
{

struct Params {
    double lambdaDeg = 0;  // sky-projected spin-orbit angle
    double vsiniKms = 0;   // projected rotation speed of the star [km/s]
    double b = 0;          // impact parameter at mid-transit [stellar radii]
    double rpRs = 0;       // planet radius / star radius
    double aRs = 0;        // semi-major axis / star radius
    double periodDays = 0; // orbital period
    double kMs = 0;        // radial-velocity semi-amplitude of the star [m/s]
    double ecc = 0;        // eccentricity
    double omegaDeg = 90;  // argument of periastron (star's orbit); irrelevant when ecc = 0
    double limbU = 0;      // linear limb-darkening coefficient
    // Differential rotation: the surface velocity is vsini * x_perp * (1 - rotationY2 sin^2(phi) -
    // rotationY4 sin^4(phi)), phi the latitude (the star seen equator-on). 0 for a solid body, as
    // the measured-data pictures draw it.
    double rotationY2 = 0;
    double rotationY4 = 0;
};

// Where the planet stands at a given orbital phase (0 at mid-transit, one orbit = 1).
struct SkyPosition {
    double x;     // along the motion [stellar radii]
    double h;     // across it, b at mid-transit
    bool inFront; // between star and observer (a transit, not an occultation)
};
SkyPosition skyPosition(const Params& p, double phase);

// Star's orbital velocity at the phase minus its value at mid-transit [m/s].
double orbitalTrend(const Params& p, double phase);

// The swing of the measured velocity caused by the planet covering the star [m/s];
// exactly 0 while the planet does not overlap the stellar disc or stands behind the star.
double transitSwing(const Params& p, double phase);

// Fraction of the star's light the planet blocks at that phase (0 outside the transit).
double blockedFraction(const Params& p, double phase);

// Phases of the four contacts, found numerically: first and fourth where the planet's disc touches
// the star's from outside, second and third where it touches from inside. A grazing transit has
// no second and third contact (both NaN); {0, 0, NaN, NaN} if the planet never crosses the disc.
struct Contacts {
    double first;
    double last;
    double second;
    double third;
};
Contacts contacts(const Params& p);

// Fit of a measured series: the model's shape is fixed, the mid-transit time tc and a constant
// offset gamma are found by weighted least squares. gamma is linear (weighted mean of the
// residual); tc is searched on a grid and refined.
struct Measurement {
    double time;  // days
    double value; // m/s
    double error; // m/s, > 0
};
struct Fit {
    double tc;
    double gamma;
    double chi2;
};
// The star's orbital velocity itself, K [cos(w + f) + e cos w] [m/s], without the swing.
double orbitalVelocity(const Params& p, double phase);
// Searches tc in [tcFrom, tcTo]; the model at time t is gamma + orbitalVelocity + transitSwing at
// the phase (t - tc) / period.
Fit fitMidTransit(const Params& p, const std::vector<Measurement>& data, double tcFrom,
                  double tcTo);
// The same fit with another curve of the swing in place of the model's (a function of the phase,
// in m/s), e.g. the simulation's own curve; the orbit is still p's.
Fit fitMidTransit(const Params& p, const std::vector<Measurement>& data, double tcFrom, double tcTo,
                  const std::function<double(double phase)>& swing);

// The same fit with vsini free as well: the swing is proportional to vsini, so for each tc the
// offset and vsini follow by linear weighted least squares.
struct FitWithVsini {
    double tc;
    double gamma;
    double vsiniKms;
    double chi2;
};
FitWithVsini fitMidTransitAndVsini(const Params& p, const std::vector<Measurement>& data,
                                   double tcFrom, double tcTo);

} // namespace swing
