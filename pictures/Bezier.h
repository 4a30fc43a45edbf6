// Cubic Bézier curves drawn into a raster with a round pen, solid or dashed.
// A pixel is covered when its centre (x, y) lies within half the pen's width
// of the curve; nothing is anti-aliased. Dashes are measured along the curve
// by arc length and cut square across it, so on a straight stretch an 8-px
// dash covers exactly 8 pixels, as a dash filled as a block would.
#pragma once

#include "Raster.h"

#include <limits>

struct PointF {
    double x = 0.0;
    double y = 0.0;
};

struct CubicBezier {
    PointF start;
    PointF control1;
    PointF control2;
    PointF end;

    [[nodiscard]] PointF pointAt(double t) const;
};

// Dashes laid along a path by arc length: `on` long, `off` apart, the first
// starting at arc position `start` (which may lie before the path begins),
// cut off at arc position `stop`.
struct DashPattern {
    double on = 8.0;
    double off = 6.0;
    double start = 0.0;
    double stop = std::numeric_limits<double>::infinity();

    [[nodiscard]] bool isOnAt(double arcPosition) const;
};

// The dashes of `on`/`off` that best fill the stretch between arc positions
// `from` and `to`, which lie between the ends of two neighbouring dashes:
// as many whole dashes as leave end gaps nearest to `off`, with the slack
// shared equally by the gaps at both ends. None if not even one fits.
[[nodiscard]] DashPattern dashesCentredBetween(double from, double to, double on, double off);

[[nodiscard]] double arcLength(const CubicBezier& curve);

void strokeBezier(Raster& raster, const CubicBezier& curve, double penWidth, Rgb colour);
void strokeBezier(Raster& raster, const CubicBezier& curve, double penWidth,
    const DashPattern& dashes, Rgb colour);
