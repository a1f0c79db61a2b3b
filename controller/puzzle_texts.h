#pragma once
// The texts of the puzzle and of typed b and lambda, in German and marked for translation (see
// texts.h). The controller has them translated by the front end and puts in the numbers (%1, %2,
// …) with the decimal separator of the user's language.

#include "controller/texts.h"

namespace controller::texts
{

// The task, in two lines.
inline constexpr const char* kPuzzleTask =
    VELTRANO_TEXT("Rätsel %1: Finde b und λ der grünen Kurve.");
inline constexpr const char* kPuzzleHow =
    VELTRANO_TEXT("Zeichne eine Bahn oder tippe b und λ ein, dann START.");

// "Versuch 3: Abstand 2,4 Pixel – nah", the last of the closeness words below.
inline constexpr const char* kAttemptLine = VELTRANO_TEXT("Versuch %1: Abstand %2 Pixel – %3");
// The words of model::closenessWord, which hands them over in German.
inline constexpr const char* kClosenessWords[] = {
    VELTRANO_TEXT("gelöst"), VELTRANO_TEXT("sehr nah"), VELTRANO_TEXT("nah"),
    VELTRANO_TEXT("noch daneben"), VELTRANO_TEXT("weit weg")};

// The solution: "Lösung: b = 0,47, λ = 212 Grad." or, for an example, with its name.
inline constexpr const char* kSolution = VELTRANO_TEXT("Lösung: b = %1, λ = %2 Grad.");
inline constexpr const char* kSolutionOfExample =
    VELTRANO_TEXT("Lösung (%1): b = %2, λ = %3 Grad.");

inline constexpr const char* kLastAttemptOff =
    VELTRANO_TEXT("Letzter Versuch: b um %1 und λ um %2 Grad daneben.");

inline constexpr const char* kNoAttempt = VELTRANO_TEXT("Noch kein Versuch.");

inline constexpr const char* kBadPuzzleNumber =
    VELTRANO_TEXT("Rätsel gibt es mit den Nummern 1 bis %1.");

inline constexpr const char* kNotANumber = VELTRANO_TEXT("„%1“ ist keine Zahl.");

inline constexpr const char* kBOutOfRange = VELTRANO_TEXT("b muss zwischen 0 und %1 liegen.");

inline constexpr const char* kLambdaOutOfRange =
    VELTRANO_TEXT("λ muss zwischen 0 und 360 Grad oder zwischen -180 und 180 Grad liegen.");

} // namespace controller::texts
