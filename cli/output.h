// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What veltrano-curve takes from its system and writes to it: its arguments byte for byte, the
// star view as a picture file, and its table on standard output, each write checked (also under
// node, which hides some failures).

#include "model/picture.h"

#include <string>
#include <vector>

namespace cli
{

// The program's arguments, as given.
struct Arguments {
    std::vector<std::string> values;
    // Under node: whose bytes did not arrive as they were given (a byte that is no UTF-8 may
    // stand as U+FFFD).
    bool lossy = false;
};
Arguments arguments(int argc, char** argv);

// Whether the file name can reach the system unchanged: under node only names in UTF-8, and
// none with U+FFFD where the arguments were lossy.
bool namePassable(const std::string& file, bool lossy);

// The view as binary PPM: P6, 520 x 520, maxval 255, rows top to bottom, RGB. A failed write
// leaves no half-written file.
bool writeView(const std::string& file, const model::Picture& view);

// All of text on standard output, or the one line that says it could not be written.
bool writeOutput(const std::string& text);

} // namespace cli
