// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The published side of an example, as the curve panel shows it beside the live curve: the
// comparison model of its record (the model the measured-data pictures draw) and, where the record
// names them, the measured velocities, both as the in-transit swing from mid-transit on, with the
// star's orbit taken off. No Qt: the controller and the picture generator share it.

#include "model/catalogue.h"
#include "model/swingmodel.h"

#include <optional>
#include <string_view>
#include <vector>

namespace swing
{

// The model parameters a measured-data picture is drawn with; with a fit, its v sin i replaces the
// record's.
Params drawnParams(const model::PublishedSystem& s, const std::optional<FitWithVsini>& fit = {});

// The text of a measured-data file the catalogue names (":/data/rv/NAME.csv", from
// tools/data/rv/), built into the program; empty for a name it does not hold.
std::string_view measuredDataText(std::string_view resource);

// The published model's swing at a time from mid-transit [m/s].
double publishedSwing(const model::PublishedSystem& s, double hours);

// A measured point as swing: its time from the fitted mid-transit, its velocity less the fitted
// offset and the orbit of the record, and its error bar.
struct SwingPoint {
    double hours;
    double ms;
    double error;
};
// The record's measured points so (none where it names no file): mid-transit and offset fitted
// to the published model, as `make bench` fits them. Worked out once per system and kept.
const std::vector<SwingPoint>& measuredSwing(const model::PublishedSystem& s);

} // namespace swing
