// The controls' own colours and their 3-D edges. They are fixed, not taken
// from the desktop, so the control panel and the selector look the same under
// any theme, light or dark, and any display scale.
#pragma once

#include "Raster.h"
#include "Rect.h"

inline constexpr Rgb ButtonFace{212, 208, 200};
inline constexpr Rgb ButtonHighlight{255, 255, 255};
inline constexpr Rgb ButtonShadow{128, 128, 128};
inline constexpr Rgb ButtonDarkShadow{64, 64, 64};

// A 1-px frame just inside `area`: the top row and left column in `topLeft`,
// the bottom row and right column in `bottomRight`, which also take the
// bottom-left and top-right corners, as light falls from the top left.
void drawEdge(Raster& raster, const Rect& area, Rgb topLeft, Rgb bottomRight);
