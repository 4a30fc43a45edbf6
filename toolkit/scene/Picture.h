// A fixed picture as rows of runs of one colour. The scene's pictures are
// mostly white with a few lines and letters: their 2.6 million pixels make
// some 21 thousand runs, so they take kilobytes instead of megabytes, and
// the compositor fills a run where it would copy pixel after pixel.
#pragma once

#include "Raster.h"

#include <cassert>
#include <cstdint>
#include <span>
#include <vector>

class Picture {
public:
    // Pixels of one palette colour, from where the run before ends (or
    // the row starts) to column `end`, exclusive.
    struct Run {
        std::uint16_t end;
        std::uint8_t colour;
    };

    // Runs kept elsewhere, such as the pictures built into the program.
    struct Data {
        int width;
        int height;
        std::span<const Rgb> palette;
        std::span<const std::uint32_t> rowStarts;  // height + 1 indices into runs
        std::span<const Run> runs;
    };

    // A picture of its own, from the pixels of a raster.
    [[nodiscard]] static Picture encode(const Raster& raster);
    // A view of runs that outlive it.
    explicit Picture(const Data& data);

    Picture(Picture&&) = default;
    Picture& operator=(Picture&&) = default;
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    [[nodiscard]] int width() const { return m_data.width; }
    [[nodiscard]] int height() const { return m_data.height; }
    [[nodiscard]] std::span<const Rgb> palette() const { return m_data.palette; }
    [[nodiscard]] const Data& data() const { return m_data; }
    // The runs of row y, left to right; the last one ends at the width.
    [[nodiscard]] std::span<const Run> row(int y) const
    {
        assert(y >= 0 && y < m_data.height);
        const auto first = m_data.rowStarts[static_cast<std::size_t>(y)];
        const auto last = m_data.rowStarts[static_cast<std::size_t>(y) + 1];
        return m_data.runs.subspan(first, last - first);
    }
    // The runs of row y from the one that covers column x. A walk, as the
    // scene's rows have a handful of runs before any column that a frame
    // starts at; the compositor walks its rows the same way, checking a
    // frame's part once rather than each of its rows.
    [[nodiscard]] std::span<const Run> rowFrom(int y, int x) const
    {
        assert(x >= 0 && x < m_data.width);
        const std::span<const Run> runs = row(y);
        std::size_t first = 0;
        while (runs[first].end <= x)
            ++first;
        return runs.subspan(first);
    }
    // The colour of the bottom-left pixel, which a transparent frame leaves out.
    [[nodiscard]] std::uint8_t keyIndex() const { return m_keyIndex; }
    [[nodiscard]] Rgb keyColour() const { return m_data.palette[m_keyIndex]; }

    [[nodiscard]] Rgb at(int x, int y) const;
    [[nodiscard]] Raster decode() const;

private:
    Picture() = default;
    void check() const;

    Data m_data{};
    std::uint8_t m_keyIndex = 0;
    std::vector<Rgb> m_palette;  // what an encoded picture owns; views leave these empty
    std::vector<std::uint32_t> m_rowStarts;
    std::vector<Run> m_runs;
};
