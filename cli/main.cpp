// SPDX-License-Identifier: GPL-3.0-or-later
// veltrano-curve: one uninterrupted transit run without the window, as CSV, one row a step.
// It computes with the same model functions as the window, so its rows are the window's run.

#include "model/catalogue.h"
#include "model/curvetable.h"
#include "model/example.h"
#include "model/geometry.h"
#include "model/picture.h"
#include "model/puzzle.h"
#include "model/stepper.h"
#include "model/transit_state.h"

#include <algorithm>
#include <charconv>
#include <csignal>
#include <cstdio>
#include <fstream>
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

std::string usage()
{
    return "Aufruf: veltrano-curve (--path SX SY EX EY | --example NAME) [--radius R] [--limb]\n"
           "                      [--speed P] [--write-view DATEI]\n"
           "       veltrano-curve --puzzle N\n"
           "       veltrano-curve --help\n"
           "\n"
           "Rechnet einen Transit ohne Unterbrechung durch, Schritt für Schritt wie nach START im\n"
           "Fenster, und schreibt je Schritt eine CSV-Zeile auf die Standardausgabe:\n"
           "  step,planet_x,planet_y,red_sum,blue_sum,w,curve_x,curve_y\n"
           "von Schritt 1 bis zum ersten Schritt, dessen Planetenmitte außerhalb von 0..520 "
           "liegt.\n"
           "\n"
           "  --path SX SY EX EY   Start- und Endpunkt der Bahn in Pixeln der Sternansicht, ganze\n"
           "                       Zahlen von -10000 bis 10000; der Endpunkt gibt nur die "
           "Richtung\n"
           "                       an und muss vom Startpunkt verschieden sein.\n"
           "  --example NAME       die Bahn eines Beispielplaneten, so geschrieben wie im "
           "Fenster;\n"
           "                       setzt wie im Fenster Randverdunkelung, "
           "Rotationsgeschwindigkeit\n"
           "                       100 und Radius 20 (--speed und --radius gelten trotzdem).\n"
           "  --radius R           Radius des Planeten in Pixeln, 10 bis 20 (Vorgabe 20).\n"
           "  --limb               Stern mit Randverdunkelung.\n"
           "  --speed P            Rotationsgeschwindigkeit des Sterns in Prozent, 0 bis 100\n"
           "                       (Vorgabe 100).\n"
           "  --write-view DATEI   schreibt außerdem die Sternansicht, 520 x 520 Pixel, als\n"
           "                       PPM-Bild (P6, Maximalwert 255).\n"
           "  --puzzle N           das Rätsel Nummer N (1 bis 9999) wie im Fenster: zuerst die\n"
           "                       verborgene Bahn als Zeile \"# puzzle,N,SX,SY,EX,EY\", dann die\n"
           "                       Schritte ihres Laufs mit den Einstellungen der Beispiele;\n"
           "                       steht allein.\n"
           "  --help               zeigt diesen Text.\n"
           "\n"
           "Genau eine der Angaben --path und --example ist nötig. Ohne --limb, --speed und\n"
           "--example ist die Sternansicht das Sternbild selbst, wie beim Programmstart (Mitte\n"
           "bei 260, 260); sonst wird sie neu aufgebaut wie nach einer Änderung im Fenster (Mitte\n"
           "bei 261, 261, mit Randverdunkelung bei 261, 262).\n"
           "\n"
           "Beispiele: " +
           exampleNames(88, "           ") +
           "\n"
           "\n"
           "Rückgabewert: 0 bei Erfolg, 2 bei fehlerhafter Eingabe (nichts wird geschrieben),\n"
           "1 wenn DATEI oder die Standardausgabe nicht geschrieben werden kann.\n";
}

struct Options {
    std::optional<std::vector<int>> path; // SX SY EX EY
    std::optional<std::string> example;
    std::optional<int> radius;
    bool limb = false;
    std::optional<int> speed;
    std::optional<std::string> viewFile;
    std::optional<int> puzzle;
};

// A parse error: the one line for stderr.
struct ParseResult {
    Options options;
    std::string error;
    bool help = false;
};

std::string inQuotes(std::string_view s) { return "\u201E" + std::string(s) + "\u201C"; }

// The whole string must be one decimal integer: no blanks, no sign but a leading minus, nothing
// after the digits, and within the range of int.
std::optional<int> parseInt(std::string_view text, std::string_view option, std::string& error)
{
    int value = 0;
    const char* first = text.data();
    const char* last = text.data() + text.size();
    const auto [end, ec] = std::from_chars(first, last, value);
    if (ec == std::errc::result_out_of_range) {
        error = inQuotes(text) + " liegt außerhalb des Zahlenbereichs (Wert von " +
                std::string(option) + ")";
        return std::nullopt;
    }
    if (text.empty() || ec != std::errc() || end != last) {
        error = inQuotes(text) + " ist keine ganze Zahl (Wert von " + std::string(option) + ")";
        return std::nullopt;
    }
    return value;
}

bool inRange(int value, int low, int high, std::string_view what, std::string& error)
{
    if (value >= low && value <= high)
        return true;
    error = std::string(what) + " muss zwischen " + std::to_string(low) + " und " +
            std::to_string(high) + " liegen, nicht " + std::to_string(value);
    return false;
}

