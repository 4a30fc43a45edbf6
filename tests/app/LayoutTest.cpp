// The main window as built: its components and settings, the 44 frames in
// stacking order, and the opening scene, which is the 0 V state.
#include "FormFixture.h"

#include "PictureSet.h"

#include <algorithm>
#include <string>
#include <vector>

using LayoutTest = FormFixture;

// Reads the form just after its create event, before the selector has moved, so these are starting
// values. Rectangles are left, top, width and height.
TEST_F(LayoutTest, ComponentsHaveTheirDesignedSettings)
{
    TForm1& f = form();
    EXPECT_EQ(f.Caption, "Skrzevid");
    EXPECT_EQ(f.ScreenBounds, (Rect{52, 31, 887, 523}));
    EXPECT_EQ(f.Color, White);
    // The same rectangle as Panel2's: Panel1 ends at 185 across and 368 + 121 = 489 down, so it
    // stays inside, and the caption label adds no height while it is hidden.
    EXPECT_EQ(f.contentBounds(), (Rect{0, 0, 873, 489}));

    EXPECT_EQ(f.Panel2->bounds(), (Rect{0, 0, 873, 489}));
    EXPECT_EQ(f.Panel2->Color, White);
    EXPECT_EQ(f.Panel2->BevelOuter, Bevel::None);
    EXPECT_EQ(f.Panel1->bounds(), (Rect{0, 368, 185, 121}));
    EXPECT_EQ(f.Panel1->Color, SkyBlue);
    EXPECT_EQ(f.Panel1->BevelOuter, Bevel::Raised);

    EXPECT_EQ(f.Label1->Parent, f.Panel1);
    EXPECT_EQ(f.Label1->bounds(), (Rect{55, 45, 77, 19}));
    EXPECT_EQ(f.Label1->Font.pixelSize, 16);
    EXPECT_TRUE(f.Label1->Font.bold);
    EXPECT_EQ(f.Label1->Font.families.front(), "Times New Roman");
    EXPECT_EQ(f.Label1->Color, SkyBlue);

    EXPECT_EQ(f.ScrollBar1->Parent, f.Panel1);
    EXPECT_EQ(f.ScrollBar1->bounds(), (Rect{32, 72, 121, 17}));
    // The range gives five positions, -1 to 3. Position + 1 is the index into each language's five
    // texts, so position 0 reads entry 1; a wider range would need more entries.
    EXPECT_EQ(f.ScrollBar1->Min, -1);
    EXPECT_EQ(f.ScrollBar1->Max, 3);
    EXPECT_EQ(f.ScrollBar1->Position, 0);
    EXPECT_EQ(f.ActiveControl, f.ScrollBar1);

    EXPECT_EQ(f.Timer1->Interval, 100);
    EXPECT_EQ(f.Timer2->Interval, 150);
    EXPECT_EQ(f.Timer3->Interval, 150);
}

TEST_F(LayoutTest, ControlPanelLiesOverTheScenePanel)
{
    // The order of this list stands for the stacking of the panels: a later component lies over an
    // earlier one. Panel2 covers the whole content area, so Panel1 has to come after it to be
    // seen.
    const auto& all = form().components();
    const auto at = [&](const Component* c) {
        return std::find_if(all.begin(), all.end(), [&](const auto& p) { return p.get() == c; });
    };
    EXPECT_LT(at(form().Panel2), at(form().Panel1));
}

TEST_F(LayoutTest, FramesStackInTheirDesignedOrder)
{
    TForm1& f = form();
    // Bottom frame first. The vectors are compared whole, so a missing, extra or swapped frame
    // fails. Order decides what covers what: Image38, the reversed battery, comes after Image37,
    // the circuit, and is drawn over it where they overlap.
    const std::vector<PictureFrame*> expected{
        f.Image4, f.Image1, f.Image2, f.Image29, f.Image3, f.Image30, f.Image31, f.Image32,
        f.Image33, f.Image34, f.Image35, f.Image36, f.Image5, f.Image6, f.Image9, f.Image7,
        f.Image8, f.Image28, f.Image27, f.Image26, f.Image24, f.Image22, f.Image21, f.Image20,
        f.Image25, f.Image23, f.Image19, f.Image18, f.Image17, f.Image16, f.Image15, f.Image14,
        f.Image13, f.Image12, f.Image11, f.Image10, f.Image37, f.Image38, f.Image41, f.Image39,
        f.Image43, f.Image44, f.Image40, f.Image42};
    std::vector<PictureFrame*> actual;
    for (const auto& frame : f.Panel2->scene()->frames())
        actual.push_back(frame.get());
    EXPECT_EQ(actual, expected);
}

