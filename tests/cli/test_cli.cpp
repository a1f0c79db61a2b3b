// SPDX-License-Identifier: GPL-3.0-or-later
// veltrano-curve as a user calls it: the whole CSV against the model's run on the view the options
// select, the view file, and every kind of bad input.

#include "model/catalogue.h"
#include "model/curvetable.h"
#include "model/geometry.h"
#include "model/picture.h"
#include "model/scales.h"
#include "model/stepper.h"
#include "tests/support/beside.h"
#include "tests/support/run_program.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace
{

using model::Picture;
using model::StarKind;
using testsupport::ProgramResult;
using testsupport::ProgramRun;
using testsupport::slurp;
using testsupport::tempFile;

// The variables that choose the language of the messages, all removed: the program speaks German,
// whatever the language of the machine the tests run on.
const std::vector<std::pair<std::string, std::optional<std::string>>> kNoLanguage = {
    {"LANGUAGE", std::nullopt},
    {"LC_ALL", std::nullopt},
    {"LC_MESSAGES", std::nullopt},
    {"LANG", std::nullopt}};

ProgramResult run(const std::vector<std::string>& args, const std::string& stdoutFile = "")
{
    ProgramRun r;
    r.args = args;
    r.env = kNoLanguage;
    r.stdoutFile = stdoutFile;
    return testsupport::runProgram(testsupport::besideThisProgram(VELTRANO_CURVE), r);
}

std::vector<std::string> lines(const std::string& text)
{
    std::vector<std::string> result;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        result.push_back(line);
    return result;
}

std::vector<int> fields(const std::string& line)
{
    std::vector<int> values;
    std::istringstream in(line);
    for (std::string f; std::getline(in, f, ',');)
        values.push_back(std::stoi(f));
    return values;
}

const char* const kHeader = "step,planet_x,planet_y,red_sum,blue_sum,w,curve_x,curve_y";

model::TransitState path(int sx, int sy, int ex, int ey, int radius)
{
    model::TransitState s;
    s.StartX = sx;
    s.StartY = sy;
    s.EndX = ex;
    s.EndY = ey;
    s.PlanetRadius = radius;
    return s;
}

// The CSV must be exactly the model's run, row by row and field by field.
void expectRun(const ProgramResult& r, const model::TransitState& state, const Picture& view)
{
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    ASSERT_FALSE(r.out.empty());
    EXPECT_EQ(r.out.back(), '\n');
    const auto rows = lines(r.out);
    const auto expected = model::runUninterrupted(state, view);
    ASSERT_EQ(rows.size(), expected.size() + 1);
    EXPECT_EQ(rows[0], kHeader);
    for (std::size_t k = 0; k < expected.size(); ++k) {
        const model::StepRecord& e = expected[k];
        ASSERT_EQ(fields(rows[k + 1]), (std::vector<int>{e.step, e.planetX, e.planetY, e.redSum,
                                                         e.blueSum, e.w, e.curveX, e.curveY}))
            << "row " << k + 1;
    }
}

TEST(VeltranoCurve, HorizontalPathRuns992Steps)
{
    const ProgramResult r = run({"--path", "25", "260", "500", "260"});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto rows = lines(r.out);
    ASSERT_EQ(rows.size(), 993u);
    const int firstX[] = {25, 26, 26, 27};
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(fields(rows[k + 1])[1], firstX[k]) << "step " << k + 1;
    const std::vector<int> last = fields(rows.back());
    EXPECT_EQ(last[0], 992);
    EXPECT_EQ(last[1], 521);
    EXPECT_EQ(last[6], 20 + 357);
    // Unchanged star settings: the view is the start-up copy of the plain star picture.
    expectRun(r, path(25, 260, 500, 260, 20), model::makeStarPicture(StarKind::Plain));
}

// Which view each combination of options selects: the start-up copy, or a rebuild of the plain or
// the limb-darkened star at the given speed.
TEST(VeltranoCurve, OptionsSelectTheView)
{
    struct Case {
        std::vector<std::string> extra;
        bool rebuilt;
        StarKind kind;
        int speed;
        int radius;
    };
    const Case cases[] = {
        {{}, false, StarKind::Plain, 100, 20},
        {{"--radius", "10"}, false, StarKind::Plain, 100, 10},
        {{"--limb"}, true, StarKind::LimbDarkened, 100, 20},
        {{"--speed", "100"}, true, StarKind::Plain, 100, 20},
        {{"--speed", "30", "--radius", "13"}, true, StarKind::Plain, 30, 13},
        {{"--limb", "--speed", "0"}, true, StarKind::LimbDarkened, 0, 20},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args{"--path", "25", "280", "1168", "-380"};
        args.insert(args.end(), c.extra.begin(), c.extra.end());
        SCOPED_TRACE(::testing::PrintToString(c.extra));
        const Picture star = model::makeStarPicture(c.kind);
        expectRun(run(args), path(25, 280, 1168, -380, c.radius),
                  c.rebuilt ? model::ShowStar(star, c.speed) : star);
    }
}

TEST(VeltranoCurve, ExampleSetsPathAndStarSettings)
{
    const Picture limbView = model::ShowStar(model::makeStarPicture(StarKind::LimbDarkened), 100);
    const ProgramResult r = run({"--example", "HD 189733 b"});
    ASSERT_EQ(r.status, 0) << r.err;
    const std::vector<int> first = fields(lines(r.out).at(1));
    EXPECT_EQ(first[1], 35);
    EXPECT_EQ(first[2], 125);
    // The end point (785, 114) by the example's angle 0.87.
    expectRun(r, path(35, 125, 785, 114, 20), limbView);

    // An explicit speed and radius still win over the example's settings.
    expectRun(run({"--speed", "70", "--example", "WASP 79 b", "--radius", "12"}),
              path(208, 495, 1, -226, 12),
              model::ShowStar(model::makeStarPicture(StarKind::LimbDarkened), 70));
}

TEST(VeltranoCurve, StartOutsideTheViewGivesOneRow)
{
    const ProgramResult r = run({"--path", "-1", "300", "400", "300"});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto rows = lines(r.out);
    ASSERT_EQ(rows.size(), 2u);
    // All 1257 points of the disc read 255 in red and in blue: white background inside the
    // picture, the invalid colour outside it.
    EXPECT_EQ(rows[1], "1,-1,300,320535,320535,0,20,99");
}

struct PpmImage {
    bool valid = false;
    Picture picture;
};

PpmImage readPpm(const std::string& bytes)
{
    PpmImage img;
    std::istringstream in(bytes);
    std::string magic;
    int w = 0, h = 0, maxval = 0;
    in >> magic >> w >> h >> maxval;
    if (magic != "P6" || maxval != 255 || w <= 0 || h <= 0 || in.get() != '\n')
        return img;
    const std::size_t size = static_cast<std::size_t>(w) * h * 3;
    const auto offset = static_cast<std::size_t>(in.tellg());
    if (bytes.size() != offset + size)
        return img;
    img.picture = Picture(w, h);
    std::copy(bytes.begin() + static_cast<std::ptrdiff_t>(offset), bytes.end(), img.picture.data());
    img.valid = true;
    return img;
}

TEST(VeltranoCurve, WritesTheViewAsPpm)
{
    struct Case {
        std::vector<std::string> extra;
        Picture expected;
    };
    const Case cases[] = {
        {{}, model::makeStarPicture(StarKind::Plain)},
        {{"--limb", "--speed", "50"},
         model::ShowStar(model::makeStarPicture(StarKind::LimbDarkened), 50)},
    };
    const std::string file = tempFile("view.ppm");
    for (const Case& c : cases) {
        std::remove(file.c_str());
        std::vector<std::string> args{"--path", "25", "260", "500", "260", "--write-view", file};
        args.insert(args.end(), c.extra.begin(), c.extra.end());
        const ProgramResult r = run(args);
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(lines(r.out).size(), 993u);
        const PpmImage img = readPpm(slurp(file));
        ASSERT_TRUE(img.valid);
        ASSERT_EQ(img.picture.width(), 520);
        ASSERT_EQ(img.picture.height(), 520);
        EXPECT_TRUE(img.picture == c.expected) << ::testing::PrintToString(c.extra);
    }
    std::remove(file.c_str());
}

TEST(VeltranoCurve, UnwritableViewFileFailsCleanly)
{
    const std::string dir = ::testing::TempDir();
    for (const std::string& file : {tempFile("no-such-directory/view.ppm"), dir}) {
        const ProgramResult r = run({"--path", "25", "260", "500", "260", "--write-view", file});
        EXPECT_EQ(r.status, 1) << file;
        EXPECT_EQ(r.out, "") << file;
        EXPECT_EQ(lines(r.err).size(), 1u) << r.err;
    }
}

// The failures of writing, and arguments a platform may not pass as they are, as one table for
// every build: natively, and with VELTRANO_CURVE_NODE naming build-web/veltrano-curve.js, the
// WebAssembly build under node (`make test-web` runs this test so). Each case: the exit status
// and exactly one line on standard error.
TEST(VeltranoCurveFailures, EveryBuildFailsAlike)
{
    const char* node = std::getenv("VELTRANO_CURVE_NODE");
    enum class Out { File, Closed, ReaderGone, Full };
    const std::string dir = tempFile("failures/");
    mkdir(dir.c_str(), 0700);
    const std::string view = dir + "view.ppm";
    const std::string longName = dir + std::string(256, 'a') + ".ppm";
    const std::string notUtf8 = dir + "v\xff.ppm";
    const std::vector<std::string> path{"--path", "25", "260", "500", "260"};
    const auto with = [&path](std::vector<std::string> more) {
        more.insert(more.begin(), path.begin(), path.end());
        return more;
    };
    const std::string noStdout = "die Standardausgabe kann nicht geschrieben werden";
    struct stat full = {};
    const bool haveFull = stat("/dev/full", &full) == 0 && S_ISCHR(full.st_mode);
    const struct Case {
        const char* what;
        std::vector<std::string> args;
        Out out;
        int status;
        std::string line; // without "veltrano-curve: "; a trailing "…" stands for any rest
    } cases[] = {
        {"stdout closed", path, Out::Closed, 1, noStdout},
        {"stdout closed, --help", {"--help"}, Out::Closed, 1, noStdout},
        {"stdout closed, --write-view", with({"--write-view", view}), Out::Closed, 1, noStdout},
        {"stdout closed, --puzzle", {"--puzzle", "5"}, Out::Closed, 1, noStdout},
        {"stdout closed, --list-examples", {"--list-examples"}, Out::Closed, 1, noStdout},
        {"reader gone", path, Out::ReaderGone, 1, noStdout},
        {"reader gone, --help", {"--help"}, Out::ReaderGone, 1, noStdout},
        {"disc full", path, Out::Full, 1, noStdout},
        {"disc full, --help", {"--help"}, Out::Full, 1, noStdout},
        {"name over 255 bytes", with({"--write-view", longName}), Out::File, 1,
         "\u201E" + longName + "\u201C kann nicht geschrieben werden"},
        {"value not UTF-8",
         {"--path", "1", "2", "3", "4\xff"},
         Out::File,
         2,
         "\u201E4\\xff\u201C ist keine ganze Zahl (Wert von --path)"},
        {"example not UTF-8",
         {"--example", "X\xfe b"},
         Out::File,
         2,
         "unbekanntes Beispiel \u201EX\\xfe b\u201C; bekannt sind …"},
        {"option not UTF-8",
         {"--\xc0\xafx"},
         Out::File,
         2,
         "unbekannte Angabe \u201E--\\xc0\\xafx\u201C (--help zeigt den Aufruf)"},
        {"right-to-left override",
         {"--example", "\u202Eb 4-OX"},
         Out::File,
         2,
         "unbekanntes Beispiel \u201E\\u202eb 4-OX\u201C; bekannt sind …"},
        // Node passes file names to the system as UTF-8 only: there the name is refused, natively
        // the file is written under the very bytes given.
        {"file name not UTF-8", with({"--write-view", notUtf8}), Out::File, node ? 1 : 0,
         node ? "\u201E" + dir +
                    "v\\xff.ppm\u201C kann nicht geschrieben werden: hier gehen nur "
                    "Dateinamen in UTF-8"
              : ""},
    };
    for (const Case& c : cases) {
        if (c.out == Out::Full && !haveFull)
            continue;
        SCOPED_TRACE(c.what);
        ProgramRun r;
        r.env = kNoLanguage;
        std::string program = testsupport::besideThisProgram(VELTRANO_CURVE);
        if (node) {
            program = "node";
            r.args = {"--no-experimental-fetch", node};
        }
        r.args.insert(r.args.end(), c.args.begin(), c.args.end());
        r.stdoutClosed = c.out == Out::Closed;
        r.stdoutReaderGone = c.out == Out::ReaderGone;
        if (c.out == Out::Full)
            r.stdoutFile = "/dev/full";
        const ProgramResult result = testsupport::runProgram(program, r);
        EXPECT_TRUE(result.exited) << "signal " << result.signal;
        EXPECT_EQ(result.status, c.status);
        if (c.line.empty()) {
            EXPECT_EQ(result.err, "");
        } else if (c.line.ends_with("…")) {
            const std::string start = "veltrano-curve: " + c.line.substr(0, c.line.size() - 3);
            EXPECT_EQ(result.err.rfind(start, 0), 0u) << result.err;
            EXPECT_EQ(result.err.find('\n'), result.err.size() - 1) << result.err;
        } else {
            EXPECT_EQ(result.err, "veltrano-curve: " + c.line + "\n");
        }
        if (c.out == Out::File && c.status != 0) {
            EXPECT_EQ(result.out, "");
        }
    }
    // Written where asked, or not at all: never under another name.
    struct stat st = {};
    EXPECT_EQ(stat(view.c_str(), &st), 0); // the view comes before the output that failed
    EXPECT_NE(stat(longName.substr(0, dir.size() + 255).c_str(), &st), 0);
    EXPECT_EQ(stat(notUtf8.c_str(), &st) == 0, node == nullptr);
    EXPECT_NE(stat((dir + "v\uFFFD.ppm").c_str(), &st), 0);
    for (const std::string& f : {view, notUtf8})
        std::remove(f.c_str());
    rmdir(dir.c_str());
}

TEST(VeltranoCurve, HelpPrintsTheUsage)
{
    for (const auto& args : {std::vector<std::string>{"--help"},
                             std::vector<std::string>{"--path", "1", "2", "--help"}}) {
        const ProgramResult r = run(args);
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.err, "");
        EXPECT_EQ(r.out.rfind("Aufruf: veltrano-curve", 0), 0u) << r.out;
        EXPECT_NE(r.out.find("--write-view DATEI"), std::string::npos);
        EXPECT_NE(r.out.find("HD 189733 b"), std::string::npos);
    }
}

