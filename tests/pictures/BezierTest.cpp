// Cubic Bézier curves: evaluation, arc length, round-pen strokes and dashes
// measured along the curve, checked pixel by pixel on tiny rasters.
#include "Bezier.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace {

// A straight "curve" with its control points at the thirds, so that its
// parameter runs evenly along it.
CubicBezier straight(PointF from, PointF to)
{
    const auto at = [&](double t) {
        return PointF{from.x + t * (to.x - from.x), from.y + t * (to.y - from.y)};
    };
    return {from, at(1.0 / 3.0), at(2.0 / 3.0), to};
}

// The raster as rows of '#' (black) and '.' (white).
std::vector<std::string> picture(const Raster& raster)
{
    std::vector<std::string> rows;
    for (int y = 0; y < raster.height(); ++y) {
        std::string row;
        for (int x = 0; x < raster.width(); ++x)
            row += raster.at(x, y) == Black ? '#' : '.';
        rows.push_back(row);
    }
    return rows;
}

// Distance from p to the curve, found independently of the drawing code:
// the best of a few hundred samples, refined by ternary search on the
// parameter. Points well away from every sample are simply far.
double referenceDistance(const CubicBezier& curve, PointF p)
{
    const auto distanceAt = [&](double t) {
        const PointF q = curve.pointAt(std::clamp(t, 0.0, 1.0));
        return std::hypot(q.x - p.x, q.y - p.y);
    };
    constexpr int Samples = 400;
    int best = 0;
    double bestDistance = distanceAt(0.0);
    for (int i = 1; i <= Samples; ++i) {
        const double d = distanceAt(double(i) / Samples);
        if (d < bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    if (bestDistance > 3.0)
        return bestDistance;
    double low = double(best - 1) / Samples;
    double high = double(best + 1) / Samples;
    for (int i = 0; i < 60; ++i) {
        const double a = low + (high - low) / 3.0;
        const double b = high - (high - low) / 3.0;
        if (distanceAt(a) < distanceAt(b))
            high = b;
        else
            low = a;
    }
    return distanceAt((low + high) / 2.0);
}

} // namespace

TEST(Bezier, PointAtFollowsTheBernsteinWeights)
{
    const CubicBezier c{{10, 20}, {30, 20}, {40, 80}, {70, 80}};
    EXPECT_DOUBLE_EQ(c.pointAt(0.0).x, 10.0);
    EXPECT_DOUBLE_EQ(c.pointAt(0.0).y, 20.0);
    EXPECT_DOUBLE_EQ(c.pointAt(1.0).x, 70.0);
    EXPECT_DOUBLE_EQ(c.pointAt(1.0).y, 80.0);
    // (start + 3 control1 + 3 control2 + end) / 8
    EXPECT_DOUBLE_EQ(c.pointAt(0.5).x, (10.0 + 90.0 + 120.0 + 70.0) / 8.0);
    EXPECT_DOUBLE_EQ(c.pointAt(0.5).y, (20.0 + 60.0 + 240.0 + 80.0) / 8.0);
}

TEST(Bezier, ArcLengthIsMeasuredAlongTheCurve)
{
    // The usual four-point approximation of a quarter circle, good to 0.03 %.
    constexpr double k = 0.5522847498 * 100.0;
    const struct {
        const char* name;
        CubicBezier curve;
        double length;
        double tolerance;
    } cases[] = {
        {"horizontal", straight({0, 0}, {10, 0}), 10.0, 1e-9},
        {"diagonal", straight({0, 0}, {6, 8}), 10.0, 1e-9},
        {"quarter circle", {{100, 0}, {100, k}, {k, 100}, {0, 100}}, std::numbers::pi * 50.0, 0.1},
        {"point", {{3, 3}, {3, 3}, {3, 3}, {3, 3}}, 0.0, 1e-9},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(arcLength(c.curve), c.length, c.tolerance) << c.name;
}

TEST(BezierStroke, RoundPenCoversPixelCentresWithinHalfItsWidth)
{
    const struct {
        const char* name;
        CubicBezier curve;
        double penWidth;
        std::vector<std::string> expected;
    } cases[] = {
        // Round caps reach one column past each end; rows 0 and 4 lie 2 px off.
        {"3 px on a row", straight({2, 2}, {7, 2}), 3.0,
            {"..........",
             ".########.",
             ".########.",
             ".########.",
             ".........."}},
        // Half-way between rows: exactly two rows, and the caps stay inside
        // the end columns (the next centre lies √1.25 px away).
        {"2 px between rows", straight({2, 2.5}, {7, 2.5}), 2.0,
            {"..........",
             "..........",
             "..######..",
             "..######..",
             ".........."}},
        // Centres exactly 1 px away count, such as (1, 0) beside the start.
        {"2 px diagonal", straight({1, 1}, {6, 6}), 2.0,
            {".#......",
             "###.....",
             ".###....",
             "..###...",
             "...###..",
             "....###.",
             ".....###",
             "......#."}},
    };
    for (const auto& c : cases) {
        Raster raster(static_cast<int>(c.expected.front().size()),
            static_cast<int>(c.expected.size()));
        strokeBezier(raster, c.curve, c.penWidth, Black);
        EXPECT_EQ(picture(raster), c.expected) << c.name;
    }
}

TEST(BezierStroke, MatchesTheDistanceRuleOnAnSBend)
{
    // A band-edge-like bend; pixels decided by a hair's breadth are left out.
    const CubicBezier bend{{5, 10}, {37, 10}, {41, 88}, {71, 88}};
    Raster raster(80, 100);
    strokeBezier(raster, bend, 3.0, Black);
    for (int y = 0; y < raster.height(); ++y) {
        for (int x = 0; x < raster.width(); ++x) {
            const double d = referenceDistance(bend, {double(x), double(y)});
            if (std::abs(d - 1.5) < 0.01)
                continue;
            EXPECT_EQ(raster.at(x, y) == Black, d < 1.5) << x << "," << y << " at " << d;
        }
    }
}

TEST(BezierStroke, ClipsToTheRaster)
{
    Raster inside(6, 3);
    strokeBezier(inside, straight({-5, 1}, {20, 1}), 3.0, Black);
    EXPECT_EQ(inside.count(Black), 18u);

    Raster outside(6, 3);
    strokeBezier(outside, straight({-9, -9}, {-3, -5}), 3.0, Black);
    strokeBezier(outside, straight({2, 6}, {40, 9}), 3.0, Black);
    EXPECT_EQ(outside.count(Black), 0u);
}

TEST(BezierDashes, AreMeasuredAlongTheCurveAndCutSquare)
{
    const struct {
        const char* name;
        CubicBezier curve;
        DashPattern dashes;
        int width;
        int height;
        std::vector<std::string> expected;
    } cases[] = {
        // Pixel centres lie half-way along the line's pixels, so the dashes
        // cover columns 0–7, 14–21 and 28 on: 8 px on, 6 px off.
        {"along a row", straight({-0.5, 1.5}, {30.5, 1.5}), {}, 31, 4,
            {"...............................",
             "########......########......###",
             "########......########......###",
             "..............................."}},
        // A dash already running at the start, and a stop that cuts the next.
        {"phase and stop", straight({-0.5, 1.5}, {30.5, 1.5}), {8, 6, -3, 19}, 31, 4,
            {"...............................",
             "#####......########............",
             "#####......########............",
             "..............................."}},
        {"none", straight({-0.5, 1.5}, {30.5, 1.5}), {8, 6, 5, 5}, 31, 4,
            {"...............................",
             "...............................",
             "...............................",
             "..............................."}},
    };
    for (const auto& c : cases) {
        Raster raster(c.width, c.height);
        strokeBezier(raster, c.curve, 2.0, c.dashes, Black);
        EXPECT_EQ(picture(raster), c.expected) << c.name;
    }

    // On a diagonal a dash spans fewer columns than it is long: 8 / √2.
    Raster diagonal(34, 34);
    strokeBezier(diagonal, straight({2, 2}, {32, 32}), 2.0, DashPattern{}, Black);
    std::string centreLine;
    for (int i = 0; i < 34; ++i)
        centreLine += diagonal.at(i, i) == Black ? '#' : '.';
    EXPECT_EQ(centreLine, "..######....######....######....#.");
}

TEST(BezierDashes, CoverOnlyPixelsOfTheSolidStroke)
{
    const CubicBezier bend{{5, 60}, {25, 60}, {41, 5}, {70, 5}};
    Raster solid(80, 70);
    Raster dashed(80, 70);
    strokeBezier(solid, bend, 2.0, Black);
    strokeBezier(dashed, bend, 2.0, DashPattern{}, Black);
    for (int y = 0; y < 70; ++y) {
        for (int x = 0; x < 80; ++x) {
            if (dashed.at(x, y) == Black) {
                EXPECT_EQ(solid.at(x, y), Black) << x << "," << y;
            }
        }
    }
    // 8 of every 14 px along the curve, give or take the ends of the dashes.
    const double share = double(dashed.count(Black)) / double(solid.count(Black));
    EXPECT_NEAR(share, 8.0 / 14.0, 0.06);
}

TEST(BezierDashes, CentredBetweenNeighboursShareTheSlack)
{
    const struct {
        double from;
        double to;
        double start;
        double stop;
    } cases[] = {
        {0.0, 22.0, 7.0, 15.0}, // one dash, 7-px end gaps
        {0.0, 34.0, 6.0, 28.0}, // two dashes fit exactly
        {-5.5, 58.5, 1.5, 51.5}, // four dashes, 7-px end gaps
        {0.0, 44.0, 4.0, 40.0}, // three dashes with 4-px end gaps beat two with 11
    };
    for (const auto& c : cases) {
        const DashPattern d = dashesCentredBetween(c.from, c.to, 8.0, 6.0);
        EXPECT_DOUBLE_EQ(d.start, c.start) << c.from << " to " << c.to;
        EXPECT_DOUBLE_EQ(d.stop, c.stop) << c.from << " to " << c.to;
        EXPECT_FALSE(d.isOnAt(c.start - 0.01));
        EXPECT_TRUE(d.isOnAt(c.start));
        EXPECT_TRUE(d.isOnAt(c.stop - 0.01));
        EXPECT_FALSE(d.isOnAt(c.stop));
    }

    const DashPattern two = dashesCentredBetween(0.0, 34.0, 8.0, 6.0);
    EXPECT_TRUE(two.isOnAt(13.99));
    EXPECT_FALSE(two.isOnAt(14.0));
    EXPECT_FALSE(two.isOnAt(19.99));
    EXPECT_TRUE(two.isOnAt(20.0));

    const DashPattern none = dashesCentredBetween(10.0, 19.0, 8.0, 6.0);
    for (double s = 0.0; s < 30.0; s += 0.5)
        EXPECT_FALSE(none.isOnAt(s)) << s;
}
