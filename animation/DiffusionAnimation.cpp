// Diffusion current at 0.6 V. Electrons drift left along the upper row and
// holes right along the lower one; an electron that comes within 15 px of
// its partner hole drops onto the hole row, and once it has passed the hole
// both vanish. Hidden, they keep moving, and each re-enters, shown, at its
// outer end of the bands. Each pair repeats every 84 ticks.
// Runs on every tick of Timer3 (150 ms), whatever the bias state. This is
// the only code that hides or shows particles.
#include "CurrentIndicator.h"
#include "TForm1.h"

#include <cassert>

namespace {

constexpr int Drift = 4;               // px per tick: electrons left, holes right
constexpr int ElectronBackLeftOf = 420;
constexpr int ElectronReenterLeft = 755;
constexpr int ElectronRow = 168;
constexpr int HoleBackRightOf = 460;
constexpr int HoleReenterLeft = 125;   // the hole keeps its row
constexpr int DropGap = 15;            // an electron nearer its hole drops ...
constexpr int HoleRow = 222;           // ... onto the hole row
constexpr int VanishGap = 0;           // an electron left of its hole vanishes with it

} // namespace

// The gap of electron i is its Left minus that of hole i + 11, taken afresh
// in each pass, after the passes before it have moved or sent back either.
void TForm1::Timer3Timer(Component*)
{
    assert(this == Form1);
    StepPhase();
    for (int i = FirstElectron; i <= LastElectron; ++i)
        Particles[i]->Left = Particles[i]->Left - Drift;
    for (int i = FirstHole; i <= LastHole; ++i)
        Particles[i]->Left = Particles[i]->Left + Drift;
    for (int i = FirstElectron; i <= LastElectron; ++i) {
        if (Particles[i]->Left < ElectronBackLeftOf) {
            Particles[i]->Left = ElectronReenterLeft;
            Particles[i]->Top = ElectronRow;
            Particles[i]->Visible = true;
        }
    }
    for (int i = FirstHole; i <= LastHole; ++i) {
        if (Particles[i]->Left > HoleBackRightOf) {
            Particles[i]->Left = HoleReenterLeft;
            Particles[i]->Visible = true;
        }
    }
    for (int i = FirstElectron; i <= LastElectron; ++i) {
        if (Particles[i]->Left - Particles[i + PartnerOffset]->Left < DropGap)
            Particles[i]->Top = HoleRow;
    }
    for (int i = FirstElectron; i <= LastElectron; ++i) {
        if (Particles[i]->Left - Particles[i + PartnerOffset]->Left < VanishGap) {
            Particles[i]->Visible = false;
            Particles[i + PartnerOffset]->Visible = false;
        }
    }
    PlaceDashesForward();
}
