#pragma once
// The ten example planets behind the radio buttons of the examples panel.

#include <array>
#include <optional>
#include <string_view>

namespace model
{

struct CatalogueEntry {
    int radioButton;          // N of RadioButtonN
    std::string_view caption; // as the window shows it
    bool prograde;            // group heading it stands under
    int startX;
    int startY;
    double lambdaDeg;       // the value for ExampleAngle
    std::string_view bText; // fixed text for Edit1, always with a decimal comma
    int measuredImage;      // N of ImageN, the measured-data picture
};

// In screen order, top to bottom.
extern const std::array<CatalogueEntry, 10> kCatalogue;

const CatalogueEntry* findByCaption(std::string_view caption);
const CatalogueEntry* findByRadioButton(int radioButton);

} // namespace model
