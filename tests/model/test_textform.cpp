#include "model/json.h"
#include "model/textform.h"

#include <gtest/gtest.h>

namespace
{

struct FixedCase {
    double value;
    int decimals;
    const char* comma;
    const char* point;
};

TEST(TextForms, FixedPointRoundsTheExactDecimalExpansionHalfUp)
{
    const FixedCase cases[] = {
        {0.500960, 2, "0,50", "0.50"},
        {0.625, 2, "0,63", "0.63"},    // exact tie: a 5 rounds up in magnitude
        {0.125, 2, "0,13", "0.13"},    // printf would give 0.12 (ties to even)
        {-0.625, 2, "-0,63", "-0.63"}, // up in magnitude also below zero
        {1.005, 2, "1,00", "1.00"},    // the double lies just below 1.005
        {0.0, 2, "0,00", "0.00"},
        {-0.004, 2, "0,00", "0.00"}, // rounds to zero: no minus sign
        {-0.0, 1, "0,0", "0.0"},
        {359.885408593762, 1, "359,9", "359.9"},
        {359.96, 1, "360,0", "360.0"}, // carry into a new digit
        {0.995, 2, "0,99", "0.99"},    // 0.99499999999999999555910790149937...
        {9.996, 2, "10,00", "10.00"},  // carry into a new digit before the separator
        {0.05, 1, "0,1", "0.1"},       // 0.05000000000000000277 rounds up
        {0.04, 0, "0", "0"},
        {2.5, 0, "3", "3"},
        {123.456, 2, "123,46", "123.46"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(model::formatFixed(c.value, c.decimals, ","), c.comma) << c.value;
        EXPECT_EQ(model::formatFixed(c.value, c.decimals, "."), c.point) << c.value;
    }
}

TEST(TextForms, GeneralNotationFifteenSignificantDigits)
{
    const struct {
        double value;
        const char* comma;
    } cases[] = {
        {37.0, "37"},
        {0.87, "0,87"},
        {3.3, "3,3"},
        {189.0, "189"},
        {0.1 + 0.2, "0,3"},
        {100.0, "100"},
        {-2.5, "-2,5"},
        {0.0, "0"},
        {1234567.125, "1234567,125"},
        {0.001, "0,001"},
        {0.00001, "0,00001"},
        {1.5e20, "1,5E20"},
        {1e-7, "1E-7"},
        {999999999999999.9, "1E15"}, // rounding to 15 digits carries into a new power of ten
    };
    for (const auto& c : cases)
        EXPECT_EQ(model::formatGeneral(c.value, ","), c.comma) << c.value;
    EXPECT_EQ(model::formatGeneral(0.87, "."), "0.87");
}

TEST(TextForms, ReadOuts)
{
    EXPECT_EQ(model::percentText(0), "0 %");
    EXPECT_EQ(model::percentText(7), "7 %");
    EXPECT_EQ(model::percentText(100), "100 %");
    // Every planet size the scroll bar offers: radius * 100 / 20, always a whole number.
    const char* const sizes[] = {"50 %", "55 %", "60 %", "65 %", "70 %", "75 %",
                                 "80 %", "85 %", "90 %", "95 %", "100 %"};
    for (int radius = 10; radius <= 20; ++radius)
        EXPECT_EQ(model::radiusText(radius), sizes[radius - 10]) << radius;
}

// The page's data as JSON: what JSON forbids raw is escaped, UTF-8 passes as it is.
TEST(TextForms, JsonStrings)
{
    const struct {
        std::string_view text;
        const char* json;
    } cases[] = {
        {"", R"("")"},
        {"„Messwerte“ – λ", R"("„Messwerte“ – λ")"},
        {R"(a "b" \ c)", R"("a \"b\" \\ c")"},
        {"line\nnext\ttab\x01\x1f end", R"("line\u000anext\u0009tab\u0001\u001f end")"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(model::jsonQuoted(c.text), c.json) << c.text;
}

} // namespace
