#include "model/textform.h"

#include <cmath>
#include <cstdio>

namespace model
{

namespace
{

// The exact decimal expansion of |value|: its significant digits (no trailing zeros) and the
// power of ten of the first digit. A double has at most 767 significant decimal digits, so
// printing 800 of them in exponent form loses nothing.
struct Decimal {
    std::string digits; // "0" for zero
    int exponent = 0;   // value = 0.d1d2d3... * 10^(exponent + 1)
};

Decimal exactDecimal(double value)
{
    char buf[900];
    std::snprintf(buf, sizeof buf, "%.800e", std::fabs(value));
    const std::string s(buf);
    const auto e = s.find('e');
    Decimal d;
    d.digits = s.substr(0, 1) + s.substr(2, e - 2);
    d.exponent = std::stoi(s.substr(e + 1));
    while (d.digits.size() > 1 && d.digits.back() == '0')
        d.digits.pop_back();
    if (d.digits == "0")
        d.exponent = 0;
    return d;
}

// Keeps the first `keep` digits of a digit string and rounds at the next one, a 5 rounding
// up in magnitude. Returns the kept digits (padded with zeros) and whether a carry made the
// result one digit longer.
std::string roundHalfUp(const std::string& digits, int keep, bool& grew)
{
    grew = false;
    if (keep < 0)
        return "";
    std::string kept = digits.substr(0, std::min<std::size_t>(keep, digits.size()));
    kept.resize(keep, '0');
    if (static_cast<std::size_t>(keep) < digits.size() && digits[keep] >= '5') {
        int i = keep - 1;
        while (i >= 0 && kept[i] == '9')
            kept[i--] = '0';
        if (i >= 0) {
            ++kept[i];
        } else {
            kept.insert(kept.begin(), '1');
            grew = true;
        }
    }
    return kept;
}

bool allZero(const std::string& s) { return s.find_first_not_of('0') == std::string::npos; }

} // namespace

std::string formatFixed(double value, int decimals, std::string_view separator)
{
    const Decimal d = exactDecimal(value);
    // Digits whose place value is at least 10^-decimals.
    const int keep = d.exponent + 1 + decimals;
    bool grew = false;
    std::string n = roundHalfUp(d.digits, keep, grew);
    if (n.size() < static_cast<std::size_t>(decimals) + 1)
        n.insert(0, decimals + 1 - n.size(), '0');
    std::string out = (std::signbit(value) && !allZero(n)) ? "-" : "";
    out += n.substr(0, n.size() - decimals);
    if (decimals > 0) {
        out += separator;
        out += n.substr(n.size() - decimals);
    }
    return out;
}

std::string formatGeneral(double value, std::string_view separator)
{
    constexpr int kSignificant = 15;
    Decimal d = exactDecimal(value);
    bool grew = false;
    std::string digits =
        roundHalfUp(d.digits, std::min<int>(kSignificant, static_cast<int>(d.digits.size())), grew);
    if (grew) {
        ++d.exponent;
        digits.pop_back();
    }
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    if (allZero(digits))
        return "0";

    std::string out = std::signbit(value) ? "-" : "";
    const int exp = d.exponent;
    if (exp >= kSignificant || exp < -5) {
        // Scientific form for very large and very small values: 1,5E20, 1E-7.
        out += digits.substr(0, 1);
        if (digits.size() > 1) {
            out += separator;
            out += digits.substr(1);
        }
        out += 'E';
        out += std::to_string(exp);
        return out;
    }
    if (exp >= 0) {
        if (digits.size() < static_cast<std::size_t>(exp) + 1)
            digits.resize(exp + 1, '0');
        out += digits.substr(0, exp + 1);
        if (digits.size() > static_cast<std::size_t>(exp) + 1) {
            out += separator;
            out += digits.substr(exp + 1);
        }
    } else {
        out += "0";
        out += separator;
        out += std::string(-exp - 1, '0') + digits;
    }
    return out;
}

std::string percentText(int position) { return std::to_string(position) + " %"; }

std::string radiusText(int planetRadius)
{
    // radius * 100 / 20.0 is a whole number for every radius 10..20, so no separator shows.
    return formatGeneral(planetRadius * 100 / 20.0, ",") + " %";
}

} // namespace model
