// veltrano-page-data header|json OUT: what the text pages need from the model, computed when the
// program is built. "header" writes the numbers the information page quotes as a C++ header for
// the window; "json" writes them with the pages' German texts and the list of sources for the web
// page's generator.

#include "main/page_texts.h"
#include "model/catalogue.h"
#include "model/json.h"
#include "model/swingmodel.h"
#include "tools/comparison.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace
{

// The largest swing of WASP 17 b's comparison curve across its transit, in units of its orbital
// semi-amplitude K.
double wasp17SwingOverK()
{
    const model::CatalogueEntry* entry = model::findByCaption("WASP 17 b");
    if (entry == nullptr)
        throw std::runtime_error("the catalogue has no WASP 17 b");
    const swing::Params p = swing::drawnParams(*entry->published);
    const swing::Contacts c = swing::contacts(p);
    double largest = 0;
    for (int i = 0; i <= 400; ++i)
        largest = std::max(
            largest, std::abs(swing::transitSwing(p, c.first + (c.last - c.first) * i / 400)));
    return largest / p.kMs;
}

std::string number(double value)
{
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.17g", value);
    return buffer;
}

std::string header(double swingOverK)
{
    return "// Written by veltrano-page-data when the program is built; do not edit.\n"
           "#pragma once\n\n"
           "namespace pages\n{\n\n"
           "// WASP 17 b's largest swing over K, from its comparison model.\n"
           "inline constexpr double kWasp17SwingOverK = " +
           number(swingOverK) + ";\n\n} // namespace pages\n";
}

std::string json(double swingOverK)
{
    std::string out = "{\n  \"wasp17SwingOverK\": " + number(swingOverK) + ",\n  \"texts\": {";
    const std::pair<const char*, const char*> texts[] = {
        {"informationTitle", pages::kInformationTitle},
        {"informationLeft", pages::kInformationLeft},
        {"informationRight", pages::kInformationRight},
        {"illustrationPlain", pages::kIllustrationPlain},
        {"illustrationLimb", pages::kIllustrationLimb},
        {"tip", pages::kTip},
        {"sourcesHeading", pages::kSourcesHeading},
    };
    const char* comma = "\n";
    for (const auto& [key, text] : texts) {
        out +=
            comma + std::string("    ") + model::jsonQuoted(key) + ": " + model::jsonQuoted(text);
        comma = ",\n";
    }
    out += "\n  },\n  \"sourceWords\": [";
    comma = "";
    for (const char* word : pages::kSourceWords) {
        out += comma + model::jsonQuoted(word);
        comma = ", ";
    }
    out += "],\n  \"sources\": [";
    comma = "\n";
    for (const auto& entry : model::kCatalogue) {
        out += comma + std::string("    [") + model::jsonQuoted(model::planetName(entry)) + ", " +
               model::jsonQuoted(entry.published->references) + "]";
        comma = ",\n";
    }
    return out + "\n  ]\n}\n";
}

} // namespace

int main(int argc, char** argv)
{
    const std::string_view kind = argc == 3 ? argv[1] : "";
    if (kind != "header" && kind != "json") {
        std::fputs("usage: veltrano-page-data header|json OUT\n", stderr);
        return 2;
    }
    try {
        const double swingOverK = wasp17SwingOverK();
        std::ofstream out(argv[2], std::ios::binary);
        out << (kind == "header" ? header(swingOverK) : json(swingOverK));
        out.close();
        if (!out) {
            std::fprintf(stderr, "veltrano-page-data: cannot write %s\n", argv[2]);
            return 1;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "veltrano-page-data: %s\n", e.what());
        return 1;
    }
    return 0;
}
