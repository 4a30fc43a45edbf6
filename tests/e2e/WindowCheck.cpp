// Compares a screenshot of the real window with the compositor's rendering
// of the scene the program should show after the selector has been stepped
// from 0 to a given position. The control panel is Qt's own drawing and is
// left out; everything else must match to the pixel.
//
//   window_check <screenshot.xwd> <position>
//   exit 0: match, 1: mismatch, 2: unusable input
#include "TForm1.h"
#include "XwdImage.h"

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <screenshot.xwd> <position>\n", argv[0]);
        return 2;
    }
    std::string error;
    const auto shot = readXwd(argv[1], &error);
    if (!shot) {
        std::fprintf(stderr, "%s: %s\n", argv[1], error.c_str());
        return 2;
    }

    TForm1 form;
    Form1 = &form;
    form.create();
    const int target = std::atoi(argv[2]);
    while (form.ScrollBar1->Position != target)
        form.ScrollBar1->Position = form.ScrollBar1->Position + (target > 0 ? 1 : -1);
    const Raster expected = form.Panel2->scene()->render();

    if (shot->width() != expected.width() || shot->height() != expected.height()) {
        std::printf("window is %d x %d, the scene %d x %d\n", shot->width(), shot->height(),
                    expected.width(), expected.height());
        return 1;
    }
    const Rect controls = form.Panel1->bounds();
    long differing = 0;
    int firstX = -1, firstY = -1;
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x) {
            if (controls.intersects({x, y, 1, 1}) || shot->at(x, y) == expected.at(x, y))
                continue;
            if (differing++ == 0) {
                firstX = x;
                firstY = y;
            }
        }
    if (differing > 0) {
        const Rgb got = shot->at(firstX, firstY), want = expected.at(firstX, firstY);
        std::printf("%ld pixels differ; first at (%d, %d): %d,%d,%d instead of %d,%d,%d\n",
                    differing, firstX, firstY, got.r, got.g, got.b, want.r, want.g, want.b);
        return 1;
    }
    const Rgb panel = shot->at(controls.left + 5, controls.top + 5);
    if (!(panel == SkyBlue)) {
        std::printf("control panel is %d,%d,%d, not sky blue\n", panel.r, panel.g, panel.b);
        return 1;
    }
    return 0;
}
