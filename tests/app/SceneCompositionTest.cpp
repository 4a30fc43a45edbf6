// How the pictures lie on one another in the scene: the opaque frames over
// the band diagrams hide only white, and the reversed-battery overlay joins
// the circuit's bottom wire seamlessly.
#include "CurrentIndicator.h"
#include "FormFixture.h"

#include <string>
#include <vector>

using SceneCompositionTest = FormFixture;

TEST_F(SceneCompositionTest, OpaqueFramesOverTheBandDiagramsHideOnlyWhite)
{
    TForm1& f = form();
    const std::vector<PictureFrame*> bands{f.Image1, f.Image2, f.Image3, f.Image4, f.Image31};
    const std::vector<PictureFrame*> covers{f.Image5,  f.Image6,  f.Image33, f.Image34, f.Image29,
                                            f.Image30, f.Image32, f.Image35, f.Image36, f.Image37,
                                            f.Image38};
    for (const PictureFrame* band : bands)
        for (const PictureFrame* cover : covers) {
            const Rect hidden = cover->paintedArea().intersected(band->paintedArea());
            int black = 0;
            for (int y = hidden.top; y < hidden.bottom(); ++y)
                for (int x = hidden.left; x < hidden.right(); ++x)
                    black += !(band->picture().at(x - band->Left, y - band->Top) == White);
            EXPECT_EQ(black, 0) << "cover at " << cover->Left << "," << cover->Top
                                << " over the band frame of width " << band->Width;
        }
}

TEST_F(SceneCompositionTest, ReversedBatteryContinuesTheBottomWire)
{
    TForm1& f = form();
    for (bool overlay : {false, true}) {
        f.Image38->Visible = overlay;
        const Raster scene = f.Panel2->scene()->render();
        // Either side of the overlay's edges at scene columns 312 and 344.
        for (int x : {308, 311, 312, 313, 343, 344, 345, 348}) {
            EXPECT_EQ(scene.at(x, 461), White) << "column " << x << ", overlay " << overlay;
            EXPECT_EQ(scene.at(x, 462), Black) << "column " << x << ", overlay " << overlay;
            EXPECT_EQ(scene.at(x, 463), Black) << "column " << x << ", overlay " << overlay;
            EXPECT_EQ(scene.at(x, 464), White) << "column " << x << ", overlay " << overlay;
        }
        // The long plate sits left of the gap normally, right of it reversed.
        EXPECT_EQ(scene.at(324, 442), overlay ? White : Black);
        EXPECT_EQ(scene.at(332, 442), overlay ? Black : White);
        // Nothing of either battery below scene row 483.
        for (int x = 312; x <= 344; ++x)
            for (int y = 484; y < 489; ++y)
                EXPECT_EQ(scene.at(x, y), White) << x << "," << y << ", overlay " << overlay;
    }
}

// The wires, in scene pixels, as the circuit picture draws them.
bool onWire(int x, int y)
{
    const bool top = (y == 339 || y == 340) && x >= 244 && x <= 410;
    const bool bottom = (y == 462 || y == 463) && x >= 244 && x <= 410;
    const bool sides = (x == 244 || x == 245 || x == 409 || x == 410) && y >= 339 && y <= 463;
    return top || bottom || sides;
}

TEST_F(SceneCompositionTest, DashesLineTheWiresWithoutEverTouchingThem)
{
    TForm1& f = form();
    const std::vector<PictureFrame*> dashes{f.Image39, f.Image40, f.Image41,
                                            f.Image42, f.Image43, f.Image44};
    for (PictureFrame* dash : dashes)
        dash->Visible = true;
    for (bool forward : {true, false})
        for (int phase = 0; phase < 8; ++phase) {
            Phase = phase;
            forward ? PlaceDashesForward() : PlaceDashesReverse();
            const Raster scene = f.Panel2->scene()->render();
            int red = 0;
            for (int y = 330; y < 489; ++y)
                for (int x = 232; x < 425; ++x) {
                    if (!(scene.at(x, y) == Red))
                        continue;
                    ++red;
                    EXPECT_FALSE(onWire(x, y)) << x << "," << y << " phase " << phase;
                    EXPECT_FALSE(x >= 318 && x <= 337 && y <= 343) << "by the diode at " << x;
                    EXPECT_FALSE(x >= 318 && x <= 335 && y >= 459) << "by the battery at " << x;
                }
            // Four dashes of 8 × 3 in each horizontal frame, seven of 3 × 8 in each
            // vertical one, less where they overlap at the corners.
            EXPECT_GT(red, 4 * 4 * 24 + 2 * 7 * 24 - 4 * 3 * 3) << "phase " << phase;
        }
}