TEST_F(LayoutTest, FramesOfOneKindShareTheirSizePictureAndTransparency)
{
    TForm1& f = form();
    const PictureSet& p = pictures();
    struct Kind {
        std::vector<PictureFrame*> frames;
        int width, height;
        bool transparent;
    };
    // These rows name 22 frames, and the loop over Particles below takes the other 22 of the 44. A
    // new frame needs a place in one of the two.
    const std::vector<Kind> kinds{
        {{f.Image1, f.Image4, f.Image31}, 857, 353, false},
        {{f.Image2}, 846, 353, false},
        {{f.Image3}, 856, 353, false},
        {{f.Image29, f.Image30, f.Image32, f.Image35, f.Image36}, 257, 169, false},
        {{f.Image5, f.Image6, f.Image33, f.Image34}, 49, 49, false},
        {{f.Image37}, 193, 177, false},
        {{f.Image38}, 33, 57, false},
        {{f.Image39, f.Image40}, 3, 105, true},
        {{f.Image41, f.Image42, f.Image43, f.Image44}, 57, 3, true},
    };
    for (const Kind& kind : kinds)
        for (PictureFrame* frame : kind.frames) {
            EXPECT_EQ(frame->Width, kind.width);
            EXPECT_EQ(frame->Height, kind.height);
            EXPECT_EQ(frame->Transparent, kind.transparent);
        }
    // The table holds electrons first, then holes, with LastElectron as the border, so one
    // comparison of the index picks the expected sprite.
    for (int i = FirstElectron; i <= LastHole; ++i) {
        const PictureFrame* particle = f.Particles[i];
        EXPECT_EQ(particle->Width, 17);
        EXPECT_TRUE(particle->Transparent);
        EXPECT_EQ(&particle->picture(), i <= LastElectron ? p.ElectronSprite.get() : p.HoleSprite.get());
    }
    // Addresses are compared, not pixels: a frame must refer to the very object in the shared
    // picture set, and an equal copy would fail.
    const std::vector<std::pair<PictureFrame*, const Picture*>> pictureOf{
        {f.Image1, p.BandsM01.get()}, {f.Image2, p.Bands00.get()}, {f.Image3, p.Bands02.get()},
        {f.Image4, p.Bands04.get()}, {f.Image31, p.Bands06.get()}, {f.Image36, p.CurveM01.get()},
        {f.Image29, p.Curve00.get()}, {f.Image30, p.Curve02.get()}, {f.Image32, p.Curve04.get()},
        {f.Image35, p.Curve06.get()}, {f.Image33, p.PlusSign.get()}, {f.Image5, p.PlusSign.get()},
        {f.Image34, p.MinusSign.get()}, {f.Image6, p.MinusSign.get()},
        {f.Image37, p.CircuitPicture.get()}, {f.Image38, p.ReversedBattery.get()},
        {f.Image39, p.DashStripV.get()}, {f.Image41, p.DashStripH.get()}};
    for (const auto& [frame, picture] : pictureOf)
        EXPECT_EQ(&frame->picture(), picture);
}

TEST_F(LayoutTest, NoFrameEverReachesUnderTheControlPanel)
{
    // Panel1's bounds are measured in the form and the frames' in Panel2. They can be compared
    // directly because Panel2 sits at 0, 0. Hidden frames are checked too, since a change of state
    // may show them.
    const Rect controls = form().Panel1->bounds();
    for (const auto& frame : form().Panel2->scene()->frames())
        EXPECT_FALSE(frame->bounds().intersects(controls))
            << frame->Left << "," << frame->Top;
}

TEST_F(LayoutTest, OpeningSceneIsTheZeroVoltState)
{
    TForm1& f = form();
    EXPECT_EQ(f.Label1->Caption.get(), "Napětí:  0V");
    EXPECT_FALSE(f.Timer1->Enabled);
    EXPECT_FALSE(f.Timer2->Enabled);
    EXPECT_FALSE(f.Timer3->Enabled);

    // The 0 V bands, the 0 V curve and the circuit, with the 22 particles added below: 25 frames
    // shown and 19 hidden.
    std::vector<const PictureFrame*> shown{f.Image2, f.Image29, f.Image37};
    for (int i = FirstElectron; i <= LastHole; ++i)
        shown.push_back(f.Particles[i]);
    // Goes through the whole scene and not just the list, so a frame that is visible but should be
    // hidden fails as surely as one that is missing from view.
    for (const auto& frame : f.Panel2->scene()->frames()) {
        const bool expected = std::find(shown.begin(), shown.end(), frame.get()) != shown.end();
        EXPECT_EQ(frame->Visible.get(), expected) << "frame at " << frame->Left << "," << frame->Top;
    }
}
