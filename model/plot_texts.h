#pragma once
// The German texts of the comparison pictures, the key under which the translation files
// (translations/*.ts) hold them in the context kPlotContext. The records' own notes (windowNote,
// remark) are marked in model/catalogue.cpp and stand in the context kRecordContext.

#include "model/text_mark.h"

namespace plots
{

inline constexpr const char* kPlotContext = "plots";
inline constexpr const char* kRecordContext = "model";

// Legend and axis titles.
inline constexpr const char* kModel = VELTRANO_TEXT("Modell");
inline constexpr const char* kOrbitWithoutTransit = VELTRANO_TEXT("Bahnbewegung ohne Transit");
inline constexpr const char* kMeasured = VELTRANO_TEXT("Messwerte");
inline constexpr const char* kVelocityAxis =
    VELTRANO_TEXT("Radialgeschwindigkeit in m/s, 0 = Mittel des Systems (+: Stern entfernt sich)");
inline constexpr const char* kVelocityMinusOrbitAxis =
    VELTRANO_TEXT("Radialgeschwindigkeit minus Bahnbewegung in m/s (+: Stern entfernt sich)");
inline constexpr const char* kTimeAxis =
    VELTRANO_TEXT("Zeit seit Transitmitte in h (1 bis 4: Kontakte)");

// Captions; %1 … are numbers in the language's form and citations.
inline constexpr const char* kPoints =
    VELTRANO_TEXT("Punkte: Messwerte %1, Bahnbewegung abgezogen");
inline constexpr const char* kModelOnly =
    VELTRANO_TEXT("Nur Modell: Messwerte dieses Transits liegen uns nicht vor");
inline constexpr const char* kSpin = VELTRANO_TEXT("Modell: λ = %1° (%2) = %3° im Programm");
inline constexpr const char* kFittedVsini = VELTRANO_TEXT(
    "v sin i = %1 km/s, Transitmitte, Nullpunkt an die Punkte angepasst (Spektrum: %2 km/s)");
// The simulation's star is worked on a sphere a little larger than its disc, so its rim is darker
// than u gives on the disc itself: the program's u is about the picture's.
inline constexpr const char* kGeometry =
    VELTRANO_TEXT("b = %1, Rp/R* = %2 (%3); Randverdunkelung u ≈ %4 wie im Programm");
inline constexpr const char* kWindowExample =
    VELTRANO_TEXT("Beispiel im Programm: λ = %1°, b = %2 – %3");

} // namespace plots
