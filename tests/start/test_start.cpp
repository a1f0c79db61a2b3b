// SPDX-License-Identifier: GPL-3.0-or-later
// Without a screen the program ends at once with one German line and status 1: no abort, no core,
// none of Qt's English hints. Its command line answers before a screen is needed: --help and
// --version print and end with 0, a wrong call says so in one line and ends with 2.

#include "tests/support/beside.h"
#include "tests/support/run_program.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace
{

using testsupport::ProgramResult;
using testsupport::ProgramRun;

// A display number no X server listens on: neither its socket file nor its abstract socket exists.
std::string displayWithoutServer()
{
    std::ifstream in("/proc/net/unix");
    const std::string sockets((std::istreambuf_iterator<char>(in)), {});
    for (int n = 4711;; ++n) {
        std::string socket = "/tmp/.X11-unix/X"; // appended, not added: g++ 12 -O3 warns falsely
        socket += std::to_string(n);
        struct stat st = {};
        if (stat(socket.c_str(), &st) != 0 && sockets.find(socket) == std::string::npos) {
            std::string display = ":";
            return display += std::to_string(n);
        }
    }
}

TEST(ProgramStart, WithoutAScreenOneGermanLineAndStatusOne)
{
    const std::optional<std::string> unset;
    const struct {
        const char* what;
        std::string display;
        std::string platform;
    } cases[] = {
        {"no DISPLAY", "", ""},
        {"a DISPLAY without a server", displayWithoutServer(), ""},
        {"an unknown QT_QPA_PLATFORM", "", "nosuchscreen"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ProgramRun run;
        run.env = {{"DISPLAY", c.display.empty() ? unset : c.display},
                   {"QT_QPA_PLATFORM", c.platform.empty() ? unset : c.platform},
                   {"WAYLAND_DISPLAY", unset}};
        const ProgramResult r =
            testsupport::runProgram(testsupport::besideThisProgram(VELTRANO_PROGRAM), run);
        ASSERT_TRUE(r.exited) << "ended by signal " << r.signal << "\n" << r.err;
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, "veltrano: Es konnte kein Bildschirm geöffnet werden. Starten Sie das "
                         "Programm auf einer grafischen Arbeitsoberfläche (für Tests ohne "
                         "Bildschirm: QT_QPA_PLATFORM=offscreen).\n");
    }
}

TEST(ProgramStart, CommandLine)
{
    const std::optional<std::string> unset;
    const std::string noScreen = "veltrano: Es konnte kein Bildschirm geöffnet werden.";
    const struct {
        std::vector<std::string> args;
        int status;
        std::string out; // how standard output begins
        std::string err; // how standard error begins
    } cases[] = {
        {{"--help"}, 0, "Aufruf: veltrano [--lang SPRACHE]\n", ""},
        {{"-h"}, 0, "Aufruf: veltrano", ""},
        {{"--lang", "en", "--help"}, 0, "Usage: veltrano [--lang LANGUAGE]\n", ""},
        {{"--version"}, 0, "veltrano 1.0\n", ""},
        {{"--frobnicate"},
         2,
         "",
         "veltrano: unbekannte Angabe „--frobnicate“ (--help zeigt den Aufruf)\n"},
        {{"--lang", "en", "-x"}, 2, "", "veltrano: unknown option “-x” (--help shows the usage)\n"},
        {{"lesson.csv"}, 2, "", "veltrano: unbekannte Angabe „lesson.csv“"},
        {{"--lang", "fr"},
         2,
         "",
         "veltrano: die Sprache „fr“ gibt es nicht; möglich sind de, en\n"},
        {{"--lang=français"}, 2, "", "veltrano: die Sprache „français“ gibt es nicht"},
        {{"--lang"}, 2, "", "veltrano: zu --lang fehlt die Sprache\n"},
        {{"--lang="}, 2, "", "veltrano: zu --lang fehlt die Sprache\n"},
        {{"--style=fusion", "--help"}, 0, "Aufruf: veltrano", ""},
        // Accepted: the program goes on to open its window, and finds no screen.
        {{"--lang", "en"}, 1, "", noScreen},
        {{"--lang=en_GB"}, 1, "", noScreen},
        {{"-style", "fusion", "-reverse", "--lang", "de"}, 1, "", noScreen},
    };
    for (const auto& c : cases) {
        std::string call;
        for (const std::string& a : c.args)
            call += a + ' ';
        SCOPED_TRACE(call);
        ProgramRun run;
        run.args = c.args;
        run.env = {{"DISPLAY", unset},
                   {"QT_QPA_PLATFORM", unset},
                   {"WAYLAND_DISPLAY", unset},
                   {"VELTRANO_LANG", "de"}};
        const ProgramResult r = testsupport::runProgram(VELTRANO_PROGRAM, run);
        ASSERT_TRUE(r.exited) << "ended by signal " << r.signal << "\n" << r.err;
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.out.substr(0, c.out.size()), c.out);
        EXPECT_EQ(r.out.empty(), c.out.empty());
        EXPECT_EQ(r.err.substr(0, c.err.size()), c.err);
        EXPECT_EQ(r.err.empty(), c.err.empty());
        // One line, whatever was wrong.
        if (c.status == 2) {
            EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1);
        }
    }
}

} // namespace
