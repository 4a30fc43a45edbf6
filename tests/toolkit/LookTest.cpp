// The fixed look of the control panel and the selector, pixel by pixel on
// their real sizes: the bevel, the raised and sunk buttons, the arrows, the
// checkered track and the thumb at each position.
#include "Look.h"
#include "Panel.h"
#include "ScrollBar.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <set>

namespace {

using Colours = std::set<int>;

// One number per colour, so that a std::set can order them: {128, 128, 128} becomes 0x808080.
// Channels must lie within 0-255, or they would run into each other.
int packed(Rgb c) { return c.r << 16 | c.g << 8 | c.b; }

Colours colours(std::initializer_list<Rgb> list)
{
    Colours out;
    for (Rgb c : list)
        out.insert(packed(c));
    return out;
}

// The area's right and bottom are exclusive: {1, 1, 183, 119} reads columns 1-183 and rows 1-119.
// Comparing the result with a set shows that each listed colour occurs and no other does, but not
// where.
Colours coloursIn(const Raster& r, const Rect& area)
{
    Colours seen;
    for (int y = area.top; y < area.bottom(); ++y)
        for (int x = area.left; x < area.right(); ++x)
            seen.insert(packed(r.at(x, y)));
    return seen;
}

} // namespace

TEST(PanelLook, RaisedBevelIsHighlightedTopLeftAndShadowedBottomRight)
{
    // The picture has its own origin: the panel's top of 368 does not shift it, and its last pixel
    // is (184, 120).
    const Panel panel(nullptr, {0, 368, 185, 121}, SkyBlue, Bevel::Raised);
    const Raster r = panel.render();
    ASSERT_EQ(r.width(), 185);
    ASSERT_EQ(r.height(), 121);
    EXPECT_EQ(r.at(0, 0), ButtonHighlight);
    EXPECT_EQ(r.at(183, 0), ButtonHighlight);
    EXPECT_EQ(r.at(0, 119), ButtonHighlight);
    EXPECT_EQ(r.at(184, 0), ButtonShadow);    // the shadow takes the top-right corner
    EXPECT_EQ(r.at(0, 120), ButtonShadow);    // and the bottom-left one
    EXPECT_EQ(r.at(184, 120), ButtonShadow);
    EXPECT_EQ(coloursIn(r, {1, 1, 183, 119}), colours({SkyBlue}));

    const Panel flat(nullptr, {0, 0, 4, 3}, White, Bevel::None);
    EXPECT_EQ(flat.render(), Raster(4, 3, White));
}

TEST(ScrollBarLook, ArrowsButtonsAndTrackAtRest)
{
    // The 121 columns are two arrow buttons of 17 and a track of 87, columns 17-103. A thumb of 17
    // leaves 70 columns for the four steps from -1 to 3, so one step is 17.5 and the thumb at 0 is
    // expected at 17 + 18 = 35.
    ScrollBar bar(nullptr, {32, 72, 121, 17}, -1, 3, 0);
    const Raster r = bar.render();
    ASSERT_EQ(r.width(), 121);
    ASSERT_EQ(r.height(), 17);

    // Raised left arrow button, columns 0-16: outer and inner edges.
    EXPECT_EQ(r.at(0, 0), ButtonFace);
    EXPECT_EQ(r.at(1, 1), ButtonHighlight);
    EXPECT_EQ(r.at(16, 16), ButtonDarkShadow);
    EXPECT_EQ(r.at(15, 15), ButtonShadow);
    EXPECT_EQ(r.at(0, 16), ButtonDarkShadow);
    // Its arrow: columns 6-9, 1, 3, 5 and 7 px tall around row 8.
    for (int i = 0; i < 4; ++i) {
        // Column 6 + i is black from row 8 - i to 8 + i: for i = 3, column 9 from row 5 to 11. The
        // pixel just above must be the button's face again.
        EXPECT_EQ(r.at(6 + i, 8 - i), Black) << i;
        EXPECT_EQ(r.at(6 + i, 8 + i), Black) << i;
        EXPECT_EQ(r.at(6 + i, 8 - i - 1), ButtonFace) << i;
    }
    EXPECT_EQ(r.at(5, 8), ButtonFace);
    EXPECT_EQ(r.at(10, 8), ButtonFace);
    // The right arrow is its mirror image.
    for (int y = 0; y < 17; ++y) {
        for (int x = 0; x < 17; ++x) {
            if (r.at(x, y) == Black) {
                // Column x maps to 120 - x, so 6-9 land on 114-111. Only black is compared,
                // because a raised button's edges are not symmetric.
                EXPECT_EQ(r.at(104 + 16 - x, y), Black) << x << "," << y;
            }
        }
    }
    EXPECT_EQ(coloursIn(r, {104, 0, 17, 17}).count(packed(Black)), 1u);

    // The track is a checker of highlight and face; the thumb at 0 spans 35-51.
    EXPECT_EQ(r.at(17, 0), ButtonFace);
    // In the track an even x + y is highlight and an odd one is face.
    EXPECT_EQ(r.at(18, 0), ButtonHighlight);
    EXPECT_EQ(r.at(17, 1), ButtonHighlight);
    EXPECT_EQ(r.at(34, 0), ButtonHighlight);
    EXPECT_EQ(r.at(35, 0), ButtonFace);
    // Here the track would show face, since 36 + 1 is odd, so the highlight proves that the thumb
    // is drawn; at (35, 0) both would be face.
    EXPECT_EQ(r.at(36, 1), ButtonHighlight);
    EXPECT_EQ(r.at(51, 16), ButtonDarkShadow);
    EXPECT_EQ(coloursIn(r, {37, 2, 13, 13}), colours({ButtonFace}));
    EXPECT_EQ(coloursIn(r, {52, 0, 52, 17}), (colours({ButtonFace, ButtonHighlight})));
}

