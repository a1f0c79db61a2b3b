// SPDX-License-Identifier: GPL-3.0-or-later
// veltrano-curve: one uninterrupted transit run without the window, as CSV, one row a step.
// It computes with the same model functions as the window, so its rows are the window's run.

#include "cli/texts.h"
#include "cli_translations.h"
#include "model/catalogue.h"
#include "model/curvetable.h"
#include "model/example.h"
#include "model/geometry.h"
#include "model/picture.h"
#include "model/puzzle.h"
#include "model/scales.h"
#include "model/stepper.h"
#include "model/transit_state.h"

#include <algorithm>
#include <charconv>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#ifdef __EMSCRIPTEN__
#include <fcntl.h>
#include <unistd.h>
#endif

namespace
{

namespace texts = veltrano_curve;
using veltrano_curve::kLanguages;
using veltrano_curve::TranslatedLanguage;
using veltrano_curve::Translation;

constexpr std::string_view kProgram = "veltrano-curve";

// Exit statuses, as the usage text states them.
constexpr int kExitOk = 0;
constexpr int kExitWriteFailed = 1;
constexpr int kExitBadInput = 2;

using model::kCoordinateLimit;
constexpr int kRadiusMin = 10;
constexpr int kRadiusMax = 20;
constexpr int kSpeedMin = 0;
constexpr int kSpeedMax = 100;
// The defaults are the window's start-up values, and also what an example sets there (with limb
// darkening on).
constexpr int kDefaultRadius = model::kExamplePlanetRadius;
constexpr int kDefaultSpeed = model::kExampleSpeedPercent;
// v sin i for --units, km/s: above 0, at most what the fastest stars reach.
constexpr double kVsiniMax = 1000;

// The language of the messages: the first of LANGUAGE, LC_ALL, LC_MESSAGES and LANG that is set
// names it ("en_GB.UTF-8", "en:de"); a language without a translation file, and none at all, is
// German.
const TranslatedLanguage* chosenLanguage()
{
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value == nullptr || *value == '\0')
            continue;
        const std::string_view setting(value);
        const std::string_view code = setting.substr(0, setting.find_first_of("_.@:"));
        for (const TranslatedLanguage* l = kLanguages; l->code != nullptr; ++l)
            if (code == l->code)
                return l;
        return nullptr;
    }
    return nullptr;
}

// One of the texts (cli/texts.h) in the user's language; German where it has no translation.
std::string tr(const char* german)
{
    static const TranslatedLanguage* const language = chosenLanguage();
    if (language != nullptr)
        for (const Translation* t = language->texts; t->source != nullptr; ++t)
            if (std::strcmp(t->source, german) == 0)
                return t->text;
    return german;
}

// A text in the user's language with its placeholders filled in.
std::string tr(const char* german, std::initializer_list<std::string_view> args)
{
    return controller::texts::fill(tr(german), args);
}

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

struct Options {
    std::optional<std::vector<int>> path; // SX SY EX EY
    std::optional<std::string> example;
    std::optional<int> radius;
    bool limb = false;
    std::optional<int> speed;
    std::optional<std::string> viewFile;
    std::optional<int> puzzle;
    bool listExamples = false;
    bool units = false;
    std::optional<double> vsini; // km/s
};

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

std::string usage()
{
    const std::string examples = tr(texts::kUsageExamples);
    return tr(texts::kUsageHead) + '\n' + optionsUsage() + '\n' + tr(texts::kUsageTail) + '\n' +
           examples + exampleNames(88, std::string(examples.size(), ' ')) + "\n\n" +
           tr(texts::kUsageStatus);
}

