// Reverse-bias tunnelling at -0.1 V. Electron-hole pairs are born side by
// side just left of the junction line (scene x 441-443); the electron hops
// across it and sinks onto the electron row, the hole rises onto the hole
// row, and the two drift apart until the hole reaches the left end of the
// bands, where the pair is born again. Each pair repeats every 82 ticks.
// Runs on every tick of Timer1 (100 ms), whatever the bias state.
#include "CurrentIndicator.h"
#include "TForm1.h"

#include <cassert>

namespace {

constexpr int Drift = 4;              // px per tick: electrons right, holes left
constexpr int HopFrom = 434;          // an electron exactly here hops across the
constexpr int HopTo = 457;            // junction line, 23 px to the right
constexpr int SinkLeftOf = 466;       // an electron left of this sinks
constexpr int RiseRightOf = 407;      // a hole right of this rises
constexpr int RowStep = 6;            // px per tick, down for electrons, up for holes
constexpr int RebirthLeftOf = 100;    // a hole left of this is born again
constexpr int BornHoleLeft = 425;
constexpr int BornHoleTop = 199;
constexpr int BornElectronLeft = 430;
constexpr int BornElectronTop = 200;

} // namespace

// Three sinks (200 to 218) and four rises (199 to 175) put every re-born
// pair exactly on the rows the selector gives -0.1 V.
void TForm1::Timer1Timer(Component*)
{
    assert(this == Form1);
    StepPhase();
    for (int i = FirstElectron; i <= LastElectron; ++i)
        Particles[i]->Left = Particles[i]->Left + Drift;
    for (int i = FirstHole; i <= LastHole; ++i)
        Particles[i]->Left = Particles[i]->Left - Drift;
    for (int i = FirstElectron; i <= LastElectron; ++i) {
        if (Particles[i]->Left == HopFrom)
            Particles[i]->Left = HopTo;
    }
    for (int i = FirstElectron; i <= LastElectron; ++i) {
        if (Particles[i]->Left < SinkLeftOf)
            Particles[i]->Top = Particles[i]->Top + RowStep;
    }
    for (int i = FirstHole; i <= LastHole; ++i) {
        if (Particles[i]->Left > RiseRightOf)
            Particles[i]->Top = Particles[i]->Top - RowStep;
    }
    // Electrons have no return of their own: each comes back with its hole.
    for (int i = FirstHole; i <= LastHole; ++i) {
        if (Particles[i]->Left < RebirthLeftOf) {
            Particles[i]->Left = BornHoleLeft;
            Particles[i]->Top = BornHoleTop;
            Particles[i - PartnerOffset]->Left = BornElectronLeft;
            Particles[i - PartnerOffset]->Top = BornElectronTop;
        }
    }
    PlaceDashesReverse();
}
