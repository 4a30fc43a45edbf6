// The particle table: which frame is which particle, and where each one
// stands at home. Electrons 1..11 and holes 12..22 are numbered outwards from
// the junction; electron i and hole i + 11 are partners.
#include "TForm1.h"

namespace {

struct ParticleRow {
    PictureFrame* TForm1::*frame;
    int homeLeft;
};

// Index 1 first.
const ParticleRow ParticleRows[LastHole] = {
    {&TForm1::Image16, 464}, {&TForm1::Image15, 488}, {&TForm1::Image14, 512},
    {&TForm1::Image13, 544}, {&TForm1::Image12, 569}, {&TForm1::Image23, 595},
    {&TForm1::Image24, 627}, {&TForm1::Image25, 659}, {&TForm1::Image26, 691},
    {&TForm1::Image27, 723}, {&TForm1::Image28, 755},
    {&TForm1::Image11, 410}, {&TForm1::Image10, 392}, {&TForm1::Image9, 360},
    {&TForm1::Image8, 328}, {&TForm1::Image7, 302}, {&TForm1::Image22, 282},
    {&TForm1::Image21, 251}, {&TForm1::Image20, 219}, {&TForm1::Image19, 187},
    {&TForm1::Image18, 155}, {&TForm1::Image17, 123},
};

} // namespace

void TForm1::FormCreate(Component*)
{
    for (int i = FirstElectron; i <= LastHole; ++i)
        Particles[i] = this->*ParticleRows[i - 1].frame;
    for (int i = FirstElectron; i <= LastHole; ++i)
        HomeLeft[i] = ParticleRows[i - 1].homeLeft;
    PlaceParticlesHome();
}

void TForm1::PlaceParticlesHome()
{
    for (int i = FirstElectron; i <= LastHole; ++i)
        Particles[i]->Left = HomeLeft[i];
}
