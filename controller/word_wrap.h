#pragma once
// How a word-wrapping label of the layout breaks its text into lines, on every front end alike:
// the front end measures, the rule is here.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace controller
{

// A text's width in pixels in the front end's face for the label (UTF-8).
using TextWidth = std::function<double(std::string_view text)>;

// The lines a label `width` layout pixels wide shows of `text`, broken as the layout's face
// breaks them: a line fits when its width in the front end's face, times kLayoutFaceWidth
// (front_end.h), fits the label, so that the window and the page show the lines the layout was
// made for ("Winkel" alone on the first line of the angle's label, with the lambda after its
// blanks). A line breaks only at blanks; the blanks at a break belong to neither line, the
// blanks before the first word stay. A word wider than the label stands on a line of its own.
// An empty text is one empty line.
std::vector<std::string> wrappedLines(std::string_view text, double width,
                                      const TextWidth& measure);

} // namespace controller
