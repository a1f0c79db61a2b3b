#include "tools/planetdata.h"

#include <charconv>
#include <map>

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
    double v = 0;
    const auto [end, ec] = std::from_chars(field.data(), field.data() + field.size(), v);
    if (ec != std::errc() || end != field.data() + field.size())
        throw DataError("not a number in " + std::string(what) + ": '" + std::string(field) + "'");
    return v;
}

std::optional<double> optionalNumber(std::string_view field, std::string_view what)
{
    if (field.empty())
        return std::nullopt;
    return number(field, what);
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

std::vector<PlanetRow> parsePlanets(std::string_view csv)
{
    const auto rows = lines(csv);
    if (rows.empty())
        throw DataError("planet table is empty");
    const auto header = splitCsvLine(rows.front());
    std::map<std::string, std::size_t> column;
    for (std::size_t i = 0; i < header.size(); ++i)
        column[header[i]] = i;
    const auto index = [&](const char* name) {
        const auto it = column.find(name);
        if (it == column.end())
            throw DataError(std::string("planet table lacks the column ") + name);
        return it->second;
    };
    const std::size_t cCaption = index("caption"), cLambda = index("lambda_deg"),
                      cVsini = index("vsini_kms"), cB = index("b"), cRp = index("rp_rs"),
                      cA = index("a_rs"), cP = index("period_d"), cK = index("k_ms"),
                      cRef = index("reference"), cE = index("ecc"), cW = index("omega_deg"),
                      cU1 = index("ld_u1"), cT14 = index("t14_h");

    std::vector<PlanetRow> out;
    for (std::size_t r = 1; r < rows.size(); ++r) {
        const auto f = splitCsvLine(rows[r]);
        if (f.size() != header.size())
            throw DataError("planet table row " + std::to_string(r) + " has " +
                            std::to_string(f.size()) + " fields, the header " +
                            std::to_string(header.size()));
        PlanetRow p;
        p.caption = f[cCaption];
        p.lambdaDeg = optionalNumber(f[cLambda], p.caption + " lambda_deg");
        p.vsiniKms = optionalNumber(f[cVsini], p.caption + " vsini_kms");
        p.b = optionalNumber(f[cB], p.caption + " b");
        p.rpRs = optionalNumber(f[cRp], p.caption + " rp_rs");
        p.aRs = optionalNumber(f[cA], p.caption + " a_rs");
        p.periodDays = optionalNumber(f[cP], p.caption + " period_d");
        p.kMs = optionalNumber(f[cK], p.caption + " k_ms");
        p.reference = f[cRef];
        p.ecc = optionalNumber(f[cE], p.caption + " ecc");
        p.omegaDeg = optionalNumber(f[cW], p.caption + " omega_deg");
        p.limbU1 = optionalNumber(f[cU1], p.caption + " ld_u1");
        p.t14Hours = optionalNumber(f[cT14], p.caption + " t14_h");
        out.push_back(std::move(p));
    }
    return out;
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