// The examples, one name a line, as --example takes them: for scripts. It stands alone.
TEST(VeltranoCurve, ListExamplesWritesTheCatalogue)
{
    const ProgramResult r = run({"--list-examples"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    std::vector<std::string> expected;
    for (const model::CatalogueEntry& e : model::kCatalogue)
        expected.emplace_back(e.caption);
    EXPECT_EQ(lines(r.out), expected);
    EXPECT_EQ(r.out.back(), '\n');
    for (const std::string& name : expected)
        EXPECT_EQ(run({"--example", name}).status, 0) << name;
    const ProgramResult alone = run({"--list-examples", "--limb"});
    EXPECT_EQ(alone.status, 2);
    EXPECT_EQ(alone.out, "");
    EXPECT_EQ(alone.err, "veltrano-curve: --list-examples steht allein\n");
}

// Every bad input: status 2, nothing on stdout, one line on stderr naming the program.
TEST(VeltranoCurve, BadInputIsRejectedWithOneLine)
{
    const std::vector<std::vector<std::string>> cases = {
        {},                                             // neither path nor example
        {"--radius", "15"},                             // still neither
        {"--frobnicate"},                               // unknown option
        {"--path", "25", "260", "500", "260", "extra"}, // stray argument
        {"-p", "25", "260", "500", "260"},              // unknown short form
        {"--path", "25", "260", "500"},                 // a value missing
        {"--path", "25", "260", "500", "--limb"},       // an option for a value
        {"--path", "25", "260", "500", "2x0"},          // not an integer
        {"--path", "25", "260", "500", "12x"},          // trailing garbage
        {"--path", "25", "260", "500", ""},             // empty string
        {"--path", "25", "260", "500", " 260"},         // leading blank
        {"--path", "25", "260", "500", "+260"},         // plus sign
        {"--path", "25", "260", "500", "260.0"},        // a real
        {"--path", "25", "260", "500", "99999999999"},  // overflows int
        {"--path", "25", "260", "500", "10001"},        // outside the coordinate range
        {"--path", "25", "260", "25", "260"},           // zero length
        {"--path", "1", "2", "3", "4", "--path", "1", "2", "3", "4"}, // repeated
        {"--path", "1", "2", "3", "4", "--example", "XO-4b"},         // both
        {"--example"},                                                // missing name
        {"--example", "HD189733b"},                                   // unknown example
        {"--example", ""},                                            // empty name
        {"--example", "XO-4b", "--radius"},                           // missing value
        {"--example", "XO-4b", "--radius", "9"},                      // below range
        {"--example", "XO-4b", "--radius", "21"},                     // above range
        {"--example", "XO-4b", "--radius", "20", "--radius", "20"},   // repeated
        {"--example", "XO-4b", "--speed", "-1"},                      // below range
        {"--example", "XO-4b", "--speed", "101"},                     // above range
        {"--example", "XO-4b", "--speed", "0x10"},                    // not decimal
        {"--example", "XO-4b", "--limb", "--limb"},                   // repeated flag
        {"--example", "XO-4b", "--write-view"},                       // missing file
        {"--example", "XO-4b", "--write-view", ""},                   // empty file name
        {"--example", "XO-4b", "--units", "--vsini"},                 // missing v sin i
        {"--example", "XO-4b", "--units", "--vsini", "1e3"},          // not a plain decimal
        {"--example", "XO-4b", "--units", "--vsini", "-5"},           // a sign
        {"--example", "XO-4b", "--units", "--vsini", "5."},           // no digits after
        {"--example", "XO-4b", "--units", "--vsini", "0,0"},          // not above 0
        {"--example", "XO-4b", "--units", "--vsini", "1000.01"},      // above 1000
        {"--example", "XO-4b", "--units", "--units"},                 // repeated
        {"--puzzle", "3", "--units"},                                 // the puzzle alone
    };
    for (const auto& args : cases) {
        SCOPED_TRACE(::testing::PrintToString(args));
        const ProgramResult r = run(args);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.out, "");
        ASSERT_EQ(lines(r.err).size(), 1u) << r.err;
        EXPECT_EQ(r.err.rfind("veltrano-curve: ", 0), 0u) << r.err;
        EXPECT_EQ(r.err.back(), '\n');
    }
}

// Whatever an argument holds, the error is one printable line: control characters, bytes that
// are no UTF-8 and the backslash come out escaped; other characters stay as they are.
TEST(VeltranoCurve, ErrorLineShowsControlCharactersEscaped)
{
    const struct {
        std::string value;
        std::string shown;
    } cases[] = {
        {"2\n60", "2\\n60"},
        {"\x1b[31mrot", "\\x1b[31mrot"},
        {"a\rb\tc\x7f\x01", "a\\rb\\tc\\x7f\\x01"},
        {"\xc2\x9b"
         "2J\xc2\x85",
         "\\u009b2J\\u0085"},                         // C1: CSI, next line
        {"\xff\xfe\xc0\xaf", "\\xff\\xfe\\xc0\\xaf"}, // no UTF-8, overlong "/"
        {"\xe2\x82", "\\xe2\\x82"},                   // cut short
        {"\xed\xa0\x80", "\\xed\\xa0\\x80"},          // a surrogate
        {"C:\\n", "C:\\\\n"},                         // a backslash stays unambiguous
        {"a\u2028b\u2029c", "a\\u2028b\\u2029c"},     // line and paragraph separators
        {"\u202Egnp.exe", "\\u202egnp.exe"},          // right-to-left override
        {"\u2066x\u2069\u200F\u061C\u202A",
         "\\u2066x\\u2069\\u200f\\u061c\\u202a"}, // isolates, marks
        {"Größe \xe2\x80\x94 \xf0\x9f\x8c\x8d", "Größe \xe2\x80\x94 \xf0\x9f\x8c\x8d"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.value));
        const ProgramResult r = run({"--path", "1", "2", "3", c.value});
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.err, "veltrano-curve: \u201E" + c.shown +
                             "\u201C ist keine ganze Zahl (Wert von --path)\n");
    }

    // Every message that shows an argument: an unknown option, an unknown example, a file.
    const std::vector<std::string> other[] = {
        {"--path", "1", "2", "3", "4", "--x\ny"},
        {"--example", "\x1b]0;Titel\x07"},
        {"--path", "1", "2", "3", "4", "--write-view", tempFile("no-such-dir/a\nb.ppm")},
    };
    for (const auto& args : other) {
        SCOPED_TRACE(::testing::PrintToString(args));
        const ProgramResult r = run(args);
        EXPECT_NE(r.status, 0);
        ASSERT_FALSE(r.err.empty());
        EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
        for (const char ch : r.err.substr(0, r.err.size() - 1))
            EXPECT_FALSE(static_cast<unsigned char>(ch) < 0x20 || ch == 0x7F) << r.err;
    }
}

