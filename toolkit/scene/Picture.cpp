// Run-length pictures: encoding, checks and reading back.
#include "Picture.h"

#include <algorithm>
#include <cassert>
#include <limits>

namespace {

// A run keeps its colour in one byte, so indices go from 0 to 255. Only assertions use this, hence
// the attribute for builds without them.
[[maybe_unused]] constexpr std::size_t MaxColours = std::numeric_limits<std::uint8_t>::max() + 1;

} // namespace

// Joins equal neighbours of each row into runs and numbers the colours in the order they first
// appear: a row of white, white, black becomes the runs (end 2, colour 0) and (end 3, colour 1). A
// run never crosses into the next row.
Picture Picture::encode(const Raster& raster)
{
    // A run's end is exclusive and has 16 bits, so the full width itself must fit.
    assert(raster.width() <= std::numeric_limits<std::uint16_t>::max());
    Picture p;
    const auto colourIndex = [&](Rgb c) {
        const auto it = std::find(p.m_palette.begin(), p.m_palette.end(), c);
        if (it != p.m_palette.end())
            return static_cast<std::uint8_t>(it - p.m_palette.begin());
        assert(p.m_palette.size() < MaxColours && "a picture has at most 256 colours");
        p.m_palette.push_back(c);
        return static_cast<std::uint8_t>(p.m_palette.size() - 1);
    };
    for (int y = 0; y < raster.height(); ++y) {
        p.m_rowStarts.push_back(static_cast<std::uint32_t>(p.m_runs.size()));
        const Rgb* pixels = raster.scanline(y);
        for (int x = 0; x < raster.width();) {
            int end = x + 1;
            while (end < raster.width() && pixels[end] == pixels[x])
                ++end;
            p.m_runs.push_back({static_cast<std::uint16_t>(end), colourIndex(pixels[x])});
            x = end;
        }
    }
    // One entry past the last row, so that row() finds the end of the last row as it does for the
    // others.
    p.m_rowStarts.push_back(static_cast<std::uint32_t>(p.m_runs.size()));
    // The spans are taken only now, since a growing vector may move its elements. Moving the
    // picture keeps them valid, as the vectors hand over their storage; a copy's spans would still
    // point into the first picture.
    p.m_data = {raster.width(), raster.height(), p.m_palette, p.m_rowStarts, p.m_runs};
    // Must follow the line above, as row() reads m_data. The first run of the bottom row covers
    // its leftmost pixel.
    p.m_keyIndex = p.row(raster.height() - 1).front().colour;
    return p;
}

Picture::Picture(const Data& data)
    : m_data(data)
{
    // Comes before row() is used, which relies on the row starts being in order.
    check();
    m_keyIndex = row(height() - 1).front().colour;
}

// Every run, since the compositor trusts them without looking: a colour
// past the palette or a run past the row would read or write out of
// bounds. Some 21 thousand runs take microseconds at start-up.
void Picture::check() const
{
    assert(m_data.width > 0 && m_data.height > 0);
    assert(m_data.rowStarts.size() == static_cast<std::size_t>(m_data.height) + 1);
    assert(m_data.rowStarts.front() == 0 && m_data.rowStarts.back() == m_data.runs.size());
    assert(!m_data.palette.empty() && m_data.palette.size() <= MaxColours);
    for (int y = 0; y < m_data.height; ++y) {
        const auto first = m_data.rowStarts[static_cast<std::size_t>(y)];
        const auto last = m_data.rowStarts[static_cast<std::size_t>(y) + 1];
        assert(first < last && "every row has a run");
        int x = 0;
        for (auto i = first; i < last; ++i) {
            const Run& run = m_data.runs[i];
            assert(run.colour < m_data.palette.size() && "a run's colour is in the palette");
            // The end must pass the previous one, so an empty run is refused too.
            assert(run.end > x && run.end <= m_data.width && "runs go rightwards within the row");
            x = run.end;
        }
        assert(x == m_data.width && "a row's runs cover its width");
    }
}

Rgb Picture::at(int x, int y) const
{
    return m_data.palette[rowFrom(y, x).front().colour];
}

Raster Picture::decode() const
{
    Raster out(m_data.width, m_data.height);
    for (int y = 0; y < m_data.height; ++y) {
        Rgb* pixels = out.scanline(y);
        int x = 0;
        for (const Run& run : row(y)) {
            assert(run.end > x && run.end <= m_data.width);
            // A run stores no start: it begins at x, where the one before ended.
            std::fill(pixels + x, pixels + run.end, m_data.palette[run.colour]);
            x = run.end;
        }
        assert(x == m_data.width && "a row's runs cover its width");
    }
    return out;
}
