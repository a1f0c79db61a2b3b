// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/covered_light.h"

#include <map>
#include <utility>

namespace model
{

int discPoints(int radius)
{
    int count = 0;
    for (int j = -radius; j <= radius; ++j)
        for (int i = -radius; i <= radius; ++i)
            count += i * i + j * j <= radius * radius ? 1 : 0;
    return count;
}

ShiftedLight coveredLight(int redSum, int blueSum, int radius)
{
    const long long full = 255LL * discPoints(radius);
    return {full - blueSum, full - redSum};
}

ShiftedLight viewLight(const Picture& view)
{
    ShiftedLight light{0, 0};
    const std::uint8_t* p = view.data();
    for (long long i = 0, n = static_cast<long long>(view.width()) * view.height(); i < n;
         ++i, p += 3) {
        light.red += 255 - p[2];
        light.blue += 255 - p[0];
    }
    return light;
}

ShiftedLight starLightOf(StarKind kind, int speedPercent)
{
    static std::map<std::pair<StarKind, int>, ShiftedLight> kept;
    const auto key = std::make_pair(kind, speedPercent);
    const auto found = kept.find(key);
    if (found != kept.end())
        return found->second;
    const ShiftedLight light = viewLight(ShowStar(makeStarPicture(kind), speedPercent));
    kept.emplace(key, light);
    return light;
}

} // namespace model