// The usage and the messages follow the language of the environment: the first of LANGUAGE,
// LC_ALL, LC_MESSAGES and LANG that is set; English where it asks for English, German otherwise.
// The CSV is the same in every language. Natively, and under node with VELTRANO_CURVE_NODE.
TEST(VeltranoCurveFailures, LanguageFollowsTheEnvironment)
{
    const char* node = std::getenv("VELTRANO_CURVE_NODE");
    struct Case {
        std::vector<std::pair<std::string, std::optional<std::string>>> env;
        bool english;
    };
    const std::vector<Case> cases = {
        {{}, false},
        {{{"LANG", "C.UTF-8"}}, false},
        {{{"LANG", "en_GB.UTF-8"}}, true},
        {{{"LC_MESSAGES", "en_US"}, {"LANG", "de_DE.UTF-8"}}, true},
        {{{"LC_ALL", "de_AT.UTF-8"}, {"LANG", "en_US.UTF-8"}}, false},
        {{{"LANGUAGE", "en:de"}, {"LC_ALL", "de_DE.UTF-8"}}, true},
        {{{"LANGUAGE", ""}, {"LANG", "en"}}, true},                // empty counts as not set
        {{{"LANGUAGE", "fr_FR"}, {"LANG", "en_US.UTF-8"}}, false}, // no French: German
    };
    const std::string expectedCsv = run({"--example", "XO-4b", "--radius", "12"}).out;
    for (const Case& c : cases) {
        std::string where;
        for (const auto& [name, value] : c.env)
            where += name + "=" + value.value_or("") + " ";
        SCOPED_TRACE(where);
        const auto call = [&](std::vector<std::string> args) {
            ProgramRun r;
            r.env = kNoLanguage;
            r.env.insert(r.env.end(), c.env.begin(), c.env.end());
            std::string program = testsupport::besideThisProgram(VELTRANO_CURVE);
            if (node) {
                program = "node";
                r.args = {"--no-experimental-fetch", node};
            }
            r.args.insert(r.args.end(), args.begin(), args.end());
            return testsupport::runProgram(program, r);
        };
        const ProgramResult help = call({"--help"});
        EXPECT_EQ(help.status, 0);
        EXPECT_EQ(help.out.rfind(c.english ? "Usage: veltrano-curve" : "Aufruf: veltrano-curve", 0),
                  0u);
        EXPECT_NE(help.out.find(c.english ? "--write-view FILE" : "--write-view DATEI"),
                  std::string::npos);
        const ProgramResult bad = call({"--example", "XO-4b", "--radius", "9"});
        EXPECT_EQ(bad.status, 2);
        EXPECT_EQ(bad.err, c.english
                               ? "veltrano-curve: The radius (--radius) must lie between 10 and "
                                 "20, not 9\n"
                               : "veltrano-curve: Der Radius (--radius) muss zwischen 10 und 20 "
                                 "liegen, nicht 9\n");
        const ProgramResult csv = call({"--example", "XO-4b", "--radius", "12"});
        EXPECT_EQ(csv.status, 0);
        EXPECT_EQ(csv.out, expectedCsv);
    }
}

