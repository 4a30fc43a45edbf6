#include "Dashes.h"

#include <cstdio>

namespace {

// Left edge, modulo the 16-px dash period, of the top-left dash frame: its
// columns 262-302 lie inside the frame at every phase.
int dashPhase(const Raster& shot)
{
    const int row = shot.height() == 1 ? 0 : DashRow;
    for (int offset = 0; offset < 16; ++offset) {
        bool fits = true;
        for (int x = 262; x <= 302 && fits; ++x)
            fits = (shot.at(x, row) == Red) == (((x - offset) % 16 + 16) % 16 < 8);
        if (fits)
            return offset;
    }
    return -1;
}

} // namespace

int checkDashes(const Raster& earlier, const Raster& later, bool forward)
{
    const int a = dashPhase(earlier), b = dashPhase(later);
    if (a < 0 || b < 0) {
        std::printf("no regular dashes along the top wire\n");
        return 1;
    }
    const int moved = ((b - a) % 16 + 16) % 16;
    if (moved == 0 || moved == 8)
        return 3;
    const bool rightwards = moved < 8;
    if (rightwards != forward) {
        std::printf("dashes moved %d px %s\n", rightwards ? moved : 16 - moved,
                    rightwards ? "right" : "left");
        return 1;
    }
    return 0;
}
