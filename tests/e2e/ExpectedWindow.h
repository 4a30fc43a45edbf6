// What the window's client area must show, from the components themselves:
// the scene, and over it the control panel with the selector.
#pragma once

#include "TForm1.h"

[[nodiscard]] Raster expectedWindow(const TForm1& f);
// The read-out's line, as far as a longer text could reach inside the panel.
// Its text is drawn in a system font, so no picture can be expected of it.
[[nodiscard]] Rect readOutArea(const TForm1& f);
