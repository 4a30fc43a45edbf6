// The bias selector: switches the whole scene among the five bias states,
// selector positions -1 to 3 for -0.1 V, 0 V, 0.2 V, 0.4 V and 0.6 V.
// Each state is a fixed list of settings, and what a state leaves alone is
// as much a part of it as what it sets: the scene keeps whatever the states
// before it set. States 0 and 2 stop the animations that their neighbours
// start and send the particles home, so the scene stays sound only if every
// state is entered from a neighbour; a change that skips positions is
// therefore carried out as the single steps it passes over.
#include "CurrentIndicator.h"
#include "TForm1.h"

#include <cassert>
#include <initializer_list>

namespace {

constexpr int ReversePosition = -1;  // -0.1 V
constexpr int ZeroPosition = 0;      //  0 V
constexpr int PeakPosition = 1;      //  0.2 V
constexpr int ValleyPosition = 2;    //  0.4 V
constexpr int DiffusionPosition = 3; //  0.6 V

// Each visibility group is set in this order, the chosen frame shown and the
// others hidden.
void showBandDiagram(TForm1& f, const PictureFrame* shown)
{
    for (PictureFrame* frame : {f.Image1, f.Image2, f.Image3, f.Image4, f.Image31})
        frame->Visible = frame == shown;
}

void showCharacteristic(TForm1& f, const PictureFrame* shown)
{
    for (PictureFrame* frame : {f.Image29, f.Image30, f.Image32, f.Image35, f.Image36})
        frame->Visible = frame == shown;
}

void setDashesVisible(TForm1& f, bool visible)
{
    for (PictureFrame* frame : {f.Image39, f.Image40, f.Image41, f.Image42, f.Image43, f.Image44})
        frame->Visible = visible;
}

// The rows are lifted or lowered where the particles stand.
void setElectronRow(TForm1& f, int top)
{
    for (int i = FirstElectron; i <= LastElectron; ++i)
        f.Particles[i]->Top = top;
}

void setHoleRow(TForm1& f, int top)
{
    for (int i = FirstHole; i <= LastHole; ++i)
        f.Particles[i]->Top = top;
}

void enterReverseBias(TForm1& f)
{
    showBandDiagram(f, f.Image1);
    f.Image5->Visible = true;
    f.Image6->Visible = true;
    f.Image38->Visible = true;
    PlaceDashesReverse();
    setDashesVisible(f, true);
    showCharacteristic(f, f.Image36);
    setElectronRow(f, 218);
    setHoleRow(f, 175);
    f.Timer1->Enabled = true;
}

// The reversed battery is left as it is: it goes only on reaching 0.2 V.
void enterZeroBias(TForm1& f)
{
    f.Timer1->Enabled = false;
    f.Timer2->Enabled = false;
    showBandDiagram(f, f.Image2);
    f.Image5->Visible = false;
    f.Image6->Visible = false;
    f.Image33->Visible = false;
    f.Image34->Visible = false;
    setDashesVisible(f, false);
    showCharacteristic(f, f.Image29);
    setElectronRow(f, 208);
    f.Particles[1]->Top = 204;
    setHoleRow(f, 184);
    f.Particles[12]->Top = 188;
    f.PlaceParticlesHome();
}

void enterPeakCurrent(TForm1& f)
{
    showBandDiagram(f, f.Image3);
    f.Image33->Visible = true;
    f.Image34->Visible = true;
    f.Image38->Visible = false;
    PlaceDashesForward();
    setDashesVisible(f, true);
    showCharacteristic(f, f.Image30);
    setElectronRow(f, 195);
    setHoleRow(f, 196);
    f.Timer2->Enabled = true;
}

// The signs and the battery stay as 0.2 V or 0.6 V left them.
void enterValley(TForm1& f)
{
    f.Timer2->Enabled = false;
    f.Timer3->Enabled = false;
    showBandDiagram(f, f.Image4);
    setDashesVisible(f, false);
    showCharacteristic(f, f.Image32);
    setElectronRow(f, 182);
    setHoleRow(f, 208);
    f.PlaceParticlesHome();
}

void enterDiffusion(TForm1& f)
{
    showBandDiagram(f, f.Image31);
    PlaceDashesForward();
    setDashesVisible(f, true);
    showCharacteristic(f, f.Image35);
    setElectronRow(f, 168);
    setHoleRow(f, 222);
    f.Timer3->Enabled = true;
}

void enterBiasState(TForm1& f, int position)
{
    switch (position) {
    case ReversePosition:
        enterReverseBias(f);
        break;
    case ZeroPosition:
        enterZeroBias(f);
        break;
    case PeakPosition:
        enterPeakCurrent(f);
        break;
    case ValleyPosition:
        enterValley(f);
        break;
    case DiffusionPosition:
        enterDiffusion(f);
        break;
    default:
        assert(false && "the selector has five positions");
    }
}

} // namespace

void TForm1::ScrollBar1Change(Component*)
{
    // The dash placements act on Form1.
    assert(this == Form1);
    const int position = ScrollBar1->Position;
    assert(position >= ReversePosition && position <= DiffusionPosition);

    // Every position passed over runs its own state first, so that a jump
    // (thumb drag, Home, End, an assignment) stops the animations the
    // intermediate states stop and leaves the signs, the battery and the
    // particles as stepping would: one animation at most, started from home.
    while (m_scenePosition < position - 1)
        enterBiasState(*this, ++m_scenePosition);
    while (m_scenePosition > position + 1)
        enterBiasState(*this, --m_scenePosition);
    m_scenePosition = position;
    enterBiasState(*this, position);
    // The words go with the state: a jump shows and says only where it ends.
    showWords();
    sayState();
}
