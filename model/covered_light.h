// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How much of the star's red-shifted and blue-shifted light the planet covers at a step.
//
// A pixel of the receding half is (255, 255 - v, 255 - v), one of the approaching half
// (255 - v, 255 - v, 255), the background and a read outside the view white: 255 - blue is the
// red-shifted light of a pixel (v on the receding half, nothing elsewhere) and 255 - red its
// blue-shifted light. Over the disc's N lattice points a step's sums give both at once:
// 255 N - blue_sum is the red-shifted light covered, 255 N - red_sum the blue-shifted.

#include "model/picture.h"

namespace model
{

struct ShiftedLight {
    long long red;  // sum of 255 - blue
    long long blue; // sum of 255 - red
};

// The lattice points (i, j) with i^2 + j^2 <= r^2: the pixels a step sums.
int discPoints(int radius);

// The shifted light under a disc of that radius whose sums are these.
ShiftedLight coveredLight(int redSum, int blueSum, int radius);

// The shifted light of a whole view.
ShiftedLight viewLight(const Picture& view);

// The shifted light of the star view for these star settings, as ShowStar builds it (the
// start-up view, the star picture itself, holds the same light as the view rebuilt at 100 %).
// Worked out once per setting and kept.
ShiftedLight starLightOf(StarKind kind, int speedPercent);

} // namespace model
