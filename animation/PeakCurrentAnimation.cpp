// Peak-current tunnelling at 0.2 V. Electrons drift left and holes right
// towards the junction; each electron hops across the junction line
// (scene x 441-443) to land beside its partner hole, and on the next tick
// the pair is gone from there: the electron re-enters at the right end of
// the bands and the hole at the left end. Each pair repeats every 82 ticks.
// Runs on every tick of Timer2 (150 ms), whatever the bias state.
#include "CurrentIndicator.h"
#include "TForm1.h"

#include <cassert>

namespace {

constexpr int Drift = 4;              // px per tick: electrons left, holes right
constexpr int ResetAt = 421;          // an electron exactly here re-enters ...
constexpr int ReenterElectronLeft = 780;
constexpr int ReenterHoleLeft = 95;   // ... with its partner hole
// An electron strictly between these two hops; the window is one step wide,
// so an electron coming from 460 or more lands in it exactly once.
constexpr int HopRightOf = 455;
constexpr int HopLeftOf = 460;
constexpr int HopTo = 425;

} // namespace

// The reset is tested before the hop, so an electron that hops in one tick
// is reset in the next (425 - 4 = 421), never in the same one.
void TForm1::Timer2Timer(Component*)
{
    assert(this == Form1);
    StepPhase();
    for (int i = FirstElectron; i <= LastElectron; ++i)
        Particles[i]->Left = Particles[i]->Left - Drift;
    for (int i = FirstHole; i <= LastHole; ++i)
        Particles[i]->Left = Particles[i]->Left + Drift;
    // Holes have no rule of their own: each goes back with its electron,
    // wherever it stands.
    for (int i = FirstElectron; i <= LastElectron; ++i) {
        if (Particles[i]->Left == ResetAt) {
            Particles[i]->Left = ReenterElectronLeft;
            Particles[i + PartnerOffset]->Left = ReenterHoleLeft;
        }
    }
    for (int i = FirstElectron; i <= LastElectron; ++i) {
        if (Particles[i]->Left > HopRightOf && Particles[i]->Left < HopLeftOf)
            Particles[i]->Left = HopTo;
    }
    PlaceDashesForward();
}
