#include "controller/word_wrap.h"

#include "controller/front_end.h"

#include <algorithm>
#include <utility>

namespace controller
{

std::vector<std::string> wrappedLines(std::string_view text, double width, const TextWidth& measure)
{
    const auto fits = [&](const std::string& line) {
        return measure(line) * kLayoutFaceWidth <= width;
    };
    // Words with the blanks in front of them.
    std::vector<std::string> lines;
    std::string line;
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t wordStart = std::min(text.find_first_not_of(' ', i), text.size());
        const std::size_t wordEnd = std::min(text.find(' ', wordStart), text.size());
        const std::string_view blanks = text.substr(i, wordStart - i);
        const std::string_view word = text.substr(wordStart, wordEnd - wordStart);
        std::string longer = line;
        longer += blanks;
        longer += word;
        if ((line.empty() && lines.empty()) || fits(longer)) {
            line = std::move(longer);
        } else {
            lines.push_back(std::move(line));
            line = word;
        }
        i = wordEnd;
    }
    lines.push_back(std::move(line));
    return lines;
}

} // namespace controller
