// Dash placement. Each dash strip alternates 8 px of red with 8 px of white,
// so moving a frame 2 px per phase and falling back 14 px on the wrap looks,
// inside the frame, like a steady crawl of one 16-px period per eight ticks.
#include "CurrentIndicator.h"

#include "TForm1.h"

#include <cassert>

int Phase = 0;

namespace {

constexpr int PhaseCount = 8;

[[maybe_unused, nodiscard]] bool phaseInRange() { return Phase >= 0 && Phase < PhaseCount; }

} // namespace

void StepPhase()
{
    assert(phaseInRange());
    Phase = Phase + 1;
    if (Phase == PhaseCount)
        Phase = 0;
}

// Forward current runs clockwise: up the left wire, right along the top,
// down the right wire and left along the bottom.
void PlaceDashesForward()
{
    assert(Form1 && phaseInRange());
    const int p = Phase;
    Form1->Image39->Top = 358 - 2 * p;
    Form1->Image40->Top = 342 + 2 * p;
    Form1->Image41->Left = 246 + 2 * p;
    // 338 rather than 336: the frame then starts just right of the diode,
    // which ends at x 337, in both directions.
    Form1->Image42->Left = 338 + 2 * p;
    Form1->Image43->Left = 262 - 2 * p;
    Form1->Image44->Left = 352 - 2 * p;
}

void PlaceDashesReverse()
{
    assert(Form1 && phaseInRange());
    const int p = Phase;
    Form1->Image39->Top = 342 + 2 * p;
    Form1->Image40->Top = 358 - 2 * p;
    Form1->Image41->Left = 262 - 2 * p;
    Form1->Image42->Left = 352 - 2 * p;
    Form1->Image43->Left = 246 + 2 * p;
    Form1->Image44->Left = 336 + 2 * p;
}
