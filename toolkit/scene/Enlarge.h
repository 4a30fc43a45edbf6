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

#include <cassert>

// `target` takes the source's size times `zoom`.
inline void enlarge(const FrameBuffer& source, int zoom, FrameBuffer& target)
{
    assert(zoom >= 1 && source.format() == target.format());
    target.reshape(source.width() * zoom, source.height() * zoom);
    for (int y = 0; y < source.height(); ++y) {
        const std::uint32_t* from = source.scanline(y);
        std::uint32_t* first = target.scanline(y * zoom);
        for (int x = 0; x < source.width(); ++x)
            std::fill_n(first + x * zoom, zoom, from[x]);
        for (int copy = 1; copy < zoom; ++copy)
            std::copy_n(first, target.width(), target.scanline(y * zoom + copy));
    }
}

[[nodiscard]] inline Raster enlarged(const Raster& source, int zoom)
{
    assert(zoom >= 1);
    Raster out(source.width() * zoom, source.height() * zoom);
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x)
            out.set(x, y, source.at(x / zoom, y / zoom));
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
        enlarge(small, zoom, band);
        takeBand(strip.scaled(zoom));
    });
}