// --units: the columns of today unchanged and first, then the time from mid-transit and the
// anomaly in m/s, named with their units in the header.
TEST(VeltranoCurve, UnitsAddTimeAndAnomalyColumns)
{
    const auto splitText = [](const std::string& line) {
        std::vector<std::string> f;
        std::istringstream in(line);
        for (std::string x; std::getline(in, x, ',');)
            f.push_back(x);
        return f;
    };
    const std::vector<std::string> plain = lines(run({"--example", "XO-4b"}).out);
    const ProgramResult r = run({"--example", "XO-4b", "--units"});
    ASSERT_EQ(r.status, 0) << r.err;
    const std::vector<std::string> rows = lines(r.out);
    ASSERT_EQ(rows.size(), plain.size());
    EXPECT_EQ(rows[0], std::string(kHeader) + ",time_h,anomaly_m_s");
    std::vector<double> hours, anomaly;
    for (std::size_t k = 1; k < rows.size(); ++k) {
        ASSERT_EQ(rows[k].rfind(plain[k] + ",", 0), 0u) << rows[k];
        const auto f = splitText(rows[k]);
        ASSERT_EQ(f.size(), 10u);
        hours.push_back(std::stod(f[8]));
        anomaly.push_back(std::stod(f[9]));
        // Covering more red than blue light moves what is left towards the observer: negative.
        const int redMinusBlue = std::stoi(f[3]) - std::stoi(f[4]);
        EXPECT_TRUE(redMinusBlue > 0 ? anomaly.back() <= 0 : anomaly.back() >= 0) << rows[k];
    }
    // XO-4b's orbit is circular: a step is 0.0025 star radii of a path 2 pi a/R* long in P.
    const model::PublishedSystem& xo4 = *model::findByCaption("XO-4b")->published;
    const double hoursPerStep =
        0.0025 * xo4.periodDays.value * 24 / (2 * 3.14159265358979 * xo4.aRs.value);
    EXPECT_NEAR((hours.back() - hours.front()) / double(hours.size() - 1) / hoursPerStep, 1, 1e-4);
    // Time 0 is the step whose planet stands nearest the centre of the view's star (261, 262).
    std::size_t zero = 0;
    double nearest = 1e9;
    for (std::size_t k = 0; k < hours.size(); ++k) {
        const auto f = fields(rows[k + 1]);
        nearest = std::min(nearest, std::hypot(f[1] - 261.0, f[2] - 262.0));
        if (hours[k] == 0)
            zero = k;
    }
    const auto z = fields(rows[zero + 1]);
    EXPECT_EQ(hours[zero], 0.0);
    EXPECT_LE(std::hypot(z[1] - 261.0, z[2] - 262.0), nearest + 1);
    EXPECT_LT(*std::min_element(anomaly.begin(), anomaly.end()), -10);
    EXPECT_GT(*std::max_element(anomaly.begin(), anomaly.end()), 10);

    // A v sin i given instead of the example's 8.8 km/s: twice the value, twice the anomaly.
    const std::vector<std::string> twice =
        lines(run({"--example", "XO-4b", "--units", "--vsini", "17,6"}).out);
    ASSERT_EQ(twice.size(), rows.size());
    for (std::size_t k = 1; k < rows.size(); ++k)
        EXPECT_NEAR(std::stod(splitText(twice[k])[9]), 2 * anomaly[k - 1], 0.011) << rows[k];
}

