// The particle table after start: which frame is which particle, the home
// positions the create handler sets, and the rows the particles start on.
#include "FormFixture.h"

#include <vector>

using ParticleTableTest = FormFixture;

// Each frame is checked against its row for identity, home column, current position and
// visibility, so a swapped pair of frames fails even if both stand at valid homes.
TEST_F(ParticleTableTest, CreateHandlerPutsEveryParticleAtHome)
{
    TForm1& f = form();
    struct Row {
        PictureFrame* frame;
        int left, top;
    };
    // Index 1 first: electrons outwards from the junction, then holes.
    const std::vector<Row> rows{
        {f.Image16, 464, 204}, {f.Image15, 488, 208}, {f.Image14, 512, 208}, {f.Image13, 544, 208},
        {f.Image12, 569, 208}, {f.Image23, 595, 208}, {f.Image24, 627, 208}, {f.Image25, 659, 208},
        {f.Image26, 691, 208}, {f.Image27, 723, 208}, {f.Image28, 755, 208},
        {f.Image11, 410, 188}, {f.Image10, 392, 184}, {f.Image9, 360, 184}, {f.Image8, 328, 184},
        {f.Image7, 302, 184}, {f.Image22, 282, 184}, {f.Image21, 251, 184}, {f.Image20, 219, 184},
        {f.Image19, 187, 184}, {f.Image18, 155, 184}, {f.Image17, 123, 184}};
    for (int i = FirstElectron; i <= LastHole; ++i) {
        // The table counts from 1 and the vector from 0: index 1 reads rows[0], index 22 reads
        // rows[21].
        const Row& row = rows[static_cast<std::size_t>(i - 1)];
        EXPECT_EQ(f.Particles[i], row.frame) << "index " << i;
        EXPECT_EQ(f.HomeLeft[i], row.left) << "index " << i;
        EXPECT_EQ(f.Particles[i]->Left, row.left) << "index " << i;
        EXPECT_EQ(f.Particles[i]->Top, row.top) << "index " << i;
        EXPECT_TRUE(f.Particles[i]->Visible) << "index " << i;
    }
}

TEST_F(ParticleTableTest, PartnersStandNearlyMirroredAboutTheJunction)
{
    for (int i = FirstElectron; i <= LastElectron; ++i) {
        // Dividing by 2.0 keeps the half column: pair 5 gives (569 + 302) / 2 = 435.5, the lower
        // bound, and pair 2 gives (488 + 392) / 2 = 440, the upper one.
        const double mean = (form().HomeLeft[i] + form().HomeLeft[i + PartnerOffset]) / 2.0;
        EXPECT_GE(mean, 435.5) << "pair " << i;
        EXPECT_LE(mean, 440.0) << "pair " << i;
    }
}

TEST_F(ParticleTableTest, GoingHomeMovesOnlyLeft)
{
    TForm1& f = form();
    for (int i = FirstElectron; i <= LastHole; ++i) {
        // No home has left 0 or top 7, and visibility alternates, so a call that reset the row or
        // showed every particle would be caught.
        f.Particles[i]->Left = 0;
        f.Particles[i]->Top = 7;
        f.Particles[i]->Visible = i % 2 == 0;
    }
    f.PlaceParticlesHome();
    for (int i = FirstElectron; i <= LastHole; ++i) {
        EXPECT_EQ(f.Particles[i]->Left, f.HomeLeft[i]);
        EXPECT_EQ(f.Particles[i]->Top, 7);
        EXPECT_EQ(f.Particles[i]->Visible, i % 2 == 0);
    }
}

TEST(ParticleTableDeathTest, IndexZeroDoesNotExist)
{
    ParticleTable<int> table;
    // The assertion carries no message: glibc prints its expression.
    const char* const outsideTheTable = "index >= FirstElectron && index <= LastHole";
    // 0 and 23 are the nearest indices outside 1 to 22. Each statement dies in a child process,
    // which needs assertions compiled in.
    EXPECT_DEATH(table[0] = 1, outsideTheTable);
    EXPECT_DEATH(table[23] = 1, outsideTheTable);
}
