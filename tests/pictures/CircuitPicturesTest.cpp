// The test circuit and the reversed-battery overlay: their wires, diode and
// battery, and how the overlay fits the circuit on the scene.
#include "CircuitPictures.h"
#include "FillRect.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <queue>
#include <utility>
#include <vector>

namespace {

// Where the two frames put their pictures' top-left pixels on the scene.
constexpr int CircuitLeft = 232;
// The two origins fix how the pictures overlap: 312 - 232 = 80 columns and 433 - 312 = 121 rows,
// so overlay pixel (0, 0) covers circuit pixel (80, 121). The mirror test writes these offsets out
// as plain numbers, so moving a frame means changing that test as well.
constexpr int CircuitTop = 312;
constexpr int OverlayLeft = 312;
constexpr int OverlayTop = 433;
// Narrower than the overlay picture, which is 47 columns wide: columns 33 to 46 of the picture are
// cut off by the frame, and the circuit shows again from scene column 312 + 33 = 345.
constexpr int OverlayShownWidth = 33;  // the overlay frame's width

// Both spans include their last column and row, so a one-pixel line has first equal to last.
struct Area {
    const char* what;
    Span columns;
    Span rows;
    Rgb colour;
};

// The assertion stops at the first wrong pixel but leaves only this helper, so a test that loops
// over areas still goes on to the next one and reports one pixel for each bad area.
void expectArea(const Raster& picture, const Area& area)
{
    for (int y = area.rows.first; y <= area.rows.last; ++y)
        for (int x = area.columns.first; x <= area.columns.last; ++x)
            ASSERT_EQ(picture.at(x, y), area.colour) << area.what << " at " << x << "," << y;
}

// The vertical black run through (x, y), which must be black.
Span blackRunThrough(const Raster& picture, int x, int y)
{
    // Starts as the single pixel at y and grows upwards, then downwards. The starting pixel is
    // taken on trust, which is why the caller must pick a black one.
    Span run{y, y};
    // The bound is tested before the pixel, so row -1 is never read; the loop below guards the
    // last row in the same way.
    while (run.first > 0 && picture.at(x, run.first - 1) == Black)
        --run.first;
    while (run.last < picture.height() - 1 && picture.at(x, run.last + 1) == Black)
        ++run.last;
    return run;
}

// The white area 4-connected to (x, y): its size and bounding box.
struct Region {
    int size = 0;
    Span columns;
    Span rows;
};

// A breadth-first flood fill. Comparing the returned box with the outline that should enclose it
// shows whether that outline has a gap, because the fill would run out through it.
Region whiteRegionFrom(const Raster& picture, int x0, int y0)
{
    // One flag per pixel, row by row. The cast makes the product a std::size_t instead of an int.
    std::vector<bool> seen(std::size_t(picture.width()) * picture.height());
    // Claims a pixel for the region and returns true just once for it. Pixels are marked before
    // they enter the queue, so none is queued or counted twice even when several neighbours reach
    // it.
    const auto mark = [&](int x, int y) {
        if (!picture.contains(x, y) || picture.at(x, y) != White)
            return false;
        const std::size_t i = std::size_t(y) * picture.width() + x;
        if (seen[i])
            return false;
        seen[i] = true;
        return true;
    };
    // The box starts as the seed pixel alone. If the seed is not white, nothing is queued and the
    // result has size 0 with that one-pixel box, so callers must check the size before they rely
    // on the box.
    Region region{0, {x0, x0}, {y0, y0}};
    std::queue<std::pair<int, int>> queue;
    if (mark(x0, y0))
        queue.emplace(x0, y0);
    while (!queue.empty()) {
        const auto [x, y] = queue.front();
        queue.pop();
        ++region.size;
        region.columns = {std::min(region.columns.first, x), std::max(region.columns.last, x)};
        region.rows = {std::min(region.rows.first, y), std::max(region.rows.last, y)};
        // Diagonal steps are left out on purpose: a slanting black line whose pixels touch only at
        // their corners still holds the fill back.
        for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
            if (mark(x + dx, y + dy))
                queue.emplace(x + dx, y + dy);
    }
    return region;
}

// The scene under the two opaque frames, the overlay shown or not.
Rgb sceneAt(const Raster& circuit, const Raster* overlay, int x, int y)
{
    // Half-open ranges: the overlay's frame covers scene columns 312 to 344. Inside it the
    // overlay's white hides the circuit's black too. A null overlay leaves the circuit visible
    // everywhere.
    if (overlay && x >= OverlayLeft && x < OverlayLeft + OverlayShownWidth && y >= OverlayTop
        && y < OverlayTop + overlay->height())
        return overlay->at(x - OverlayLeft, y - OverlayTop);
    // The point must lie on the circuit picture, scene columns 232 to 421 and rows 312 to 487,
    // since nothing here checks it.
    return circuit.at(x - CircuitLeft, y - CircuitTop);
}

} // namespace

