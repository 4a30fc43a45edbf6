// Decimals as the options and the page's slider write them: the rounding,
// the trailing zeros and point, the sign of zero; and, over every short
// decimal the program could meet, the same text as printf gave.
#include "DecimalText.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

// What printf writes with `decimals` places, less trailing zeros, a
// trailing point and the sign of a zero.
std::string printed(double value, int decimals)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    std::string out = text;
    if (out.find('.') != std::string::npos) {
        while (out.back() == '0')
            out.pop_back();
        if (out.back() == '.')
            out.pop_back();
    }
    return out == "-0" ? "0" : out;
}

} // namespace

TEST(DecimalText, RoundsAndDropsWhatAddsNothing)
{
    const struct {
        double value;
        int decimals;
        const char* text;
    } cases[] = {
        {-0.1, 3, "-0.1"}, {0.0, 3, "0"},     {0.2, 3, "0.2"},     {0.4, 2, "0.4"},   {0.6, 2, "0.6"},
        {-0.0, 2, "0"},    {-0.0004, 3, "0"}, {0.0996, 2, "0.1"},  {0.25, 3, "0.25"}, {-0.125, 3, "-0.125"},
        {4.0, 2, "4"},     {100.0, 2, "100"}, {-12.05, 1, "-12.1"}, {1.5, 0, "2"},    {0.0, 0, "0"},
        {7.0, 0, "7"},     {0.001, 3, "0.001"}, {-1.0, 3, "-1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(decimalText(c.value, c.decimals), c.text) << c.value << " to " << c.decimals << " places";
}

TEST(DecimalText, WritesEveryShortDecimalAsPrintfDid)
{
    for (const int decimals : {1, 2, 3}) {
        double scale = 1;
        for (int i = 0; i < decimals; ++i)
            scale *= 10;
        for (int k = -3000; k <= 3000; ++k)
            ASSERT_EQ(decimalText(k / scale, decimals), printed(k / scale, decimals)) << k << " / " << scale;
    }
}
