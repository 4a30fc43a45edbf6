// The scene in words, for screen readers: what the band diagram, the circuit
// and the characteristic show at each bias state, as a physics teacher would
// say it. One table for every front end.
#pragma once

// The picture as a whole, whatever the bias.
extern const char* const SceneName;

// The description at selector position -1 to 3 (-0.1 V to 0.6 V).
[[nodiscard]] const char* sceneDescription(int position);
