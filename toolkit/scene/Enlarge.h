// Whole-number zoom of pixels: each pixel becomes zoom x zoom pixels of the
// same colour, never smoothed. The desktop enlarges with it; the page lets
// the browser enlarge its canvas unsmoothed (image-rendering: pixelated).
// Either way it is the reference: the tests hold both front ends' zoomed
// pictures to it.
#pragma once

#include "FrameBuffer.h"
#include "Raster.h"
#include "Rect.h"
#include "Scene.h"

#include <algorithm>
#include <cassert>

// Each of `height` rows of `width` pixels, from(y), into zoom rows of
// to(y), each pixel zoom times across.
template <typename Pixel, typename From, typename To>
void enlargeRows(int width, int height, int zoom, From from, To to)
{
    for (int y = 0; y < height; ++y) {
        const Pixel* row = from(y);
        Pixel* first = to(y * zoom);
        for (int x = 0; x < width; ++x)
            std::fill_n(first + x * zoom, zoom, row[x]);
        for (int copy = 1; copy < zoom; ++copy)
            std::copy_n(first, width * zoom, to(y * zoom + copy));
    }
}

// `target` takes the source's size times `zoom`.
inline void enlargeBuffer(const FrameBuffer& source, int zoom, FrameBuffer& target)
{
    assert(zoom >= 1 && source.format() == target.format());
    target.reshape(source.width() * zoom, source.height() * zoom);
    enlargeRows<std::uint32_t>(source.width(), source.height(), zoom, [&](int y) { return source.scanline(y); },
                               [&](int y) { return target.scanline(y); });
}

[[nodiscard]] inline Raster enlargedRaster(const Raster& source, int zoom)
{
    assert(zoom >= 1);
    Raster out(source.width() * zoom, source.height() * zoom);
    enlargeRows<Rgb>(source.width(), source.height(), zoom, [&](int y) { return source.scanline(y); },
                     [&](int y) { return out.scanline(y); });
    return out;
}

// The scene's `area` at `zoom`, in bands: `takeBand` gets each band's rectangle
// in zoomed pixels, its pixels in `band`. At zoom 1 it is composeInBands.
template <typename TakeBand>
void composeZoomed(const Scene& scene, const Rect& area, int zoom, FrameBuffer& small,
                   FrameBuffer& band, TakeBand&& takeBand)
{
    if (zoom == 1) {
        scene.composeInBands(area, band, takeBand);
        return;
    }
    scene.composeInBands(area, small, [&](const Rect& strip) {
        enlargeBuffer(small, zoom, band);
        takeBand(strip.scaled(zoom));
    });
}
