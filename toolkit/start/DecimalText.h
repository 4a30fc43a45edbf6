// A decimal as the program writes it for people and addresses: rounded to a
// few decimals (halves away from zero), without trailing zeros or a
// trailing point, never "-0": "-0.1", "0", "0.25", "4".
//
// In integers rather than with printf: the values are a few short decimals,
// and the page would otherwise carry all of printf for them.
#pragma once

#include <cassert>
#include <cmath>
#include <string>

[[nodiscard]] inline std::string decimalText(double value, int decimals)
{
    assert(decimals >= 0 && decimals <= 9);
    long long scale = 1;
    for (int i = 0; i < decimals; ++i)
        scale *= 10;
    // Far below the largest long long, so that the rounding cannot overflow.
    assert(std::abs(value) * scale < 1e17);
    const long long scaled = std::llround(value * static_cast<double>(scale));
    unsigned long long rest = scaled < 0 ? 0ull - static_cast<unsigned long long>(scaled) : scaled;

    // Written from the last digit back: the point before the last
    // `decimals` digits, and at least one digit before the point.
    char text[24];
    char* end = text + sizeof text;
    char* first = end;
    for (int place = 0; rest > 0 || place <= decimals; ++place, rest /= 10) {
        if (place == decimals && decimals > 0)
            *--first = '.';
        *--first = static_cast<char>('0' + rest % 10);
    }
    if (scaled < 0)
        *--first = '-';
    if (decimals > 0) {
        while (end[-1] == '0')
            --end;
        if (end[-1] == '.')
            --end;
    }
    return std::string(first, end);
}