TEST(ScrollBarLook, OnlyTheTrackChangesWithThePosition)
{
    ScrollBar bar(nullptr, {0, 0, 121, 17}, -1, 3, -1);
    const Raster first = bar.render();
    for (int position = 0; position <= 3; ++position) {
        bar.Position = position;
        const Raster r = bar.render();
        for (int y = 0; y < 17; ++y) {
            for (int x : {0, 16, 104, 120})
                EXPECT_EQ(r.at(x, y), first.at(x, y));
        }
        // Asked for anew at each position, since the thumb moves; its right() is one past its last
        // column.
        const Rect thumb = bar.partRect(ScrollBar::Part::Thumb);
        EXPECT_EQ(r.at(thumb.left + 1, 1), ButtonHighlight);
        EXPECT_EQ(r.at(thumb.right() - 1, 8), ButtonDarkShadow);
    }
}

TEST(ScrollBarLook, HeldArrowSinksAndItsArrowMovesDownRight)
{
    ScrollBar bar(nullptr, {0, 0, 121, 17}, -1, 3, 0);
    const Raster atRest = bar.render();
    bar.mousePress(8, 8);
    const Raster held = bar.render();
    EXPECT_EQ(held.at(0, 0), ButtonShadow);
    EXPECT_EQ(held.at(16, 16), ButtonShadow);
    EXPECT_EQ(held.at(1, 1), ButtonFace);
    // Stopping at 15 keeps the shifted pixel inside the 17 by 17 button. The arrow at columns 6-9,
    // rows 5-11 moves to columns 7-10, rows 6-12.
    for (int y = 1; y < 16; ++y) {
        for (int x = 1; x < 16; ++x) {
            if (atRest.at(x, y) == Black) {
                EXPECT_EQ(held.at(x + 1, y + 1), Black);
            }
        }
    }
    bar.mouseRelease();
    // The picture depends on the position too, so it is set back to 0 before the comparison,
    // whatever the press did to it.
    bar.Position = 0;
    EXPECT_EQ(bar.render(), atRest);
}

TEST(ScrollBarLook, HeldTrackDarkensOnlyThePartHeld)
{
    ScrollBar bar(nullptr, {0, 0, 121, 17}, -1, 3, -1);
    bar.OnChange = [&](Component*) {};
    // Column 93 is right of the thumb both before the step, at 17-33, and after it, at 35-51, so
    // the same part stays under the mouse.
    bar.mousePress(110 - 17, 8);  // right of the thumb: it steps to 0
    const Raster r = bar.render();
    // The parts are asked for after the press, because the step has moved the thumb and with it
    // the borders of both.
    const Rect right = bar.partRect(ScrollBar::Part::PageRight);
    EXPECT_EQ(coloursIn(r, right), (colours({Black, ButtonDarkShadow})));
    EXPECT_EQ(coloursIn(r, bar.partRect(ScrollBar::Part::PageLeft)),
              (colours({ButtonFace, ButtonHighlight})));
}
