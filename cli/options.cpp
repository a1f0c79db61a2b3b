// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/options.h"

#include "cli/messages.h"
#include "cli/texts.h"
#include "model/catalogue.h"
#include "model/geometry.h"
#include "model/puzzle.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <iterator>

namespace cli
{

namespace
{

namespace texts = veltrano_curve;
using model::kCoordinateLimit;

// The captions of the examples, quoted as a shell would need them; with a width, broken into
// lines of at most that many characters, each line after the first indented by indent.
std::string exampleNames(std::size_t width = 0, std::string_view indent = "")
{
    std::string names;
    std::size_t lineStart = 0;
    for (const model::CatalogueEntry& e : model::kCatalogue) {
        const std::string name = '"' + std::string(e.caption) + '"';
        if (!names.empty()) {
            names += ',';
            if (width != 0 && names.size() - lineStart + 1 + name.size() + 1 > width) {
                names += '\n';
                lineStart = names.size();
                names += indent;
            } else {
                names += ' ';
            }
        }
        names += name;
    }
    return names;
}

// What an option takes after its name: nothing, a text, whole numbers within a range, or one
// decimal number (v sin i).
enum class Takes { Nothing, Text, Numbers, Decimal };

// The value an option was given, read as the option's row says.
struct Value {
    std::string text;
    std::vector<int> numbers;
    double decimal = 0;
};

// One option: its name, the name of its value and its help in the usage, how its value is read
// and checked, and where it is kept.
struct OptionRow {
    std::string_view name;
    const char* argument; // in the usage; none for an option that takes nothing
    const char* help;
    Takes takes;
    int count = 0;                 // numbers
    int low = 0;                   // the numbers' range
    int high = 0;                  //
    const char* what = nullptr;    // the numbers, in a message that they are out of range
    const char* missing = nullptr; // what is missing when the value is not there
    bool nonEmpty = false;         // a text that may not be empty
    void (*keep)(Options&, Value&) = nullptr;
};

// clang-format off
const OptionRow kOptions[] = {
    {"--path", "SX SY EX EY", texts::kHelpPath, Takes::Numbers, 4, -kCoordinateLimit,
     kCoordinateLimit, texts::kEachCoordinate, texts::kACoordinate, false,
     [](Options& o, Value& v) { o.path = std::move(v.numbers); }},
    {"--example", "NAME", texts::kHelpExample, Takes::Text, 0, 0, 0, nullptr,
     texts::kTheExampleName, false, [](Options& o, Value& v) { o.example = std::move(v.text); }},
    {"--radius", "R", texts::kHelpRadius, Takes::Numbers, 1, kRadiusMin, kRadiusMax,
     texts::kTheRadius, texts::kTheValue, false,
     [](Options& o, Value& v) { o.radius = v.numbers[0]; }},
    {"--limb", nullptr, texts::kHelpLimb, Takes::Nothing, 0, 0, 0, nullptr, nullptr, false,
     [](Options& o, Value&) { o.limb = true; }},
    {"--speed", "P", texts::kHelpSpeed, Takes::Numbers, 1, kSpeedMin, kSpeedMax,
     texts::kTheSpeed, texts::kTheValue, false,
     [](Options& o, Value& v) { o.speed = v.numbers[0]; }},
    {"--write-view", texts::kFileArgument, texts::kHelpWriteView, Takes::Text, 0, 0, 0, nullptr,
     texts::kTheFileName, true, [](Options& o, Value& v) { o.viewFile = std::move(v.text); }},
    {"--puzzle", "N", texts::kHelpPuzzle, Takes::Numbers, 1, model::kPuzzleMin,
     model::kPuzzleMax, texts::kTheNumber, texts::kTheValue, false,
     [](Options& o, Value& v) { o.puzzle = v.numbers[0]; }},
    {"--units", nullptr, texts::kHelpUnits, Takes::Nothing, 0, 0, 0, nullptr, nullptr, false,
     [](Options& o, Value&) { o.units = true; }},
    {"--vsini", "KM_S", texts::kHelpVsini, Takes::Decimal, 0, 0, 0, nullptr, texts::kTheValue,
     false, [](Options& o, Value& v) { o.vsini = v.decimal; }},
    {"--list-examples", nullptr, texts::kHelpListExamples, Takes::Nothing, 0, 0, 0, nullptr,
     nullptr, false, [](Options& o, Value&) { o.listExamples = true; }},
    {"--help", nullptr, texts::kHelpHelp, Takes::Nothing, 0, 0, 0, nullptr, nullptr, false,
     nullptr},
};
// clang-format on

// The options with their help, in two columns: the option and its value, then the help, whose
// further lines stand under its first.
std::string optionsUsage()
{
    constexpr std::size_t kHelpColumn = 23;
    std::string out;
    for (const OptionRow& row : kOptions) {
        std::string head = "  " + std::string(row.name);
        if (row.argument != nullptr)
            head += ' ' + tr(row.argument);
        head.resize(std::max(head.size() + 1, kHelpColumn), ' ');
        out += head;
        const std::string help = tr(row.help);
        for (const char ch : help)
            out += ch == '\n' ? '\n' + std::string(kHelpColumn, ' ') : std::string(1, ch);
        out += '\n';
    }
    return out;
}

// The whole string must be one decimal integer: no blanks, no sign but a leading minus, nothing
// after the digits, and within the range of int.
std::optional<int> parseInt(std::string_view text, std::string_view option, std::string& error)
{
    int value = 0;
    const char* first = text.data();
    const char* last = text.data() + text.size();
    const auto [end, ec] = std::from_chars(first, last, value);
    if (ec == std::errc::result_out_of_range) {
        error = tr(texts::kOutOfIntRange, {text, option});
        return std::nullopt;
    }
    if (text.empty() || ec != std::errc() || end != last) {
        error = tr(texts::kNotAnInteger, {text, option});
        return std::nullopt;
    }
    return value;
}

// v sin i as a user writes it: digits, perhaps a point or a comma and more digits ("18.54",
// "18,54"), above 0 and at most kVsiniMax.
std::optional<double> parseVsini(std::string_view text, std::string_view option, std::string& error)
{
    const std::size_t separator = text.find_first_of(".,");
    const std::string_view whole = text.substr(0, separator);
    const std::string_view fraction =
        separator == std::string_view::npos ? std::string_view() : text.substr(separator + 1);
    const auto digits = [](std::string_view part) {
        return !part.empty() && part.find_first_not_of("0123456789") == std::string_view::npos;
    };
    if (!digits(whole) || (separator != std::string_view::npos && !digits(fraction))) {
        error = tr(texts::kNotADecimal, {text, option});
        return std::nullopt;
    }
    std::string c(text);
    if (separator != std::string_view::npos)
        c[separator] = '.';
    const double value = std::strtod(c.c_str(), nullptr);
    if (!(value > 0 && value <= kVsiniMax)) {
        error = tr(texts::kVsiniOutOfRange, {text});
        return std::nullopt;
    }
    return value;
}

bool inRange(int value, int low, int high, const char* what, std::string& error)
{
    if (value >= low && value <= high)
        return true;
    error = tr(texts::kOutOfRange,
               {tr(what), std::to_string(low), std::to_string(high), std::to_string(value)});
    return false;
}

// A value may not be the next option: "--radius --limb" lacks its value.
bool isOptionLike(std::string_view s) { return s.size() >= 2 && s[0] == '-' && s[1] == '-'; }

// The value of the option at args[k], as its row reads it; k moves past what was taken. An error
// leaves its message and no value.
std::optional<Value> takeValue(const OptionRow& row, const std::vector<std::string_view>& args,
                               std::size_t& k, std::string& error)
{
    const auto next = [&]() -> std::optional<std::string_view> {
        if (k + 1 >= args.size() || isOptionLike(args[k + 1])) {
            error = tr(texts::kMissing, {row.name, tr(row.missing)});
            return std::nullopt;
        }
        return args[++k];
    };
    Value value;
    if (row.takes == Takes::Text) {
        const auto text = next();
        if (!text)
            return std::nullopt;
        if (row.nonEmpty && text->empty()) {
            error = tr(texts::kEmptyFileName, {row.name});
            return std::nullopt;
        }
        value.text = std::string(*text);
    }
    if (row.takes == Takes::Decimal) {
        const auto text = next();
        const auto decimal = text ? parseVsini(*text, row.name, error) : std::nullopt;
        if (!decimal)
            return std::nullopt;
        value.decimal = *decimal;
    }
    for (int n = 0; row.takes == Takes::Numbers && n < row.count; ++n) {
        const auto text = next();
        const auto number = text ? parseInt(*text, row.name, error) : std::nullopt;
        if (!number || !inRange(*number, row.low, row.high, row.what, error))
            return std::nullopt;
        value.numbers.push_back(*number);
    }
    return value;
}

// What the options say together: one of --path and --example, --puzzle and --list-examples
// alone, a path with a direction, an example that exists, --units on a path with a v sin i.
std::string checkTogether(const Options& o)
{
    const bool run =
        o.path || o.example || o.radius || o.limb || o.speed || o.viewFile || o.units || o.vsini;
    if (o.puzzle)
        return run || o.listExamples ? tr(texts::kStandsAlone, {"--puzzle"}) : "";
    if (o.listExamples)
        return run ? tr(texts::kStandsAlone, {"--list-examples"}) : "";
    if (o.path && o.example)
        return tr(texts::kPathOrExample);
    if (!o.path && !o.example)
        return tr(texts::kNeitherPathNorExample);
    if (o.path && model::isZeroLength((*o.path)[0], (*o.path)[1], (*o.path)[2], (*o.path)[3]))
        return tr(texts::kNoDirection);
    if (o.example && !model::findByCaption(*o.example))
        return tr(texts::kUnknownExample, {*o.example, exampleNames()});
    if (o.vsini && !o.units)
        return tr(texts::kVsiniWithoutUnits);
    if (o.units && o.path && !o.vsini)
        return tr(texts::kUnitsNeedVsini);
    return "";
}

} // namespace

std::string usage()
{
    const std::string examples = tr(texts::kUsageExamples);
    return tr(texts::kUsageHead) + '\n' + optionsUsage() + '\n' + tr(texts::kUsageTail) + '\n' +
           examples + exampleNames(88, std::string(examples.size(), ' ')) + "\n\n" +
           tr(texts::kUsageStatus);
}

ParseResult parse(const std::vector<std::string_view>& args)
{
    ParseResult r;
    for (const std::string_view a : args)
        if (a == "--help") {
            r.help = true;
            return r;
        }
    std::vector<std::string_view> given;
    for (std::size_t k = 0; k < args.size(); ++k) {
        const std::string_view a = args[k];
        const auto row = std::find_if(std::begin(kOptions), std::end(kOptions),
                                      [a](const OptionRow& o) { return o.name == a; });
        if (row == std::end(kOptions) || row->keep == nullptr) {
            r.error = tr(texts::kUnknownOption, {a});
            return r;
        }
        if (std::find(given.begin(), given.end(), a) != given.end()) {
            r.error = tr(texts::kRepeated, {a});
            return r;
        }
        given.push_back(a);
        auto value = takeValue(*row, args, k, r.error);
        if (!value)
            return r;
        row->keep(r.options, *value);
    }
    r.error = checkTogether(r.options);
    return r;
}

} // namespace cli
