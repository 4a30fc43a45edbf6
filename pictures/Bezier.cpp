// Cubic Bézier curves: flattening, arc length and stroking with a round pen.
// The curve is flattened into short chords; every pixel of the pen's sweep
// then learns its distance to the nearest chord and the arc position of that
// nearest point, which decides both coverage and, for dashes, on or off.
#include "Bezier.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <limits>
#include <vector>

namespace {

// Chords this short keep the polyline within a few thousandths of a pixel of
// any gently bent curve, far too little to move a pixel centre across the
// pen's edge, and cost little since each chord touches only the pixels
// within the pen's reach.
constexpr double MaxChordLength = 0.25;

// A pixel centre exactly on the pen's edge counts as covered; the tolerance
// keeps rounding in the distance from deciding such ties.
constexpr double EdgeTolerance = 1e-9;

struct Vertex {
    PointF point;
    double arc = 0.0; // arc length from the curve's start
};

double distance(PointF a, PointF b)
{
    return std::hypot(b.x - a.x, b.y - a.y);
}

std::vector<Vertex> flatten(const CubicBezier& curve)
{
    // The control polygon is never shorter than the curve.
    const double polygon = distance(curve.start, curve.control1)
        + distance(curve.control1, curve.control2) + distance(curve.control2, curve.end);
    const int chords = std::max(1, static_cast<int>(std::ceil(polygon / MaxChordLength)));

    std::vector<Vertex> path;
    path.reserve(static_cast<std::size_t>(chords) + 1);
    path.push_back({curve.start, 0.0});
    for (int i = 1; i <= chords; ++i) {
        const PointF point = curve.pointAt(static_cast<double>(i) / chords);
        path.push_back({point, path.back().arc + distance(path.back().point, point)});
    }
    return path;
}

struct PixelBox {
    int left = 0;
    int top = 0;
    int right = -1;
    int bottom = -1;

    [[nodiscard]] bool isEmpty() const { return left > right || top > bottom; }
    [[nodiscard]] int width() const { return right - left + 1; }
    [[nodiscard]] int height() const { return bottom - top + 1; }
};

// The pixels whose centres may lie within `reach` of the points' extent.
PixelBox pixelsNear(double minX, double minY, double maxX, double maxY, double reach,
    const PixelBox& clip)
{
    return {
        std::max(clip.left, static_cast<int>(std::ceil(minX - reach))),
        std::max(clip.top, static_cast<int>(std::ceil(minY - reach))),
        std::min(clip.right, static_cast<int>(std::floor(maxX + reach))),
        std::min(clip.bottom, static_cast<int>(std::floor(maxY + reach))),
    };
}

template <typename CoversArc>
void strokePath(Raster& raster, const std::vector<Vertex>& path, double penWidth, Rgb colour,
    CoversArc coversArc)
{
    const double radius = penWidth / 2.0;
    double minX = path.front().point.x;
    double maxX = minX;
    double minY = path.front().point.y;
    double maxY = minY;
    for (const Vertex& v : path) {
        minX = std::min(minX, v.point.x);
        maxX = std::max(maxX, v.point.x);
        minY = std::min(minY, v.point.y);
        maxY = std::max(maxY, v.point.y);
    }
    const PixelBox box = pixelsNear(minX, minY, maxX, maxY, radius,
        {0, 0, raster.width() - 1, raster.height() - 1});
    if (box.isEmpty())
        return;

    // Squared distance from each pixel centre of the box to its nearest chord
    // point so far, and that point's arc position.
    const std::size_t boxPixels = static_cast<std::size_t>(box.width()) * box.height();
    std::vector<double> nearest(boxPixels, std::numeric_limits<double>::infinity());
    std::vector<double> nearestArc(boxPixels, 0.0);

    for (std::size_t i = 0; i + 1 < path.size(); ++i) {
        const Vertex& a = path[i];
        const Vertex& b = path[i + 1];
        const PixelBox reach = pixelsNear(std::min(a.point.x, b.point.x),
            std::min(a.point.y, b.point.y), std::max(a.point.x, b.point.x),
            std::max(a.point.y, b.point.y), radius, box);
        const double dx = b.point.x - a.point.x;
        const double dy = b.point.y - a.point.y;
        const double lengthSquared = dx * dx + dy * dy;
        for (int y = reach.top; y <= reach.bottom; ++y) {
            double* rowNearest = nearest.data() + static_cast<std::size_t>(y - box.top) * box.width();
            double* rowArc = nearestArc.data() + static_cast<std::size_t>(y - box.top) * box.width();
            const double py = y - a.point.y;
            for (int x = reach.left; x <= reach.right; ++x) {
                const double px = x - a.point.x;
                const double t = lengthSquared > 0.0
                    ? std::clamp((px * dx + py * dy) / lengthSquared, 0.0, 1.0)
                    : 0.0;
                const double ex = px - t * dx;
                const double ey = py - t * dy;
                const double d = ex * ex + ey * ey;
                const int column = x - box.left;
                if (d < rowNearest[column]) {
                    rowNearest[column] = d;
                    rowArc[column] = a.arc + t * (b.arc - a.arc);
                }
            }
        }
    }

    const double covered = radius * radius + EdgeTolerance;
    for (int y = box.top; y <= box.bottom; ++y) {
        Rgb* line = raster.scanline(y);
        const std::size_t rowStart = static_cast<std::size_t>(y - box.top) * box.width();
        for (int x = box.left; x <= box.right; ++x) {
            const std::size_t i = rowStart + static_cast<std::size_t>(x - box.left);
            if (nearest[i] <= covered && coversArc(nearestArc[i]))
                line[x] = colour;
        }
    }
}

} // namespace

PointF CubicBezier::pointAt(double t) const
{
    const double u = 1.0 - t;
    const double w0 = u * u * u;
    const double w1 = 3.0 * u * u * t;
    const double w2 = 3.0 * u * t * t;
    const double w3 = t * t * t;
    return {
        w0 * start.x + w1 * control1.x + w2 * control2.x + w3 * end.x,
        w0 * start.y + w1 * control1.y + w2 * control2.y + w3 * end.y,
    };
}

bool DashPattern::isOnAt(double arcPosition) const
{
    if (arcPosition < start || arcPosition >= stop)
        return false;
    return std::fmod(arcPosition - start, on + off) < on;
}

DashPattern dashesCentredBetween(double from, double to, double on, double off)
{
    assert(on > 0.0 && off > 0.0);
    const double stretch = to - from;
    int dashes = std::max(0, static_cast<int>(std::lround((stretch - off) / (on + off))));
    const auto drawnLength = [&] { return dashes * on + (dashes - 1) * off; };
    while (dashes > 0 && drawnLength() > stretch)
        --dashes;
    if (dashes == 0)
        return {on, off, from, from};
    const double endGap = (stretch - drawnLength()) / 2.0;
    return {on, off, from + endGap, from + endGap + drawnLength()};
}

double arcLength(const CubicBezier& curve)
{
    return flatten(curve).back().arc;
}

void strokeBezier(Raster& raster, const CubicBezier& curve, double penWidth, Rgb colour)
{
    strokePath(raster, flatten(curve), penWidth, colour, [](double) { return true; });
}

void strokeBezier(Raster& raster, const CubicBezier& curve, double penWidth,
    const DashPattern& dashes, Rgb colour)
{
    strokePath(raster, flatten(curve), penWidth, colour,
        [&dashes](double arc) { return dashes.isOnAt(arc); });
}
