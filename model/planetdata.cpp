#include "model/planetdata.h"

#include <locale>
#include <sstream>

namespace swing
{

namespace
{

std::vector<std::string_view> lines(std::string_view text)
{
    std::vector<std::string_view> out;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (!line.empty())
            out.push_back(line);
        if (end == std::string_view::npos)
            break;
        text.remove_prefix(end + 1);
    }
    return out;
}

double number(std::string_view field, std::string_view what)
{
    // A stream in the classic locale: the same in every build (the WebAssembly library has no
    // from_chars for doubles) and whatever locale the program runs in.
    double v = 0;
    std::istringstream in{std::string(field)};
    in.imbue(std::locale::classic());
    in >> std::noskipws >> v;
    if (field.empty() || in.fail() || in.peek() != std::char_traits<char>::eof())
        throw DataError("not a number in " + std::string(what) + ": '" + std::string(field) + "'");
    return v;
}

} // namespace

std::vector<std::string> splitCsvLine(std::string_view line)
{
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted) {
            if (c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
                fields.back() += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                fields.back() += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            fields.emplace_back();
        } else {
            fields.back() += c;
        }
    }
    if (quoted)
        throw DataError("unterminated quote in: " + std::string(line));
    return fields;
}

std::vector<Measurement> parseMeasurements(std::string_view csv)
{
    const auto rows = lines(csv);
    std::vector<Measurement> out;
    for (std::size_t r = 1; r < rows.size(); ++r) {
        const auto f = splitCsvLine(rows[r]);
        if (f.size() != 3)
            throw DataError("measurement row " + std::to_string(r) + " needs 3 fields");
        Measurement m{number(f[0], "time"), number(f[1], "velocity"), number(f[2], "error")};
        if (!(m.error > 0))
            throw DataError("measurement row " + std::to_string(r) + ": error bar must be > 0");
        out.push_back(m);
    }
    return out;
}

} // namespace swing
