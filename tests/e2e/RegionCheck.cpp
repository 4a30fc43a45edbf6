// Compares rectangles of screenshots, for the end-to-end scripts that need to
// know whether part of the window changed, or where a known part of it now
// shows, rather than what it should look like.
//
//   region_check same <a.xwd> <b.xwd> <x> <y> <w> <h>
//       the rectangle is the same, pixel for pixel, in both
//   region_check find <haystack.xwd> <needle.xwd> <x> <y> <w> <h>
//       prints "X Y", the one place where the needle's rectangle shows in
//       the haystack, pixel for pixel
//   region_check mean <shot.xwd> <x> <y> <w> <h>
//       prints the rectangle's mean red, green and blue, 0-255
//
// Exit status: 0 the check holds, 1 it does not (same: the rectangles
// differ; find: no such place), 2 unusable input, 3 (find) several places.
#include "XwdImage.h"

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

struct Box {
    int x, y, w, h;
};

bool number(const char* text, int* value)
{
    char* end = nullptr;
    const long parsed = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || parsed < -100000 || parsed > 100000)
        return false;
    *value = static_cast<int>(parsed);
    return true;
}

bool fits(const Raster& image, const Box& box, const char* what)
{
    if (box.w > 0 && box.h > 0 && box.x >= 0 && box.y >= 0 && box.x + box.w <= image.width()
        && box.y + box.h <= image.height())
        return true;
    std::fprintf(stderr, "%d x %d at (%d, %d) does not lie inside the %d x %d %s\n", box.w, box.h,
                 box.x, box.y, image.width(), image.height(), what);
    return false;
}

int same(const Raster& a, const Raster& b, const Box& box)
{
    if (!fits(a, box, "first shot") || !fits(b, box, "second shot"))
        return 2;
    long differing = 0;
    int firstX = 0, firstY = 0;
    for (int y = 0; y < box.h; ++y)
        for (int x = 0; x < box.w; ++x)
            if (!(a.at(box.x + x, box.y + y) == b.at(box.x + x, box.y + y)) && differing++ == 0) {
                firstX = x;
                firstY = y;
            }
    if (differing == 0)
        return 0;
    const Rgb p = a.at(box.x + firstX, box.y + firstY), q = b.at(box.x + firstX, box.y + firstY);
    std::printf("%ld of %ld pixels differ; first at +(%d, %d): %d,%d,%d against %d,%d,%d\n",
                differing, long(box.w) * box.h, firstX, firstY, p.r, p.g, p.b, q.r, q.g, q.b);
    return 1;
}

bool matchesAt(const Raster& haystack, const Raster& needle, const Box& box, int hx, int hy)
{
    for (int y = 0; y < box.h; ++y) {
        const Rgb* row = haystack.scanline(hy + y) + hx;
        const Rgb* want = needle.scanline(box.y + y) + box.x;
        for (int x = 0; x < box.w; ++x)
            if (!(row[x] == want[x]))
                return false;
    }
    return true;
}

int find(const Raster& haystack, const Raster& needle, const Box& box)
{
    if (!fits(needle, box, "needle"))
        return 2;
    // Most places fail on a pixel that differs from the needle's background,
    // so a sample of those is tried before the whole rectangle.
    const Rgb background = needle.at(box.x, box.y);
    std::vector<std::pair<int, int>> telling;
    for (int y = 0; y < box.h; ++y)
        for (int x = 0; x < box.w; ++x)
            if (!(needle.at(box.x + x, box.y + y) == background))
                telling.emplace_back(x, y);
    const std::size_t stride = telling.size() / 64 + 1;
    std::vector<std::pair<int, int>> sample;
    for (std::size_t i = 0; i < telling.size(); i += stride)
        sample.push_back(telling[i]);

    std::vector<std::pair<int, int>> places;
    for (int y = 0; y + box.h <= haystack.height() && places.size() < 2; ++y)
        for (int x = 0; x + box.w <= haystack.width() && places.size() < 2; ++x) {
            bool likely = true;
            for (std::size_t i = 0; i < sample.size() && likely; ++i) {
                const auto [sx, sy] = sample[i];
                likely = haystack.at(x + sx, y + sy) == needle.at(box.x + sx, box.y + sy);
            }
            if (likely && matchesAt(haystack, needle, box, x, y))
                places.emplace_back(x, y);
        }
    for (const auto& [x, y] : places)
        std::printf("%d %d\n", x, y);
    return places.empty() ? 1 : places.size() == 1 ? 0 : 3;
}

int mean(const Raster& shot, const Box& box)
{
    if (!fits(shot, box, "shot"))
        return 2;
    long r = 0, g = 0, b = 0;
    for (int y = box.y; y < box.y + box.h; ++y)
        for (int x = box.x; x < box.x + box.w; ++x) {
            const Rgb p = shot.at(x, y);
            r += p.r;
            g += p.g;
            b += p.b;
        }
    const long n = long(box.w) * box.h;
    std::printf("%ld %ld %ld\n", r / n, g / n, b / n);
    return 0;
}

int usage(const char* program)
{
    std::fprintf(stderr,
                 "usage: %s same <a.xwd> <b.xwd> <x> <y> <w> <h>\n"
                 "       %s find <haystack.xwd> <needle.xwd> <x> <y> <w> <h>\n"
                 "       %s mean <shot.xwd> <x> <y> <w> <h>\n",
                 program, program, program);
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    const std::string mode = argc > 1 ? argv[1] : "";
    const int shots = mode == "mean" ? 1 : 2;
    const int first = 2 + shots;  // the first number
    Box box{};
    if ((mode != "same" && mode != "find" && mode != "mean") || argc != first + 4
        || !number(argv[first], &box.x) || !number(argv[first + 1], &box.y)
        || !number(argv[first + 2], &box.w) || !number(argv[first + 3], &box.h))
        return usage(argv[0]);

    const auto a = loadXwd(argv[2]);
    if (!a)
        return 2;
    if (mode == "mean")
        return mean(*a, box);
    const auto b = loadXwd(argv[3]);
    if (!b)
        return 2;
    if (mode == "find")
        return find(*a, *b, box);
    return same(*a, *b, box);
}