// The two counts add up to 190 × 176 = 33440 pixels, so together they also rule out any third
// colour, such as a smoothing grey.
TEST(CircuitPicture, IsABlackLineDrawingOnWhite)
{
    const Raster circuit = CircuitPicture();
    ASSERT_EQ(circuit.width(), 190);
    ASSERT_EQ(circuit.height(), 176);
    EXPECT_EQ(circuit.count(Black), 1634u);
    EXPECT_EQ(circuit.count(White), 190u * 176u - 1634u);
}

// Each wire is checked black and the lines beside it white, which pins the thickness at exactly
// two pixels. The bottom wire's pieces end at columns 93 and 98, the inner edges of the two
// plates, so the gap is columns 94 to 97.
TEST(CircuitPicture, WireLoopIsClosedTwoPixelsThickAndBrokenOnlyByTheBattery)
{
    // The one-pixel lines just outside and just inside the loop are white but
    // where the diode (columns 83–105) or the battery (columns 83–101) cross them.
    const Area areas[] = {
        {"top wire", {12, 178}, {27, 28}, Black},
        {"left wire", {12, 13}, {27, 151}, Black},
        {"right wire", {177, 178}, {27, 151}, Black},
        {"bottom wire, left piece", {12, 93}, {150, 151}, Black},
        {"bottom wire, right piece", {98, 178}, {150, 151}, Black},
        {"gap between the plates", {94, 97}, {150, 151}, White},
        {"above the loop, left of the diode", {11, 82}, {26, 26}, White},
        {"above the loop, right of the diode", {106, 179}, {26, 26}, White},
        {"below the loop, left of the battery", {11, 90}, {152, 152}, White},
        {"below the loop, right of the battery", {102, 179}, {152, 152}, White},
        {"left of the loop", {11, 11}, {26, 152}, White},
        {"right of the loop", {179, 179}, {26, 152}, White},
        {"inside, under the top wire, left of the diode", {14, 82}, {29, 29}, White},
        {"inside, under the top wire, right of the diode", {106, 176}, {29, 29}, White},
        {"inside, above the bottom wire, left of the battery", {14, 82}, {149, 149}, White},
        {"inside, above the bottom wire, right of the battery", {102, 176}, {149, 149}, White},
        {"inside, along the left wire", {14, 14}, {29, 149}, White},
        {"inside, along the right wire", {176, 176}, {29, 149}, White},
    };
    const Raster circuit = CircuitPicture();
    // The areas overlap at the corners, which does no harm because overlapping areas expect the
    // same colour.
    for (const Area& area : areas)
        expectArea(circuit, area);
}

// The wire fills rows 27 and 28, so the mirror line runs between them and row r pairs with row 55
// - r: 14 with 41, 26 with 29. Columns 14 to 176 are the space between the loop's side wires.
TEST(CircuitPicture, DiodeMirrorsAboutTheTopWireWithinItsBox)
{
    const Raster circuit = CircuitPicture();
    for (int r = 14; r <= 26; ++r)
        for (int x = 14; x <= 176; ++x)
            ASSERT_EQ(circuit.at(x, r), circuit.at(x, 55 - r)) << "column " << x << ", row " << r;

    // The mirror check alone would also pass for an empty picture, so these areas pin real parts
    // of the shape. The white lines at rows 13 and 42 and columns 82 and 106 form the box around
    // it, interrupted where the wire passes.
    const Area areas[] = {
        {"top wire through the diode", {83, 105}, {27, 28}, Black},
        {"triangle's left side", {83, 85}, {16, 39}, Black},
        {"cathode bar", {103, 105}, {14, 41}, Black},
        {"bar's upper bent end", {98, 105}, {14, 16}, Black},
        {"bar's lower bent end", {98, 105}, {39, 41}, Black},
        {"above the diode", {14, 176}, {13, 13}, White},
        {"below the diode", {14, 176}, {42, 42}, White},
        {"left of the diode, above the wire", {82, 82}, {13, 26}, White},
        {"left of the diode, below the wire", {82, 82}, {29, 42}, White},
        {"right of the diode, above the wire", {106, 106}, {13, 26}, White},
        {"right of the diode, below the wire", {106, 106}, {29, 42}, White},
    };
    for (const Area& area : areas)
        expectArea(circuit, area);
}

