#pragma once
// The ten comparison plots Image4 ... Image13: radial velocity across one transit, computed from
// the published parameters of each example planet, with measured points where we have them.

#include <QString>

namespace pictures
{

// Draws Image4.svg ... Image13.svg into dir in German and into dir/XX in every language XX the
// generator has a translation of. Throws Failure on missing data, a missing translation or text
// that does not fit.
void drawComparisonPlots(const QString& dir);

} // namespace pictures
