#pragma once
// Reading the measured radial velocities (tools/data/rv/*.csv). A malformed row is an error, never
// a zero.

#include "model/swingmodel.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace swing
{

struct DataError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// One CSV record into its fields: commas separate, double quotes enclose a field that may hold
// commas, "" inside quotes is one quote.
std::vector<std::string> splitCsvLine(std::string_view line);

// bjd,rv,e_rv rows. Throws DataError on a malformed row or an error bar that is not positive.
std::vector<Measurement> parseMeasurements(std::string_view csv);

} // namespace swing
