// Raster storage and whole-picture queries.
#include "Raster.h"

#include <algorithm>

// Sets every pixel to the fill colour in one block of width × height, which count later scans for
// exact matches.
Raster::Raster(int width, int height, Rgb fill)
    : m_width(width)
    , m_height(height)
    , m_pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), fill)
{
    assert(width > 0 && height > 0);
}

std::size_t Raster::count(Rgb colour) const
{
    return static_cast<std::size_t>(std::count(m_pixels.begin(), m_pixels.end(), colour));
}
