/*
 * Builds the expected client area by pasting component pictures over the rendered scene, and
 * locates the read-out in those same window coordinates.
 */
#include "ExpectedWindow.h"

namespace {

void paste(Raster& target, const Raster& picture, int left, int top)
{
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            target.set(left + x, top + y, picture.at(x, y));
}

} // namespace

Raster expectedWindow(const TForm1& f)
{
    Raster out = f.Panel2->scene()->render();
    const Rect panel = f.Panel1->bounds();
    const Rect bar = f.ScrollBar1->bounds();
    paste(out, f.Panel1->render(), panel.left, panel.top);
    // The selector's bounds are relative to the panel, and it goes last because the panel's
    // picture would cover it.
    paste(out, f.ScrollBar1->render(), panel.left + bar.left, panel.top + bar.top);
    return out;
}

Rect readOutArea(const TForm1& f)
{
    const Rect panel = f.Panel1->bounds();
    const Rect label = f.Label1->bounds();
    // Stops one column short of the panel's right edge.
    return {panel.left + label.left, panel.top + label.top, panel.width - 1 - label.left, label.height};
}
