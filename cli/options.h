// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// veltrano-curve's options: one table (name, value, help, how the value is read and checked,
// where it is kept), what they say together, and the usage written from the same table.

#include "model/example.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cli
{

inline constexpr int kRadiusMin = 10;
inline constexpr int kRadiusMax = 20;
inline constexpr int kSpeedMin = 0;
inline constexpr int kSpeedMax = 100;
// The defaults are the window's start-up values, and also what an example sets there (with limb
// darkening on).
inline constexpr int kDefaultRadius = model::kExamplePlanetRadius;
inline constexpr int kDefaultSpeed = model::kExampleSpeedPercent;
// v sin i for --units, km/s: above 0, at most what the fastest stars reach.
inline constexpr double kVsiniMax = 1000;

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

// The options read, or what is wrong with them (one line for standard error), or the wish for
// the usage.
struct ParseResult {
    Options options;
    std::string error;
    bool help = false;
};

ParseResult parse(const std::vector<std::string_view>& args);

// The usage in the user's language: the call, the options with their help, the examples' names
// and the exit statuses.
std::string usage();

} // namespace cli
