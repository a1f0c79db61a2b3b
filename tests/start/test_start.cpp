// SPDX-License-Identifier: GPL-3.0-or-later
// Without a screen the program ends at once with one German line and status 1: no abort, no core,
// none of Qt's English hints.

#include "tests/support/beside.h"
#include "tests/support/run_program.h"

#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <sys/stat.h>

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

} // namespace
