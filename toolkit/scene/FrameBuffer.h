// A buffer of 32-bit pixels in the layout the screen takes as it is, so
// that putting it on screen is a copy and never a conversion: Qt's RGB32
// (0xffRRGGBB in the machine's byte order) or a browser canvas's RGBA bytes.
#pragma once

#include "Raster.h"

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

enum class PixelFormat {
    Xrgb32,  // one 32-bit word 0xffRRGGBB
    Rgba8,   // the bytes R, G, B, 255 in this order
};

[[nodiscard]] inline std::uint32_t pack(Rgb c, PixelFormat format)
{
    if (format == PixelFormat::Xrgb32)
        return 0xff000000u | std::uint32_t{c.r} << 16 | std::uint32_t{c.g} << 8 | c.b;
    const std::uint8_t bytes[4] = {c.r, c.g, c.b, 0xff};
    std::uint32_t word;
    std::memcpy(&word, bytes, sizeof word);
    return word;
}

[[nodiscard]] inline Rgb unpack(std::uint32_t word, PixelFormat format)
{
    if (format == PixelFormat::Xrgb32)
        return {static_cast<std::uint8_t>(word >> 16), static_cast<std::uint8_t>(word >> 8),
                static_cast<std::uint8_t>(word)};
    std::uint8_t bytes[4];
    std::memcpy(bytes, &word, sizeof word);
    return {bytes[0], bytes[1], bytes[2]};
}

// Pixels kept elsewhere, rows `stride` pixels apart, such as a part of a
// window's back buffer: what the compositor draws into.
class PixelView {
public:
    PixelView(std::uint32_t* pixels, int width, int height, std::ptrdiff_t stride, PixelFormat format)
        : m_pixels(pixels)
        , m_width(width)
        , m_height(height)
        , m_stride(stride)
        , m_format(format)
    {
        assert(pixels && width > 0 && height > 0 && stride >= width);
    }

    [[nodiscard]] int width() const { return m_width; }
    [[nodiscard]] int height() const { return m_height; }
    [[nodiscard]] PixelFormat format() const { return m_format; }
    [[nodiscard]] std::ptrdiff_t stride() const { return m_stride; }  // in pixels
    [[nodiscard]] std::uint32_t* scanline(int y) const
    {
        assert(y >= 0 && y < m_height);
        return m_pixels + static_cast<std::ptrdiff_t>(y) * m_stride;
    }
    // The pixels of `area`, which lies inside the view.
    [[nodiscard]] PixelView part(int left, int top, int width, int height) const
    {
        assert(left >= 0 && top >= 0 && left + width <= m_width && top + height <= m_height);
        return {scanline(top) + left, width, height, m_stride, m_format};
    }

private:
    std::uint32_t* m_pixels;
    int m_width;
    int m_height;
    std::ptrdiff_t m_stride;
    PixelFormat m_format;
};

class FrameBuffer {
public:
    FrameBuffer(int width, int height, PixelFormat format)
        : m_width(width)
        , m_height(height)
        , m_format(format)
        , m_pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height))
    {
        assert(width > 0 && height > 0);
    }

    // A picture in a given layout.
    [[nodiscard]] static FrameBuffer of(const Raster& picture, PixelFormat format)
    {
        FrameBuffer out(picture.width(), picture.height(), format);
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                out.scanline(y)[x] = pack(picture.at(x, y), format);
        return out;
    }

    [[nodiscard]] int width() const { return m_width; }
    [[nodiscard]] int height() const { return m_height; }
    [[nodiscard]] PixelFormat format() const { return m_format; }

    [[nodiscard]] std::uint32_t* scanline(int y)
    {
        assert(y >= 0 && y < m_height);
        return m_pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(m_width);
    }
    [[nodiscard]] const std::uint32_t* scanline(int y) const
    {
        return const_cast<FrameBuffer*>(this)->scanline(y);
    }
    [[nodiscard]] const std::uint32_t* data() const { return m_pixels.data(); }
    [[nodiscard]] std::uint32_t* data() { return m_pixels.data(); }
    [[nodiscard]] PixelView view() { return {m_pixels.data(), m_width, m_height, m_width, m_format}; }
    // Takes a new size, keeping the memory it has: a buffer reused for area
    // after area stays in the processor's cache, and is never cleared, as
    // whoever draws into it draws every pixel.
    void reshape(int width, int height)
    {
        assert(width > 0 && height > 0);
        m_width = width;
        m_height = height;
        const std::size_t size = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
        if (size > m_pixels.size())
            m_pixels.resize(size);
    }
    void fill(Rgb colour)
    {
        std::fill_n(m_pixels.begin(), static_cast<std::size_t>(m_width) * static_cast<std::size_t>(m_height),
                    pack(colour, m_format));
    }

    // The buffer as picture pixels, for comparisons.
    [[nodiscard]] Raster toRaster() const
    {
        Raster out(m_width, m_height);
        for (int y = 0; y < m_height; ++y)
            for (int x = 0; x < m_width; ++x)
                out.set(x, y, unpack(scanline(y)[x], m_format));
        return out;
    }

private:
    int m_width;
    int m_height;
    PixelFormat m_format;
    std::vector<std::uint32_t> m_pixels;
};
