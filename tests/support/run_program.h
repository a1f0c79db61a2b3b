// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Runs one of the built programs as a user would, without a shell: its arguments, changes to its
// environment and where its standard output goes; collects how it ended and what it wrote.

#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace testsupport
{

// CTest runs the tests of a file in parallel processes: each keeps its files apart.
inline std::string tempFile(const std::string& name)
{
    return ::testing::TempDir() + std::to_string(getpid()) + "-" + name;
}

inline std::string slurp(const std::string& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

struct ProgramRun {
    std::vector<std::string> args;
    // Variables to set, or with no value to remove, before the program starts.
    std::vector<std::pair<std::string, std::optional<std::string>>> env;
    // Standard output into this file, which is not read back; by default into a fresh file that is.
    std::string stdoutFile;
    // Standard output into a pipe whose reader has gone, SIGPIPE at its default: a write raises
    // it unless the program ignores it, and then fails.
    bool stdoutReaderGone = false;
    // Standard output closed before the program starts.
    bool stdoutClosed = false;
};

struct ProgramResult {
    bool exited = false; // false: killed by a signal, or not run at all
    int status = -1;
    int signal = 0;
    std::string out;
    std::string err;
};

inline ProgramResult runProgram(const std::string& program, const ProgramRun& run)
{
    const bool readBack = run.stdoutFile.empty() && !run.stdoutReaderGone && !run.stdoutClosed;
    const std::string outFile = readBack ? tempFile("program.out") : run.stdoutFile;
    const std::string errFile = tempFile("program.err");
    std::vector<std::string> copies{program};
    copies.insert(copies.end(), run.args.begin(), run.args.end());
    std::vector<char*> argv;
    for (std::string& a : copies)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    // The reader goes before the program starts, so no write of it can ever land in the pipe.
    int pipeEnds[2] = {-1, -1};
    if (run.stdoutReaderGone) {
        if (pipe(pipeEnds) != 0)
            return {};
        close(pipeEnds[0]);
    }
    const pid_t pid = fork();
    if (pid == 0) {
        int out = -1;
        if (run.stdoutReaderGone) {
            out = pipeEnds[1];
            std::signal(SIGPIPE, SIG_DFL);
        } else if (run.stdoutClosed) {
            out = open("/dev/null", O_WRONLY); // a stand-in, closed below
        } else {
            out = open(outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        }
        const int err = open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (out < 0 || err < 0 || dup2(out, 1) < 0 || dup2(err, 2) < 0)
            _exit(127);
        if (run.stdoutClosed) {
            close(1);
            close(out);
        }
        for (const auto& [name, value] : run.env)
            if (value ? setenv(name.c_str(), value->c_str(), 1) != 0 : unsetenv(name.c_str()) != 0)
                _exit(127);
        execvp(argv[0], argv.data()); // a program named without a path is looked up
        _exit(127);
    }
    if (run.stdoutReaderGone)
        close(pipeEnds[1]);
    ProgramResult r;
    int wstatus = 0;
    if (pid < 0 || waitpid(pid, &wstatus, 0) != pid)
        return r;
    r.exited = WIFEXITED(wstatus);
    r.status = r.exited ? WEXITSTATUS(wstatus) : -1;
    r.signal = WIFSIGNALED(wstatus) ? WTERMSIG(wstatus) : 0;
    if (readBack) {
        r.out = slurp(outFile);
        std::remove(outFile.c_str());
    }
    r.err = slurp(errFile);
    std::remove(errFile.c_str());
    return r;
}

} // namespace testsupport