// On a path the time is counted in star radii the planet travels (half a pixel of 200 a step),
// and the anomaly takes the v sin i given; the values are the scale's of each row's sums.
TEST(VeltranoCurve, UnitsOnAPathNeedAVsini)
{
    const ProgramResult r =
        run({"--path", "25", "280", "1168", "-380", "--limb", "--units", "--vsini", "12.5"});
    ASSERT_EQ(r.status, 0) << r.err;
    const std::vector<std::string> rows = lines(r.out);
    EXPECT_EQ(rows[0], std::string(kHeader) + ",time_radii,anomaly_m_s");
    const model::UnitScale units{
        model::kRadiiColumn, model::kStarRadiiPerStep,
        model::midTransitStep(25, 280, 1168, -380,
                              model::starDiscCentre(StarKind::LimbDarkened, true)),
        12.5, StarKind::LimbDarkened};
    for (std::size_t k = 1; k < rows.size(); ++k) {
        const auto f = fields(rows[k]);
        const std::string tail =
            "," + model::fixedDecimals(0.0025 * (f[0] - units.midStep), 4) + "," +
            model::fixedDecimals(model::anomalyMetresPerSecond(units, f[3], f[4]), 2);
        ASSERT_TRUE(rows[k].ends_with(tail)) << rows[k] << " against " << tail;
    }

    const struct {
        std::vector<std::string> args;
        std::string line;
    } refused[] = {
        {{"--path", "25", "260", "500", "260", "--units"},
         "--units braucht bei --path die Angabe --vsini KM_S (v sin i des Sterns in km/s)"},
        {{"--path", "25", "260", "500", "260", "--vsini", "10"}, "--vsini gilt nur mit --units"},
        {{"--example", "XO-4b", "--units", "--vsini", "0"},
         "v sin i (--vsini) muss größer als 0 und höchstens 1000 km/s sein, nicht 0"},
        {{"--example", "XO-4b", "--units", "--vsini", "ten"},
         "\u201Eten\u201C ist keine Zahl wie 18.54 oder 18,54 (Wert von --vsini)"},
    };
    for (const auto& c : refused) {
        const ProgramResult bad = run(c.args);
        EXPECT_EQ(bad.status, 2);
        EXPECT_EQ(bad.out, "");
        EXPECT_EQ(bad.err, "veltrano-curve: " + c.line + "\n");
    }
}

// Never a minus before a zero.
TEST(VeltranoCurve, FixedDecimals)
{
    EXPECT_EQ(model::fixedDecimals(-0.004, 2), "0.00");
    EXPECT_EQ(model::fixedDecimals(-0.0, 4), "0.0000");
    EXPECT_EQ(model::fixedDecimals(-0.006, 2), "-0.01");
    EXPECT_EQ(model::fixedDecimals(12.345678, 5), "12.34568");
}

} // namespace
