// The compositor's drawing rules on tiny scenes: stacking, opaque and
// transparent frames, frames larger or smaller than their pictures, clipping
// at the panel's edge, and the dirty areas that changes leave.
#include "Scene.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr Rgb Green{0, 200, 0};
constexpr Rgb Blue{0, 0, 255};

// A picture from rows of letters: W white, K black, R red, G green, B blue.
std::shared_ptr<const Picture> picture(const std::vector<std::string>& rows)
{
    Raster raster(static_cast<int>(rows.front().size()), static_cast<int>(rows.size()));
    for (int y = 0; y < raster.height(); ++y)
        for (int x = 0; x < raster.width(); ++x) {
            switch (rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)]) {
            case 'K': raster.set(x, y, Black); break;
            case 'R': raster.set(x, y, Red); break;
            case 'G': raster.set(x, y, Green); break;
            case 'B': raster.set(x, y, Blue); break;
            default: break;
            }
        }
    return std::make_shared<const Picture>(Picture::encode(raster));
}

// The scene as rows of the same letters ('?' for any other colour).
std::vector<std::string> letters(const Raster& r)
{
    std::vector<std::string> rows;
    for (int y = 0; y < r.height(); ++y) {
        std::string row;
        for (int x = 0; x < r.width(); ++x) {
            const Rgb c = r.at(x, y);
            row += c == White ? 'W' : c == Black ? 'K' : c == Red ? 'R' : c == Green ? 'G'
                : c == Blue ? 'B' : '?';
        }
        rows.push_back(row);
    }
    return rows;
}

using Rows = std::vector<std::string>;

// What a screen that keeps its pixels does: draws the changed areas again.
void redrawDirty(Scene& scene, FrameBuffer& screen)
{
    for (const Rect& area : scene.takeDirtyAreas())
        scene.compose(area, screen);
}

} // namespace

TEST(Scene, EmptySceneIsItsBackground)
{
    Scene scene(3, 2);
    EXPECT_EQ(letters(scene.render()), (Rows{"WWW", "WWW"}));
}

TEST(Scene, OpaqueFrameHidesWhatLiesBelowWhiteIncluded)
{
    Scene scene(5, 3);
    scene.addFrame({0, 0, 5, 3, true, false}, picture({"GGGGG", "GGGGG", "GGGGG"}));
    scene.addFrame({1, 0, 3, 3, true, false}, picture({"WKW", "KWK", "WKW"}));
    EXPECT_EQ(letters(scene.render()), (Rows{"GWKWG", "GKWKG", "GWKWG"}));
}

TEST(Scene, TransparentFrameSkipsItsKeyColourWhichIsTheBottomLeftPixel)
{
    Scene scene(4, 3);
    scene.addFrame({0, 0, 4, 3, true, false}, picture({"GGGG", "GGGG", "GGGG"}));
    // Red is the key here: white is drawn like any other colour.
    scene.addFrame({0, 0, 4, 3, true, true}, picture({"RWKR", "RRRB", "RRWR"}));
    EXPECT_EQ(letters(scene.render()), (Rows{"GWKG", "GGGB", "GGWG"}));
}

TEST(Scene, LaterFramesLieOnTopAndHiddenFramesLeaveNoTrace)
{
    Scene scene(3, 1);
    auto* bottom = scene.addFrame({0, 0, 3, 1, true, false}, picture({"GGG"}));
    auto* middle = scene.addFrame({1, 0, 2, 1, true, true}, picture({"WB"}));
    scene.addFrame({2, 0, 1, 1, true, true}, picture({"W"}));  // all key: draws nothing
    EXPECT_EQ(letters(scene.render()), (Rows{"GGB"}));
    middle->Visible = false;
    EXPECT_EQ(letters(scene.render()), (Rows{"GGG"}));
    bottom->Visible = false;
    EXPECT_EQ(letters(scene.render()), (Rows{"WWW"}));
}

TEST(Scene, FrameLargerThanItsPictureLeavesTheRestUnpainted)
{
    Scene scene(4, 3);
    scene.addFrame({0, 0, 4, 3, true, false}, picture({"GGGG", "GGGG", "GGGG"}));
    scene.addFrame({0, 0, 4, 3, true, false}, picture({"KK", "KW"}));  // opaque, 2 × 2
    EXPECT_EQ(letters(scene.render()), (Rows{"KKGG", "KWGG", "GGGG"}));
    // Inside the frame but beyond its picture, what lies below still shows.
    EXPECT_EQ(letters(scene.render({1, 1, 3, 2})), (Rows{"WGG", "GGG"}));
}

TEST(Scene, FrameSmallerThanItsPictureShowsOnlyItsTopLeftCornerWhichMovesWithIt)
{
    Scene scene(5, 2);
    auto* frame = scene.addFrame({1, 0, 2, 1, true, false}, picture({"KRB", "GGG"}));
    EXPECT_EQ(letters(scene.render()), (Rows{"WKRWW", "WWWWW"}));
    frame->Left = 3;
    frame->Top = 1;
    EXPECT_EQ(letters(scene.render()), (Rows{"WWWWW", "WWWKR"}));
}

