// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/output.h"

#include "cli/messages.h"
#include "cli/texts.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <optional>
#include <string_view>

#ifdef __EMSCRIPTEN__
#include <fcntl.h>
#include <unistd.h>
#endif

namespace cli
{

namespace
{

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

} // namespace

Arguments arguments(int argc, char** argv)
{
    Arguments a{std::vector<std::string>(argv + 1, argv + argc)};
#ifdef __EMSCRIPTEN__
    if (auto bytes = argumentBytes(argc, argv))
        a.values = std::move(*bytes);
    else
        a.lossy = true;
#endif
    return a;
}

bool namePassable([[maybe_unused]] const std::string& file, [[maybe_unused]] bool lossy)
{
#ifdef __EMSCRIPTEN__
    return validUtf8(file) && !(lossy && file.find("\uFFFD") != std::string::npos);
#else
    return true;
#endif
}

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

bool writeOutput(const std::string& text)
{
    if (stdoutClosedAtStart() || std::fwrite(text.data(), 1, text.size(), stdout) != text.size() ||
        std::fflush(stdout) != 0) {
        complain(tr(veltrano_curve::kCannotWriteOutput));
        return false;
    }
    return true;
}

} // namespace cli
