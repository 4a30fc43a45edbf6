// Axis-aligned rectangles in scene pixels: left/top inclusive, width and
// height in pixels, so right() and bottom() are one past the last pixel.
#pragma once

#include <algorithm>

// Division that rounds towards minus infinity: the unzoomed pixel that a
// zoomed one, also one left of or above the origin, belongs to.
[[nodiscard]] constexpr int floorDivide(int value, int divisor)
{
    return value >= 0 ? value / divisor : -((-value + divisor - 1) / divisor);
}

struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    [[nodiscard]] constexpr int right() const { return left + width; }
    [[nodiscard]] constexpr int bottom() const { return top + height; }
    [[nodiscard]] constexpr bool isEmpty() const { return width <= 0 || height <= 0; }
    [[nodiscard]] constexpr long long area() const
    {
        return isEmpty() ? 0 : static_cast<long long>(width) * height;
    }

    [[nodiscard]] constexpr Rect intersected(const Rect& o) const
    {
        const int l = std::max(left, o.left);
        const int t = std::max(top, o.top);
        const int r = std::min(right(), o.right());
        const int b = std::min(bottom(), o.bottom());
        return r > l && b > t ? Rect{l, t, r - l, b - t} : Rect{};
    }
    [[nodiscard]] constexpr bool intersects(const Rect& o) const
    {
        return !intersected(o).isEmpty();
    }
    [[nodiscard]] constexpr Rect united(const Rect& o) const
    {
        if (isEmpty())
            return o;
        if (o.isEmpty())
            return *this;
        const int l = std::min(left, o.left);
        const int t = std::min(top, o.top);
        return {l, t, std::max(right(), o.right()) - l, std::max(bottom(), o.bottom()) - t};
    }
    [[nodiscard]] constexpr bool contains(const Rect& o) const
    {
        return o.left >= left && o.top >= top && o.right() <= right() && o.bottom() <= bottom();
    }

    [[nodiscard]] constexpr Rect translated(int dx, int dy) const { return {left + dx, top + dy, width, height}; }

    [[nodiscard]] constexpr bool contains(int x, int y) const
    {
        return x >= left && y >= top && x < right() && y < bottom();
    }

    // The rectangle at a whole-number zoom, and back: the smallest rectangle
    // of unzoomed pixels that covers a zoomed one.
    [[nodiscard]] constexpr Rect scaled(int zoom) const
    {
        return {left * zoom, top * zoom, width * zoom, height * zoom};
    }
    [[nodiscard]] constexpr Rect unscaledCover(int zoom) const
    {
        const int l = floorDivide(left, zoom);
        const int t = floorDivide(top, zoom);
        return {l, t, floorDivide(right() + zoom - 1, zoom) - l, floorDivide(bottom() + zoom - 1, zoom) - t};
    }

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};
