// The form as a picture, taken out of the window for a lesson (copied,
// saved): its controls as shown, at a whole zoom, and nothing around them,
// not the tour's panel either. Its
// pixels are the core's (the scene, the panels, the selector, the labels'
// paper), one per form pixel, which a front end enlarges to zoom x zoom
// blocks; its text and the legend's discs are runs placed at the zoom
// (TextLayout), which a front end draws over them with its own text
// renderer, as it draws them on screen: the read-out, the names on the
// scene and the caption, where they are shown.
#pragma once

#include "Form.h"
#include "Raster.h"
#include "TextLayout.h"
#include "TextMeasure.h"

struct FormPicture {
    Raster pixels;    // one per form pixel
    int zoom = 1;
    PlacedText text;  // in the enlarged picture's pixels
};

[[nodiscard]] FormPicture formPicture(const Form& form, int zoom, const TextMeasure& measure);