// A parse error: the one line for stderr.
struct ParseResult {
    Options options;
    std::string error;
    bool help = false;
};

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
    const auto next = [&args, &k]() -> std::optional<std::string_view> {
        if (k + 1 >= args.size() || isOptionLike(args[k + 1]))
            return std::nullopt;
        return args[++k];
    };
    Value value;
    if (row.takes == Takes::Text) {
        const auto text = next();
        if (!text) {
            error = tr(texts::kMissing, {row.name, tr(row.missing)});
            return std::nullopt;
        }
        if (row.nonEmpty && text->empty()) {
            error = tr(texts::kEmptyFileName, {row.name});
            return std::nullopt;
        }
        value.text = std::string(*text);
    }
    if (row.takes == Takes::Decimal) {
        const auto text = next();
        if (!text) {
            error = tr(texts::kMissing, {row.name, tr(row.missing)});
            return std::nullopt;
        }
        const auto decimal = parseVsini(*text, row.name, error);
        if (!decimal)
            return std::nullopt;
        value.decimal = *decimal;
    }
    for (int n = 0; row.takes == Takes::Numbers && n < row.count; ++n) {
        const auto text = next();
        if (!text) {
            error = tr(texts::kMissing, {row.name, tr(row.missing)});
            return std::nullopt;
        }
        const auto number = parseInt(*text, row.name, error);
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

// The length of the UTF-8 sequence at the start of s, or 0 if none starts there: no lone
// continuation byte, no overlong form, no surrogate, nothing beyond U+10FFFF.
std::size_t utf8Length(std::string_view s)
{
    const auto byte = [&s](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    unsigned char low = 0x80; // the range of the second byte
    unsigned char high = 0xBF;
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (s.size() < length || byte(1) < low || byte(1) > high)
        return 0;
    for (std::size_t k = 2; k < length; ++k)
        if (byte(k) < 0x80 || byte(k) > 0xBF)
            return 0;
    return length;
}

// Characters that break a line or reorder what a terminal shows without being seen themselves:
// the line and paragraph separators, the Arabic letter mark, the left-to-right and right-to-left
// marks, and the embeddings, overrides and isolates of bidirectional text (U+202E turns a name
// round).
bool isLayoutControl(char32_t c)
{
    return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x2028 && c <= 0x202E) ||
           (c >= 0x2066 && c <= 0x2069);
}

// The code point of a valid UTF-8 sequence of the given length.
char32_t codePoint(std::string_view s, std::size_t length)
{
    const auto byte = [&s](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    if (length == 1)
        return byte(0);
    char32_t c = byte(0) & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k)
        c = (c << 6) | (byte(k) & 0x3F);
    return c;
}

// The message as one printable line, whatever the arguments held: control characters (C0, DEL
// and C1, line separators and bidirectional controls) and bytes that are no UTF-8 are written as
// escapes, and so is the backslash, so that an escape in the line always stands for a character
// of the input.
std::string printable(std::string_view message)
{
    std::string line;
    char hex[8];
    for (std::size_t k = 0; k < message.size();) {
        const auto c = static_cast<unsigned char>(message[k]);
        const std::size_t length = utf8Length(message.substr(k));
        if (c == '\\') {
            line += "\\\\";
        } else if (c == '\n') {
            line += "\\n";
        } else if (c == '\r') {
            line += "\\r";
        } else if (c == '\t') {
            line += "\\t";
        } else if (length == 0 || c < 0x20 || c == 0x7F) {
            std::snprintf(hex, sizeof hex, "\\x%02x", c);
            line += hex;
        } else if (const char32_t point = codePoint(message.substr(k), length);
                   (point >= 0x80 && point < 0xA0) || isLayoutControl(point)) {
            std::snprintf(hex, sizeof hex, "\\u%04x", static_cast<unsigned>(point));
            line += hex;
        } else {
            line.append(message, k, length);
        }
        k += length == 0 ? 1 : length;
    }
    return line;
}

void complain(std::string_view message)
{
    const std::string line = printable(message);
    std::fprintf(stderr, "%.*s: %s\n", static_cast<int>(kProgram.size()), kProgram.data(),
                 line.c_str());
}

// No part of a path may be longer than a file name can be (255 bytes on every file system the
// program meets). The check is made here, not left to the system: under node a longer name is cut
// short silently and the file written under another name.
constexpr std::size_t kNameMax = 255;

bool namesFit(std::string_view file)
{
    for (std::size_t begin = 0; begin <= file.size();) {
        const std::size_t end = std::min(file.find('/', begin), file.size());
        if (end - begin > kNameMax)
            return false;
        begin = end + 1;
    }
    return true;
}

// The view as binary PPM: P6, 520 x 520, maxval 255, rows top to bottom, RGB.
bool writeView(const std::string& file, const model::Picture& view)
{
    if (!namesFit(file))
        return false;
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out)
        return false;
    out << "P6\n" << view.width() << ' ' << view.height() << "\n255\n";
    out.write(reinterpret_cast<const char*>(view.data()),
              static_cast<std::streamsize>(view.bytesPerLine()) * view.height());
    out.close();
    if (!out) {
        std::remove(file.c_str()); // no half-written picture is left behind
        return false;
    }
    return true;
}

