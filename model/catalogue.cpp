#include "model/catalogue.h"

namespace model
{

// Start points are placed so that each path's line passes the star centre at the shown b;
// lambda is the screen direction of travel (the window's convention, not a paper's).
const std::array<CatalogueEntry, 10> kCatalogue{{
    {8, "XO-4b", true, 59, 417, 47.0, "0,2", 4},
    {1, "HD 189733 b", true, 35, 125, 0.87, "0,69", 5},
    {2, "XO-3 b", true, 177, 497, 37.0, "0,7", 6},
    {4, "WASP 3 b", true, 28, 380, 3.3, "0,53", 7},
    {9, "HAT-P-3", true, 71, 467, 21.0, "0,63", 12},
    {6, "HAT-P-18 b", false, 488, 408, 132.0, "0,35", 8},
    {10, "HAT-P-14 b", false, 404, 55, 189.0, "0,9", 13},
    {5, "WASP 8 b", false, 268, 493, 123.0, "0,6", 9},
    {7, "WASP 17 b", false, 480, 392, 167.0, "0,4", 10},
    {3, "WASP 79 b", false, 208, 495, 106.0, "0,57", 11},
}};

const CatalogueEntry* findByCaption(std::string_view caption)
{
    for (const auto& e : kCatalogue)
        if (e.caption == caption)
            return &e;
    return nullptr;
}

const CatalogueEntry* findByRadioButton(int radioButton)
{
    for (const auto& e : kCatalogue)
        if (e.radioButton == radioButton)
            return &e;
    return nullptr;
}

} // namespace model
