// A fixed picture: a rectangle of 24-bit RGB pixels without palette or alpha.
// Column x counts from the left edge and row y from the top, both from 0.
#pragma once

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <vector>

// Holds a picture as one vector of three-byte pixels, row after row from the top with no padding.
// Reads and writes by coordinate go through index, after an assertion that the coordinates lie
// inside. Code that draws has to clip beforehand, because those assertions vanish in an NDEBUG
// build.
struct Rgb {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    friend constexpr bool operator==(Rgb, Rgb) = default;
};
static_assert(sizeof(Rgb) == 3, "rasters are tightly packed RGB888");

inline constexpr Rgb Black{0, 0, 0};
inline constexpr Rgb White{255, 255, 255};
inline constexpr Rgb Red{255, 0, 0};
inline constexpr Rgb HoleBlue{0, 128, 255};
inline constexpr Rgb ElectronOrange{253, 135, 28};
inline constexpr Rgb SkyBlue{166, 202, 240};

class Raster {
public:
    Raster(int width, int height, Rgb fill = White);

    [[nodiscard]] int width() const { return m_width; }
    [[nodiscard]] int height() const { return m_height; }
    [[nodiscard]] bool contains(int x, int y) const
    {
        return x >= 0 && y >= 0 && x < m_width && y < m_height;
    }

    [[nodiscard]] Rgb at(int x, int y) const
    {
        assert(contains(x, y));
        return m_pixels[index(x, y)];
    }
    void set(int x, int y, Rgb colour)
    {
        assert(contains(x, y));
        m_pixels[index(x, y)] = colour;
    }

    [[nodiscard]] const Rgb* scanline(int y) const
    {
        assert(y >= 0 && y < m_height);
        return m_pixels.data() + index(0, y);
    }
    // The pointer is good for m_width pixels; writing further lands in the row below, or past the
    // storage on the last row.
    [[nodiscard]] Rgb* scanline(int y)
    {
        assert(y >= 0 && y < m_height);
        return m_pixels.data() + index(0, y);
    }
    [[nodiscard]] const Rgb* data() const { return m_pixels.data(); }
    [[nodiscard]] Rgb* data() { return m_pixels.data(); }

    // How many pixels have exactly this colour.
    [[nodiscard]] std::size_t count(Rgb colour) const;

    friend bool operator==(const Raster&, const Raster&) = default;

private:
    // At width 12, pixel (3, 2) is element 2 * 12 + 3 = 27. Both factors are widened before
    // multiplying, so the product is not limited to int.
    [[nodiscard]] std::size_t index(int x, int y) const
    {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(m_width)
            + static_cast<std::size_t>(x);
    }

    int m_width;
    int m_height;
    std::vector<Rgb> m_pixels;
};
