#pragma once
// Reading the published planet parameters (tools/data/planets.csv) and the measured radial
// velocities (tools/data/rv/*.csv). Empty fields stay empty: a missing number is never read as 0.

#include "tools/swingmodel.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace swing
{

struct PlanetRow {
    std::string caption;
    std::optional<double> lambdaDeg;
    std::optional<double> vsiniKms;
    std::optional<double> b;
    std::optional<double> rpRs;
    std::optional<double> aRs;
    std::optional<double> periodDays;
    std::optional<double> kMs;
    std::string reference;
    std::optional<double> ecc;
    std::optional<double> omegaDeg;
    std::optional<double> limbU1;
    std::optional<double> t14Hours;
};

struct DataError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// One CSV record into its fields: commas separate, double quotes enclose a field that may hold
// commas, "" inside quotes is one quote.
std::vector<std::string> splitCsvLine(std::string_view line);

// The table with its header row; columns are found by name, so their order does not matter.
// Throws DataError on a missing column, a short row or a field that is not a number.
std::vector<PlanetRow> parsePlanets(std::string_view csv);

// bjd,rv,e_rv rows. Throws DataError on a malformed row or an error bar that is not positive.
std::vector<Measurement> parseMeasurements(std::string_view csv);

} // namespace swing
