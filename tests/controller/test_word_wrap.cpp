// The word wrap of the layout's labels, which the window and the page both use: where lines
// break, what becomes of the blanks, and that the layout's wider face decides what fits.

#include "controller/word_wrap.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace
{

struct WrapCase {
    const char* text;
    double width; // of the label, in layout pixels
    std::vector<std::string> lines;
};

// Every character 10 pixels wide in the front end's face, 11 in the layout's.
double tenPerCharacter(std::string_view line) { return 10.0 * static_cast<double>(line.size()); }

TEST(WordWrap, BreaksAtBlanksAsTheLayoutsFaceBreaks)
{
    const WrapCase cases[] = {
        // 20 characters are 200 pixels here but 220 in the layout's face: "Winkel" stands alone.
        {"Winkel   (spin-orbit angle)", 200, {"Winkel", "(spin-orbit angle)"}},
        // Room enough: one line, the blanks in front and between as they are.
        {"  Exoplaneten  - Beispiele -", 1000, {"  Exoplaneten  - Beispiele -"}},
        // The blanks at a break belong to neither line; those before the first word stay.
        {"ab   cd", 50, {"ab", "cd"}},
        {"  ab cd", 55, {"  ab", "cd"}},
        // A word wider than the label stands on a line of its own.
        {"a verylongword b", 30, {"a", "verylongword", "b"}},
        {"verylongword", 30, {"verylongword"}},
        {"", 30, {""}},
    };
    for (const WrapCase& c : cases)
        EXPECT_EQ(controller::wrappedLines(c.text, c.width, tenPerCharacter), c.lines) << c.text;
}

// The front end measures whole lines (its face may set a pair of letters closer than each
// alone), never words added up.
TEST(WordWrap, MeasuresWholeLines)
{
    std::vector<std::string> measured;
    const auto lines = controller::wrappedLines("ab cd ef", 70, [&](std::string_view line) {
        measured.emplace_back(line);
        return tenPerCharacter(line);
    });
    EXPECT_EQ(lines, (std::vector<std::string>{"ab cd", "ef"}));
    EXPECT_EQ(measured, (std::vector<std::string>{"ab cd", "ab cd ef"}));
}

} // namespace