// The wire splits the triangle's inside into two halves, so each needs its own fill. A gap in the
// outline would let a fill escape past columns 86 to 102 or rows 17 to 38.
TEST(CircuitPicture, DiodeTriangleIsHollowAndClosed)
{
    const Raster circuit = CircuitPicture();
    // Just right of the left side, above and below the wire that crosses it.
    const Region upper = whiteRegionFrom(circuit, 86, 26);
    const Region lower = whiteRegionFrom(circuit, 86, 29);
    for (const Region& half : {upper, lower}) {
        // Needed because a black seed gives a one-pixel box at the seed, which would pass the
        // limits below.
        EXPECT_GT(half.size, 0);
        EXPECT_GE(half.columns.first, 86);
        EXPECT_LE(half.columns.last, 102);
        EXPECT_GE(half.rows.first, 17);
        EXPECT_LE(half.rows.last, 38);
    }
    // Equal sizes follow from the mirror symmetry. The two row checks after it show that each half
    // reaches the wire and does not leak across it.
    EXPECT_EQ(upper.size, lower.size);
    EXPECT_EQ(upper.rows.last, 26);
    EXPECT_EQ(lower.rows.first, 29);
}

TEST(CircuitPicture, BatteryPlatesAreCentredOnTheBottomWire)
{
    struct PlateColumn {
        const char* what;
        int column;
        Span rows;
    };
    // The outer columns stop one row short of the middle ones at both ends, 131 to 170 against 130
    // to 171, which gives the plates blunted corners.
    const PlateColumn columns[] = {
        {"long plate, middle", 92, {130, 171}},
        {"long plate, left", 91, {131, 170}},
        {"long plate, right", 93, {131, 170}},
        {"short plate, left", 98, {142, 159}},
        {"short plate, middle", 99, {141, 160}},
        {"short plate, middle", 100, {141, 160}},
        {"short plate, right", 101, {142, 159}},
    };
    const Raster circuit = CircuitPicture();
    for (const PlateColumn& c : columns) {
        SCOPED_TRACE(c.what);
        // Row 150 belongs to the wire and is black in each listed column, as the helper requires.
        const Span run = blackRunThrough(circuit, c.column, 150);
        EXPECT_EQ(run.first, c.rows.first);
        EXPECT_EQ(run.last, c.rows.last);
        // The wire is rows 150 and 151, so centred means equal reach above the first and below the
        // second: 150 - 130 = 20 and 171 - 151 = 20 for the long plate's middle, 9 and 9 for the
        // short one's.
        EXPECT_EQ(150 - run.first, run.last - 151);
    }
}

// The arms are six pixels long and two thick, crossing at columns 85 and 86, rows 130 and 131. The
// white areas stop at column 90 because the long plate begins at column 91.
TEST(CircuitPicture, PlusMarkStandsTwoPixelsLeftOfTheLongPlatesTop)
{
    const Area areas[] = {
        {"vertical arm", {85, 86}, {128, 133}, Black},
        {"horizontal arm", {83, 88}, {130, 131}, Black},
        {"top-left corner", {83, 84}, {128, 129}, White},
        {"top-right corner", {87, 88}, {128, 129}, White},
        {"bottom-left corner", {83, 84}, {132, 133}, White},
        {"bottom-right corner", {87, 88}, {132, 133}, White},
        {"around the mark", {82, 90}, {127, 127}, White},
        {"left of the mark", {82, 82}, {127, 134}, White},
        {"between the mark and the plate", {89, 90}, {127, 134}, White},
        {"below the mark", {82, 90}, {134, 134}, White},
    };
    const Raster circuit = CircuitPicture();
    for (const Area& area : areas)
        expectArea(circuit, area);
}

// As with the circuit, the counts add up to the whole picture, 47 × 52 = 2444 pixels, so black and
// white are the only colours.
TEST(BatteryOverlay, IsABlackLineDrawingOnWhite)
{
    const Raster overlay = ReversedBattery();
    ASSERT_EQ(overlay.width(), 47);
    ASSERT_EQ(overlay.height(), 52);
    EXPECT_EQ(overlay.count(Black), 290u);
    EXPECT_EQ(overlay.count(White), 47u * 52u - 290u);
}

TEST(BatteryOverlay, IsTheCircuitsBatteryMirroredLeftToRight)
{
    // Overlay (x, y) lies on circuit (80 + x, 121 + y); the mirror axis is the
    // middle of the overlay frame's 33 shown columns, circuit column 96.
    const Raster circuit = CircuitPicture();
    const Raster overlay = ReversedBattery();
    // Circuit column 80 + x reflected about 96 is 192 - (80 + x) = 112 - x. The long plate's
    // columns 91 to 93 thus land on overlay columns 19 to 21. The loop takes in the columns beyond
    // the frame as well, down to circuit column 112 - 46 = 66.
    for (int y = 0; y < overlay.height(); ++y)
        for (int x = 0; x < overlay.width(); ++x)
            ASSERT_EQ(overlay.at(x, y), circuit.at(112 - x, 121 + y)) << x << "," << y;
}

