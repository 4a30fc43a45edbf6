// The current indicator: six dash frames that line the circuit's wires and
// crawl 2 px per animation tick, clockwise for forward current and
// anticlockwise for reverse current. The crawl follows one phase counter that
// every animation tick advances and that lives as long as the program.
#pragma once

// The dash phase, 0..7. Only StepPhase changes it and nothing resets it, so
// the dashes shown on entering a bias state continue where the last tick,
// of whichever animation, left them.
extern int Phase;

// Advances Phase by one, wrapping 7 to 0: the first thing of every tick.
void StepPhase();

// Put the six dash frames of Form1 where Phase has them for current in the
// forward (clockwise) or reverse (anticlockwise) direction. They read Phase
// without stepping it and change nothing but those positions.
void PlaceDashesForward();
void PlaceDashesReverse();
