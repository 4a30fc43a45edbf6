// The particle sprites, cell by cell as they are drawn: a black ring round a
// coloured disc with the particle's sign in black. The white cells are the
// cut-off corners; white is the key colour of the particle frames, so the band
// diagram shows through them.
#include "Sprites.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace {

constexpr int SpriteSize = 12;

// One string per row, one letter per column, the letters spaced for reading.
using SpriteGrid = std::array<std::string_view, SpriteSize>;

struct Legend {
    char symbol;
    Rgb colour;
};
using SpriteLegend = std::array<Legend, 3>;

// The grid is not quite symmetric (rows 3 and 8 differ at column 9); it is
// kept exactly as drawn.
constexpr SpriteGrid HoleGrid = {
    "w w w K K K K K K w w w",
    "w w K K K K K K K K w w",
    "w K K K B B B B K K K w",
    "w K K B B K K B B K K w",
    "K K B B B K K B B B K K",
    "K K B K K K K K K B K K",
    "K K B K K K K K K B K K",
    "K K B B B K K B B B K K",
    "w K K B B K K B B B K w",
    "w K K K B B B B K K K w",
    "w w K K K K K K K K w w",
    "w w w K K K K K K w w w",
};
constexpr SpriteLegend HoleLegend = {{{'w', White}, {'K', Black}, {'B', HoleBlue}}};

// Apart from the sign, this differs from the hole in one ring cell only:
// column 8 of row 2 is filling here and black there.
constexpr SpriteGrid ElectronGrid = {
    "w w w K K K K K K w w w",
    "w w K K K K K K K K w w",
    "w K K K O O O O O K K w",
    "w K K O O O O O O K K w",
    "K K O O O O O O O O K K",
    "K K O K K K K K K O K K",
    "K K O K K K K K K O K K",
    "K K O O O O O O O O K K",
    "w K K O O O O O O O K w",
    "w K K K O O O O K K K w",
    "w w K K K K K K K K w w",
    "w w w K K K K K K w w w",
};
constexpr SpriteLegend ElectronLegend = {{{'w', White}, {'K', Black}, {'O', ElectronOrange}}};

constexpr std::size_t cellOffset(int column) { return static_cast<std::size_t>(2 * column); }

constexpr const Legend* findSymbol(const SpriteLegend& legend, char symbol)
{
    for (const Legend& entry : legend)
        if (entry.symbol == symbol)
            return &entry;
    return nullptr;
}

// Checked at compile time, so that decoding needs no per-cell checks.
constexpr bool isWellFormed(const SpriteGrid& grid, const SpriteLegend& legend)
{
    for (std::string_view row : grid) {
        if (row.size() != cellOffset(SpriteSize - 1) + 1)
            return false;
        for (int x = 0; x < SpriteSize; ++x) {
            if (!findSymbol(legend, row[cellOffset(x)]))
                return false;
            if (x > 0 && row[cellOffset(x) - 1] != ' ')
                return false;
        }
    }
    return true;
}
static_assert(isWellFormed(HoleGrid, HoleLegend));
static_assert(isWellFormed(ElectronGrid, ElectronLegend));

Raster spriteFromGrid(const SpriteGrid& grid, const SpriteLegend& legend)
{
    Raster sprite(SpriteSize, SpriteSize);
    for (int y = 0; y < SpriteSize; ++y) {
        Rgb* line = sprite.scanline(y);
        for (int x = 0; x < SpriteSize; ++x)
            line[x] = findSymbol(legend, grid[static_cast<std::size_t>(y)][cellOffset(x)])->colour;
    }
    return sprite;
}

} // namespace

Raster HoleSprite() { return spriteFromGrid(HoleGrid, HoleLegend); }
Raster ElectronSprite() { return spriteFromGrid(ElectronGrid, ElectronLegend); }