TEST(BatteryOverlay, WireMeetsTheCircuitsWireAtTheFrameEdges)
{
    const Raster circuit = CircuitPicture();
    const Raster overlay = ReversedBattery();
    // These are the edges of the frame, not of the picture: columns 0 and 32, which lie on circuit
    // columns 80 and 112. Both pictures must show just the wire there, or a step would appear at
    // the border when the overlay is shown.
    const int overlayEdges[] = {0, OverlayShownWidth - 1};
    for (const int x : overlayEdges) {
        SCOPED_TRACE(testing::Message() << "overlay column " << x);
        const int sceneX = OverlayLeft + x;
        for (int sceneY = OverlayTop; sceneY < OverlayTop + overlay.height(); ++sceneY) {
            // Scene rows 462 and 463 are the circuit's wire rows, 312 + 150 and 312 + 151, and the
            // overlay's rows 29 and 30.
            const bool wire = sceneY == 462 || sceneY == 463;
            const Rgb expected = wire ? Black : White;
            EXPECT_EQ(overlay.at(x, sceneY - OverlayTop), expected) << "scene row " << sceneY;
            EXPECT_EQ(circuit.at(sceneX - CircuitLeft, sceneY - CircuitTop), expected)
                << "scene row " << sceneY;
        }
    }
}

TEST(BatteryOverlay, SwapsThePlatesAndMovesThePlusMarkOnTheScene)
{
    // The boxes are in scene coordinates so that both states can be compared directly, whichever
    // picture a pixel comes from.
    struct Placement {
        const char* what;
        bool overlayShown;
        Span columns;  // scene
        Span rows;
    };
    const Placement placements[] = {
        {"forward long plate", false, {323, 325}, {442, 483}},
        {"forward short plate", false, {330, 333}, {453, 472}},
        {"forward plus mark", false, {315, 320}, {440, 445}},
        {"reversed long plate", true, {331, 333}, {442, 483}},
        {"reversed short plate", true, {323, 326}, {453, 472}},
        {"reversed plus mark", true, {336, 341}, {440, 445}},
    };
    const Raster circuit = CircuitPicture();
    const Raster overlay = ReversedBattery();
    for (const Placement& p : placements) {
        SCOPED_TRACE(p.what);
        const Raster* shown = p.overlayShown ? &overlay : nullptr;
        // Where a box has an even width or height, the halving rounds down to the first of the two
        // middle lines. For the forward plus mark that is column 317 and row 442, which still run
        // along the two-pixel arms.
        const int midX = (p.columns.first + p.columns.last) / 2;
        const int midY = (p.rows.first + p.rows.last) / 2;
        // Black through the middle both ways; white all round the box but where
        // the bottom wire (scene rows 462–463) passes.
        for (int y = p.rows.first; y <= p.rows.last; ++y)
            EXPECT_EQ(sceneAt(circuit, shown, midX, y), Black) << midX << "," << y;
        for (int x = p.columns.first; x <= p.columns.last; ++x)
            EXPECT_EQ(sceneAt(circuit, shown, x, midY), Black) << x << "," << midY;
        // The range is one pixel wider than the box on each side, and the ring test below picks
        // out just that border, corners included.
        for (int y = p.rows.first - 1; y <= p.rows.last + 1; ++y)
            for (int x = p.columns.first - 1; x <= p.columns.last + 1; ++x) {
                const bool ring = y < p.rows.first || y > p.rows.last || x < p.columns.first
                    || x > p.columns.last;
                if (ring && y != 462 && y != 463) {
                    EXPECT_EQ(sceneAt(circuit, shown, x, y), White) << x << "," << y;
                }
            }
    }

    // Shown, the overlay covers its whole area with the mirror image of the
    // forward battery (about scene column 328) and nothing shows below row 483.
    for (int y = OverlayTop; y < CircuitTop + circuit.height(); ++y)
        for (int x = OverlayLeft; x < OverlayLeft + OverlayShownWidth; ++x) {
            // Row 484 is still the overlay's last row, while rows 485 to 487 come from the
            // circuit. Both must be white, so the overlay's lower edge cannot be seen.
            if (y > 483) {
                EXPECT_EQ(sceneAt(circuit, nullptr, x, y), White) << x << "," << y;
                EXPECT_EQ(sceneAt(circuit, &overlay, x, y), White) << x << "," << y;
            } else {
                // Reflection about column 328 gives 2 × 328 - x = 656 - x, which maps columns 312
                // to 344 onto themselves, so both sides of the comparison stay within the
                // overlay's frame.
                EXPECT_EQ(sceneAt(circuit, &overlay, x, y), sceneAt(circuit, nullptr, 656 - x, y))
                    << x << "," << y;
            }
        }
}
