#pragma once
// The ten comparison plots Image4 ... Image13: radial velocity across one transit, computed from
// the published parameters of each example planet, with measured points where we have them.

#include <QString>

namespace pictures
{

// Draws Image4.png ... Image13.png into dir. Throws Failure on missing data or text that does not
// fit.
void drawComparisonPlots(const QString& dir);

} // namespace pictures