// A value may not be the next option: "--radius --limb" lacks its value.
bool isOptionLike(std::string_view s) { return s.size() >= 2 && s[0] == '-' && s[1] == '-'; }

ParseResult parse(const std::vector<std::string_view>& args)
{
    ParseResult r;
    Options& o = r.options;
    for (const std::string_view a : args)
        if (a == "--help") {
            r.help = true;
            return r;
        }

    std::size_t k = 0;
    const auto fail = [&r](std::string message) {
        r.error = std::move(message);
        return r;
    };
    const auto repeated = [](std::string_view option) {
        return std::string(option) + " ist mehrfach angegeben";
    };
    const auto missing = [](std::string_view option, std::string_view what) {
        return "zu " + std::string(option) + " fehlt " + std::string(what);
    };
    // The next argument as the value of option, if there is one.
    const auto takeValue = [&args, &k]() -> std::optional<std::string_view> {
        if (k + 1 >= args.size() || isOptionLike(args[k + 1]))
            return std::nullopt;
        return args[++k];
    };
    const auto takeInt = [&](std::string_view option, int low, int high,
                             std::string_view what) -> std::optional<int> {
        const auto text = takeValue();
        if (!text) {
            r.error = missing(option, "der Wert");
            return std::nullopt;
        }
        const auto value = parseInt(*text, option, r.error);
        if (!value || !inRange(*value, low, high, what, r.error))
            return std::nullopt;
        return value;
    };

    for (; k < args.size(); ++k) {
        const std::string_view a = args[k];
        if (a == "--path") {
            if (o.path)
                return fail(repeated(a));
            std::vector<int> values;
            for (int n = 0; n < 4; ++n) {
                const auto text = takeValue();
                if (!text)
                    return fail(missing(a, "ein Wert (vier ganze Zahlen: SX SY EX EY)"));
                const auto value = parseInt(*text, a, r.error);
                if (!value || !inRange(*value, -kCoordinateLimit, kCoordinateLimit,
                                       "Jede Koordinate von --path", r.error))
                    return r;
                values.push_back(*value);
            }
            o.path = values;
        } else if (a == "--example") {
            if (o.example)
                return fail(repeated(a));
            const auto name = takeValue();
            if (!name)
                return fail(missing(a, "der Name des Beispiels"));
            o.example = std::string(*name);
        } else if (a == "--radius") {
            if (o.radius)
                return fail(repeated(a));
            o.radius = takeInt(a, kRadiusMin, kRadiusMax, "Der Radius (--radius)");
            if (!o.radius)
                return r;
        } else if (a == "--speed") {
            if (o.speed)
                return fail(repeated(a));
            o.speed = takeInt(a, kSpeedMin, kSpeedMax, "Die Rotationsgeschwindigkeit (--speed)");
            if (!o.speed)
                return r;
        } else if (a == "--limb") {
            if (o.limb)
                return fail(repeated(a));
            o.limb = true;
        } else if (a == "--write-view") {
            if (o.viewFile)
                return fail(repeated(a));
            const auto file = takeValue();
            if (!file)
                return fail(missing(a, "der Dateiname"));
            if (file->empty())
                return fail("der Dateiname zu --write-view ist leer");
            o.viewFile = std::string(*file);
        } else if (a == "--puzzle") {
            if (o.puzzle)
                return fail(repeated(a));
            o.puzzle = takeInt(a, model::kPuzzleMin, model::kPuzzleMax, "Die Nummer (--puzzle)");
            if (!o.puzzle)
                return r;
        } else {
            return fail("unbekannte Angabe " + inQuotes(a) + " (--help zeigt den Aufruf)");
        }
    }

    if (o.puzzle) {
        if (o.path || o.example || o.radius || o.limb || o.speed || o.viewFile)
            return fail("--puzzle steht allein");
        return r;
    }
    if (o.path && o.example)
        return fail("--path und --example schließen einander aus");
    if (!o.path && !o.example)
        return fail("--path oder --example fehlt (--help zeigt den Aufruf)");
    if (o.path && model::isZeroLength((*o.path)[0], (*o.path)[1], (*o.path)[2], (*o.path)[3]))
        return fail("Start- und Endpunkt von --path sind gleich: die Bahn hat keine Richtung");
    if (o.example && !model::findByCaption(*o.example))
        return fail("unbekanntes Beispiel " + inQuotes(*o.example) + "; bekannt sind " +
                    exampleNames());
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
        complain("die Standardausgabe kann nicht geschrieben werden");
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
            complain("die Standardausgabe kann nicht geschrieben werden");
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

    const std::string text = model::stepTable(model::runUninterrupted(state, view));

    if (o.viewFile && !namePassable(*o.viewFile, lossy)) {
        complain(inQuotes(*o.viewFile) +
                 " kann nicht geschrieben werden: hier gehen nur Dateinamen in UTF-8");
        return kExitWriteFailed;
    }
    if (o.viewFile && !writeView(*o.viewFile, view)) {
        complain(inQuotes(*o.viewFile) + " kann nicht geschrieben werden");
        return kExitWriteFailed;
    }
    return writeOutput(text) ? kExitOk : kExitWriteFailed;
}