TEST(Scene, FramesAreClippedAtThePanelsEdges)
{
    Scene scene(3, 2);
    auto* frame = scene.addFrame({-1, -1, 3, 3, true, false}, picture({"KRB", "GKR", "BGK"}));
    EXPECT_EQ(letters(scene.render()), (Rows{"KRW", "GKW"}));
    frame->Left = 2;
    frame->Top = 1;
    EXPECT_EQ(letters(scene.render()), (Rows{"WWW", "WWK"}));
    frame->Left = 10;
    EXPECT_EQ(letters(scene.render()), (Rows{"WWW", "WWW"}));
}

TEST(Scene, AnyRectangleRendersAsThatPartOfTheWhole)
{
    Scene scene(6, 5);
    scene.addFrame({1, 1, 4, 3, true, false}, picture({"KRGB", "BGRK", "KKRR"}));
    scene.addFrame({0, 2, 3, 3, true, true}, picture({"BWB", "WRW", "WBW"}));
    const Raster whole = scene.render();
    for (const Rect area : {Rect{0, 0, 6, 5}, Rect{2, 1, 3, 2}, Rect{0, 3, 1, 1}, Rect{4, 0, 2, 5}}) {
        const Raster part = scene.render(area);
        for (int y = 0; y < area.height; ++y)
            for (int x = 0; x < area.width; ++x)
                ASSERT_EQ(part.at(x, y), whole.at(area.left + x, area.top + y))
                    << "area " << area.left << "," << area.top << " pixel " << x << "," << y;
    }
}

TEST(Scene, ChangesMarkTheAreasLeftAndEnteredAndNothingElse)
{
    Scene scene(100, 100);
    auto* sprite = scene.addFrame({10, 10, 17, 17, true, true}, picture({"KK", "KW"}));
    (void)scene.takeDirtyAreas();
    EXPECT_TRUE(scene.dirtyAreas().empty());

    sprite->Left = 11;  // a short move: one rectangle over both places
    EXPECT_EQ(scene.takeDirtyAreas(), (std::vector<Rect>{{10, 10, 3, 2}}));

    sprite->Left = 50;  // a long move: the two places apart
    EXPECT_EQ(scene.takeDirtyAreas(), (std::vector<Rect>{{11, 10, 2, 2}, {50, 10, 2, 2}}));

    sprite->Left = 50;  // no change, no repaint
    sprite->Visible = true;
    EXPECT_TRUE(scene.dirtyAreas().empty());

    sprite->Visible = false;
    EXPECT_EQ(scene.dirtyAreas(), (std::vector<Rect>{{50, 10, 2, 2}}));
    sprite->Left = 70;  // hidden: nothing on screen changes
    EXPECT_EQ(scene.dirtyAreas(), (std::vector<Rect>{{50, 10, 2, 2}}));
}

TEST(Scene, RepaintingOnlyDirtyAreasLeavesNoTraceOfAMovedSprite)
{
    Scene scene(20, 6);
    scene.addFrame({0, 0, 20, 6, true, false},
                   picture({"GGGGGGGGGGGGGGGGGGGG", "KKKKKKKKKKKKKKKKKKKK", "GGGGGGGGGGGGGGGGGGGG",
                            "GGGGGGGGGGGGGGGGGGGG", "GGGGGGGGGGGGGGGGGGGG", "GGGGGGGGGGGGGGGGGGGG"}));
    auto* sprite = scene.addFrame({2, 0, 5, 5, true, true}, picture({"WBBW", "BRRB", "BRRB", "WBBW"}));
    // In both layouts a screen may take.
    for (PixelFormat format : {PixelFormat::Xrgb32, PixelFormat::Rgba8}) {
        FrameBuffer screen(20, 6, format);
        scene.invalidate(scene.bounds());
        redrawDirty(scene, screen);
        for (int left : {6, 9, 16, 3, -2, 18}) {
            sprite->Left = left;
            sprite->Top = left % 3;
            redrawDirty(scene, screen);
            ASSERT_EQ(screen.toRaster(), scene.render()) << "after moving to " << left;
        }
    }
}

TEST(Scene, NearbyAreasJoinAndDistantOnesStayApart)
{
    Scene scene(400, 100);
    for (int left = 10; left < 330; left += 32)  // a row of sprites, each a sprite apart
        scene.invalidate({left, 20, 16, 12});
    scene.invalidate({10, 80, 16, 12});  // far below the row
    EXPECT_EQ(scene.dirtyAreas(), (std::vector<Rect>{{10, 20, 304, 12}, {10, 80, 16, 12}}));
}

TEST(Scene, InvalidationIsReportedAndContainedAreasAreMerged)
{
    Scene scene(50, 50);
    std::vector<Rect> told;
    scene.onInvalidate = [&](const Rect& r) { told.push_back(r); };
    scene.invalidate({5, 5, 10, 10});
    scene.invalidate({6, 6, 2, 2});      // inside a pending area
    scene.invalidate({40, 40, 30, 30});  // clipped to the scene
    scene.invalidate({0, 0, 20, 20});    // swallows the first
    EXPECT_EQ(told, (std::vector<Rect>{{5, 5, 10, 10}, {40, 40, 10, 10}, {0, 0, 20, 20}}));
    EXPECT_EQ(scene.dirtyAreas(), (std::vector<Rect>{{40, 40, 10, 10}, {0, 0, 20, 20}}));
}
