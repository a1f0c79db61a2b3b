#pragma once
// The texts of the puzzle and of typed b and lambda, in one place for translation. Numbers are
// put in by the caller, with the decimal separator of the user's locale.

#include <string>
#include <string_view>

namespace controller::texts
{

// The task, in two lines.
inline std::string puzzleTask(int number)
{
    return "Rätsel " + std::to_string(number) + ": Finde b und λ der grünen Kurve.";
}
inline constexpr std::string_view kPuzzleHow =
    "Zeichne eine Bahn oder tippe b und λ ein, dann START.";

// "Versuch 3: Abstand 2,4 Pixel – nah"
inline std::string attemptLine(int attempt, std::string_view distance, std::string_view word)
{
    return "Versuch " + std::to_string(attempt) + ": Abstand " + std::string(distance) +
           " Pixel – " + std::string(word);
}

// The solution: "Lösung: b = 0,47, λ = 212 Grad." or, for an example, with its name.
inline std::string solution(std::string_view example, std::string_view b, std::string_view lambda)
{
    std::string s = "Lösung";
    if (!example.empty())
        s += " (" + std::string(example) + ")";
    return s + ": b = " + std::string(b) + ", λ = " + std::string(lambda) + " Grad.";
}

inline std::string lastAttemptOff(std::string_view db, std::string_view dlambda)
{
    return "Letzter Versuch: b um " + std::string(db) + " und λ um " + std::string(dlambda) +
           " Grad daneben.";
}

inline constexpr std::string_view kNoAttempt = "Noch kein Versuch.";

inline std::string badPuzzleNumber(int max)
{
    return "Rätsel gibt es mit den Nummern 1 bis " + std::to_string(max) + ".";
}

inline std::string notANumber(std::string_view typed)
{
    return "„" + std::string(typed) + "“ ist keine Zahl.";
}

inline std::string bOutOfRange(std::string_view max)
{
    return "b muss zwischen 0 und " + std::string(max) + " liegen.";
}

inline constexpr std::string_view kLambdaOutOfRange = "λ muss zwischen 0 und 360 Grad liegen.";

} // namespace controller::texts