#ifdef __EMSCRIPTEN__
bool validUtf8(std::string_view s)
{
    for (std::size_t k = 0; k < s.size();) {
        const std::size_t length = utf8Length(s.substr(k));
        if (length == 0)
            return false;
        k += length;
    }
    return true;
}

// Node hands the program its arguments decoded as UTF-8: a byte that is no UTF-8 arrives as
// U+FFFD, and a file name holding one would be written under another name. Where the system
// shows the process's command line byte for byte (/proc/self/cmdline), the arguments are taken
// from there: they are its last entries, each the one node passed if that is valid UTF-8, or one
// node had to replace bytes of.
std::optional<std::vector<std::string>> argumentBytes(int argc, char** argv)
{
    std::ifstream in("/proc/self/cmdline", std::ios::binary);
    std::vector<std::string> entries;
    for (std::string entry; std::getline(in, entry, '\0');)
        entries.push_back(entry);
    const auto count = static_cast<std::size_t>(argc - 1);
    if (entries.size() < count)
        return std::nullopt;
    std::vector<std::string> bytes(entries.end() - static_cast<std::ptrdiff_t>(count),
                                   entries.end());
    for (std::size_t k = 0; k < count; ++k) {
        const std::string_view passed = argv[k + 1];
        const bool replaced = passed.find("\uFFFD") != std::string_view::npos;
        if (bytes[k] != passed && !(replaced && !validUtf8(bytes[k])))
            return std::nullopt;
    }
    return bytes;
}
#endif

// Under node every file name is decoded as UTF-8 on its way to the system: a byte that is no
// UTF-8 would become U+FFFD and the file would get another name. Where the arguments' bytes did not
// arrive (lossy), a U+FFFD may stand for such a byte.
bool namePassable([[maybe_unused]] const std::string& file, [[maybe_unused]] bool lossy)
{
#ifdef __EMSCRIPTEN__
    return validUtf8(file) && !(lossy && file.find("\uFFFD") != std::string::npos);
#else
    return true;
#endif
}

// Under node a standard stream that was closed when the program started is not closed: node
// opens /dev/null on it, for reading and writing, and the output would vanish with success. Such
// a stream is told by its target and its open mode; a redirection to /dev/null by a shell opens
// it for writing only.
bool stdoutClosedAtStart()
{
#ifdef __EMSCRIPTEN__
    char target[32] = {};
    if (readlink("/proc/self/fd/1", target, sizeof target - 1) < 0 ||
        std::string_view(target) != "/dev/null")
        return false;
    std::ifstream info("/proc/self/fdinfo/1");
    for (std::string line; std::getline(info, line);)
        if (line.rfind("flags:", 0) == 0)
            return (std::stoul(line.substr(6), nullptr, 8) & O_ACCMODE) == O_RDWR;
#endif
    return false;
}

