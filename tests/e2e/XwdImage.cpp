// XWD: a big-endian header of 25 CARD32 fields, the window name, a colour
// table, then the pixels in the server's byte order. Only the true-colour
// layouts that Xvfb produces (24 or 32 bits per pixel) are read.
#include "XwdImage.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

// The values are indices of 32-bit words in the file's header, so their order must not change.
// FieldCount is set by hand because the last five words have no name here.
enum Field {
    HeaderSize, FileVersion, PixmapFormat, PixmapDepth, PixmapWidth, PixmapHeight, XOffset,
    ByteOrder, BitmapUnit, BitmapBitOrder, BitmapPad, BitsPerPixel, BytesPerLine, VisualClass,
    RedMask, GreenMask, BlueMask, BitsPerRgb, ColormapEntries, ColourCount, FieldCount = 25
};
constexpr std::uint32_t ZPixmap = 2;
constexpr std::size_t ColourEntrySize = 12;

std::uint32_t bigEndian32(const unsigned char* p)
{
    return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | p[3];
}

// Moves the masked bits down to bit 0, then scales them to 8 bits: a 10-bit 1023 becomes 255 by
// dropping two bits, a 5-bit 31 becomes 248. An empty mask returns early, since its 32 trailing
// zeros would make the shift undefined.
std::uint8_t channel(std::uint32_t pixel, std::uint32_t mask)
{
    if (mask == 0)
        return 0;
    const auto value = (pixel & mask) >> std::countr_zero(mask);
    const int bits = std::popcount(mask);
    return static_cast<std::uint8_t>(bits >= 8 ? value >> (bits - 8) : value << (8 - bits));
}

// Callers of readXwd may pass no error string, so the reason is stored only if there is somewhere
// to put it.
bool fail(std::string* error, const char* why)
{
    if (error)
        *error = why;
    return false;
}

} // namespace

std::optional<Raster> readXwd(const std::string& path, std::string* error)
{
    std::ifstream in(path, std::ios::binary);
    const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), {}};
    // A file that could not be opened gives no bytes and ends here too.
    if (bytes.size() < FieldCount * 4u) {
        fail(error, "no XWD header");
        return std::nullopt;
    }
    std::array<std::uint32_t, FieldCount> h{};
    for (int i = 0; i < FieldCount; ++i)
        h[static_cast<std::size_t>(i)] = bigEndian32(bytes.data() + 4 * i);

    const auto width = static_cast<int>(h[PixmapWidth]);
    const auto height = static_cast<int>(h[PixmapHeight]);
    const std::uint32_t bytesPerPixel = h[BitsPerPixel] / 8;
    // A width or height too large for int has turned negative by now and is refused with the
    // zeros.
    if (h[FileVersion] != 7 || h[PixmapFormat] != ZPixmap || (bytesPerPixel != 3 && bytesPerPixel != 4)
        || width <= 0 || height <= 0) {
        fail(error, "not a true-colour ZPixmap dump");
        return std::nullopt;
    }
    // The header size in the file already counts the window name, so only the colour table is
    // added: 256 entries move the pixels 3072 bytes further.
    const std::size_t start = h[HeaderSize] + std::size_t(h[ColourCount]) * ColourEntrySize;
    if (bytes.size() < start + std::size_t(h[BytesPerLine]) * std::size_t(height)) {
        fail(error, "truncated pixel data");
        return std::nullopt;
    }

    Raster image(width, height);
    const bool mostSignificantFirst = h[ByteOrder] != 0;
    for (int y = 0; y < height; ++y) {
        // Rows are stepped by the stated line length, as they may end in padding.
        const unsigned char* row = bytes.data() + start + std::size_t(y) * h[BytesPerLine];
        for (int x = 0; x < width; ++x) {
            const unsigned char* p = row + std::size_t(x) * bytesPerPixel;
            std::uint32_t pixel = 0;
            for (std::uint32_t b = 0; b < bytesPerPixel; ++b) {
                // Takes the most significant byte first in either order: the bytes 99 66 33 00,
                // least significant first, give 0x00336699.
                const std::uint32_t byte = p[mostSignificantFirst ? b : bytesPerPixel - 1 - b];
                pixel = pixel << 8 | byte;
            }
            image.set(x, y, {channel(pixel, h[RedMask]), channel(pixel, h[GreenMask]),
                             channel(pixel, h[BlueMask])});
        }
    }
    return image;
}

std::optional<Raster> loadXwd(const std::string& path)
{
    std::string error;
    auto shot = readXwd(path, &error);
    if (!shot)
        std::fprintf(stderr, "%s: %s\n", path.c_str(), error.c_str());
    return shot;
}
