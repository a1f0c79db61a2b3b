// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The files a test reads (a built program, data of the source tree) are named to it relative to
// the test program's own folder, so that no compile line holds the clone's absolute path and the
// compiler cache serves every clone alike (see define_path_beside in tests/CMakeLists.txt).

#include <string>
#include <unistd.h>

namespace testsupport
{

inline std::string besideThisProgram(const std::string& relative)
{
    char path[4096];
    const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0)
        return relative;
    const std::string self(path, static_cast<std::size_t>(n));
    return self.substr(0, self.rfind('/') + 1) + relative;
}

} // namespace testsupport