// All of text on standard output, or the one line that says it could not be written.
bool writeOutput(const std::string& text)
{
    if (stdoutClosedAtStart() || std::fwrite(text.data(), 1, text.size(), stdout) != text.size() ||
        std::fflush(stdout) != 0) {
        complain(tr(texts::kCannotWriteOutput));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
#ifdef SIGPIPE
    // A reader that has gone is a failed write like any other: told on one line, exit status 1.
    std::signal(SIGPIPE, SIG_IGN);
#endif
    std::vector<std::string> owned(argv + 1, argv + argc);
    bool lossy = false; // arguments whose bytes did not arrive as they were given
#ifdef __EMSCRIPTEN__
    if (auto bytes = argumentBytes(argc, argv))
        owned = std::move(*bytes);
    else
        lossy = true;
#endif
    const std::vector<std::string_view> args(owned.begin(), owned.end());
    const ParseResult parsed = parse(args);
    if (parsed.help)
        return writeOutput(usage()) ? kExitOk : kExitWriteFailed;
    if (!parsed.error.empty()) {
        complain(parsed.error);
        return kExitBadInput;
    }
    const Options& o = parsed.options;

    if (o.listExamples) {
        std::string names;
        for (const model::CatalogueEntry& e : model::kCatalogue)
            names += std::string(e.caption) + '\n';
        return writeOutput(names) ? kExitOk : kExitWriteFailed;
    }

    if (o.puzzle) {
        const model::Puzzle puzzle = model::makePuzzle(*o.puzzle);
        model::TransitState state;
        state.StartX = puzzle.path.startX;
        state.StartY = puzzle.path.startY;
        state.EndX = puzzle.path.endX;
        state.EndY = puzzle.path.endY;
        state.PlanetRadius = model::kExamplePlanetRadius;
        const std::string text =
            "# puzzle," + std::to_string(puzzle.number) + ',' + std::to_string(state.StartX) + ',' +
            std::to_string(state.StartY) + ',' + std::to_string(state.EndX) + ',' +
            std::to_string(state.EndY) + '\n' +
            model::stepTable(model::runUninterrupted(state, model::puzzleView()));
        if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() ||
            std::fflush(stdout) != 0) {
            complain(tr(texts::kCannotWriteOutput));
            return kExitWriteFailed;
        }
        return kExitOk;
    }

    model::TransitState state;
    if (o.path) {
        state.StartX = (*o.path)[0];
        state.StartY = (*o.path)[1];
        state.EndX = (*o.path)[2];
        state.EndY = (*o.path)[3];
    } else {
        model::applyExample(state, *model::findByCaption(*o.example));
    }
    state.PlanetRadius = o.radius.value_or(kDefaultRadius);

    // The start-up view is the plain star picture itself; any change of the star settings, and
    // every example, rebuilds it from a fresh white picture.
    const bool limb = o.limb || (o.example.has_value() && model::kExampleLimbDarkening);
    const bool rebuilt = limb || o.speed.has_value();
    const model::Picture view =
        rebuilt ? model::ShowStar(model::makeStarPicture(limb ? model::StarKind::LimbDarkened
                                                              : model::StarKind::Plain),
                                  o.speed.value_or(kDefaultSpeed))
                : model::makeStarPicture(model::StarKind::Plain);

    const std::vector<model::StepRecord> rows = model::runUninterrupted(state, view);
    std::string text;
    if (o.units) {
        // For an example the hours its record gives and its v sin i (unless one is given); for a
        // path the star radii its planet travels, and the v sin i given.
        const model::StarKind kind = limb ? model::StarKind::LimbDarkened : model::StarKind::Plain;
        const model::CatalogueEntry* example =
            o.example ? model::findByCaption(*o.example) : nullptr;
        model::UnitScale units{};
        units.timeColumn = example ? model::kHoursColumn : model::kRadiiColumn;
        units.timePerStep =
            example ? model::hoursPerStep(*example->published) : model::kStarRadiiPerStep;
        units.midStep = model::midTransitStep(state.StartX, state.StartY, state.EndX, state.EndY,
                                              model::starDiscCentre(kind, rebuilt));
        units.vsiniKms = o.vsini ? *o.vsini : example->published->vsiniKms.value;
        units.kind = kind;
        text = model::stepTable(rows, units);
    } else {
        text = model::stepTable(rows);
    }

    if (o.viewFile && !namePassable(*o.viewFile, lossy)) {
        complain(tr(texts::kOnlyUtf8Names, {*o.viewFile}));
        return kExitWriteFailed;
    }
    if (o.viewFile && !writeView(*o.viewFile, view)) {
        complain(tr(texts::kCannotWrite, {*o.viewFile}));
        return kExitWriteFailed;
    }
    return writeOutput(text) ? kExitOk : kExitWriteFailed;
}
