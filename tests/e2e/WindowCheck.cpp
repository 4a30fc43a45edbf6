// Checks screenshots of the real window against the compositor's rendering
// of the scene the program should show. The selector is replayed in the
// model through the same positions, one step at a time, that the keys gave
// the program. The control panel and the selector are the components' own
// pictures too; only the read-out's text, drawn in a system font, is left out.
//
//   window_check scene  <shot.xwd> <position>...  every scene pixel matches
//   window_check state  <shot.xwd> <position>...  as scene, but the moving
//       particles are left out and the dash zones may show red; dashes must
//       show exactly in the animated states
//   window_check dashes <earlier.xwd> <later.xwd> forward|reverse
//       the dashes along the top wire moved that way (clockwise or not)
//   window_check ticks  <shot.xwd> <from> <count> <position>...
//       prints the first n, from <from> on and fewer than <from> + <count>,
//       such that the shot shows exactly the scene after the positions and
//       n ticks of program time (single steps of the form's clock)
//   window_check enlarged <window.xwd> <shot.xwd> <zoom> <left> <top>
//       the shot holds the window's picture with each pixel made zoom x zoom
//       pixels, its top-left corner at (left, top), and white all around
//   window_check zoomed <shot.xwd|picture.png> <zoom> <position>...
//       exactly the core's window after the positions, no tick run, each
//       pixel made zoom x zoom pixels: a still start's window, or the
//       picture the program copied or saved
//
// Exit status: 0 the check holds, 1 it does not, 2 unusable input,
// 3 (dashes) the two shots show the same phase: take another.
#include "Dashes.h"
#include "Enlarge.h"
#include "ExpectedWindow.h"
#include "PngImage.h"
#include "TForm1.h"
#include "XwdImage.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace {

// Where particles can stand in any state, and where the six dash frames can
// lie over all phases.
const Rect ParticleRows{0, 160, 873, 80};
const Rect DashZones[] = {
    {246, 341, 73, 3}, {338, 341, 71, 3}, {246, 459, 73, 3},
    {336, 459, 73, 3}, {246, 342, 3, 121}, {406, 342, 3, 121},
};

bool inDashZone(int x, int y)
{
    for (const Rect& zone : DashZones)
        if (zone.contains(x, y))
            return true;
    return false;
}

struct Model {
    TForm1 form;
    explicit Model(const std::vector<int>& path)
    {
        Form1 = &form;
        form.create();
        for (int position : path) {
            while (form.ScrollBar1->Position != position)
                form.ScrollBar1->Position =
                    form.ScrollBar1->Position + (position > form.ScrollBar1->Position ? 1 : -1);
        }
    }
    [[nodiscard]] bool animated() const
    {
        return form.Timer1->Enabled || form.Timer2->Enabled || form.Timer3->Enabled;
    }
};

bool sameSize(const Raster& a, const Raster& b)
{
    return a.width() == b.width() && a.height() == b.height();
}

// Every pixel but the read-out's, for the search of ticks: it stops at the
// first difference.
bool showsExactly(const Raster& shot, const Raster& expected, const Rect& readOut)
{
    if (!sameSize(shot, expected))
        return false;
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x)
            if (!readOut.contains(x, y) && !(shot.at(x, y) == expected.at(x, y)))
                return false;
    return true;
}

int findTicks(const Raster& shot, Model& model, int from, int count)
{
    TForm1& f = model.form;
    f.clock().setPaused(true);
    for (int n = 0; n < from + count; ++n) {
        if (n >= from && showsExactly(shot, expectedWindow(f), readOutArea(f))) {
            std::printf("%d\n", n);
            return 0;
        }
        f.clock().step();
    }
    std::printf("the shot is none of the scenes after %d to %d ticks\n", from, from + count - 1);
    return 1;
}

// The window's own pixels in the read-out's line are text that the font
// engine draws anew at each size, so that line is left out.
int compareEnlarged(const Raster& window, const Raster& shot, int zoom, int left, int top)
{
    TForm1 form;
    const Rect readOut = readOutArea(form);
    const Rect picture{left, top, window.width() * zoom, window.height() * zoom};
    if (picture.left < 0 || picture.top < 0 || picture.right() > shot.width()
        || picture.bottom() > shot.height()) {
        std::printf("a %d x %d picture at (%d, %d) does not fit the %d x %d shot\n",
                    picture.width, picture.height, left, top, shot.width(), shot.height());
        return 1;
    }
    long differing = 0, around = 0;
    int firstX = -1, firstY = -1;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x) {
            const Rgb got = shot.at(x, y);
            if (!picture.contains(x, y)) {
                around += !(got == White);
                continue;
            }
            const int wx = (x - left) / zoom, wy = (y - top) / zoom;
            if (readOut.contains(wx, wy) || got == window.at(wx, wy))
                continue;
            if (differing++ == 0) {
                firstX = x;
                firstY = y;
            }
        }
    if (around > 0)
        std::printf("%ld pixels around the picture are not white\n", around);
    if (differing > 0) {
        const Rgb got = shot.at(firstX, firstY),
                  want = window.at((firstX - left) / zoom, (firstY - top) / zoom);
        std::printf("%ld pixels are not the window's enlarged; first at (%d, %d): %d,%d,%d "
                    "instead of %d,%d,%d\n",
                    differing, firstX, firstY, got.r, got.g, got.b, want.r, want.g, want.b);
    }
    return around == 0 && differing == 0 ? 0 : 1;
}

// Every pixel but the read-out's text, each form pixel zoom x zoom.
int compareZoomed(const Raster& shot, Model& model, int zoom)
{
    const Raster expected = enlargedRaster(expectedWindow(model.form), zoom);
    if (shot.width() != expected.width() || shot.height() != expected.height()) {
        std::printf("the picture is %d x %d, the scene at zoom %d %d x %d\n", shot.width(), shot.height(), zoom,
                    expected.width(), expected.height());
        return 1;
    }
    const Rect readOut = readOutArea(model.form);
    long differing = 0;
    int firstX = -1, firstY = -1;
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x)
            if (!readOut.contains(x / zoom, y / zoom) && !(shot.at(x, y) == expected.at(x, y))
                && differing++ == 0) {
                firstX = x;
                firstY = y;
            }
    if (differing > 0) {
        const Rgb got = shot.at(firstX, firstY), want = expected.at(firstX, firstY);
        std::printf("%ld pixels differ; first at (%d, %d): %d,%d,%d instead of %d,%d,%d\n", differing, firstX,
                    firstY, got.r, got.g, got.b, want.r, want.g, want.b);
        return 1;
    }
    return 0;
}

int compare(const Raster& shot, Model& model, bool moving)
{
    TForm1& f = model.form;
    if (moving) {
        for (int i = FirstElectron; i <= LastHole; ++i)
            f.Particles[i]->Visible = false;
        for (PictureFrame* dash : {f.Image39, f.Image40, f.Image41, f.Image42, f.Image43, f.Image44})
            dash->Visible = false;
    }
    const Raster expected = expectedWindow(f);
    if (shot.width() != expected.width() || shot.height() != expected.height()) {
        std::printf("window is %d x %d, the scene %d x %d\n", shot.width(), shot.height(),
                    expected.width(), expected.height());
        return 1;
    }
    const Rect readOut = readOutArea(f);
    long differing = 0, red = 0;
    int firstX = -1, firstY = -1;
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x) {
            const Rgb got = shot.at(x, y);
            if (readOut.contains(x, y) || got == expected.at(x, y))
                continue;
            if (moving && ParticleRows.contains(x, y))
                continue;
            if (moving && inDashZone(x, y) && got == Red) {
                ++red;
                continue;
            }
            if (differing++ == 0) {
                firstX = x;
                firstY = y;
            }
        }
    if (differing > 0) {
        const Rgb got = shot.at(firstX, firstY), want = expected.at(firstX, firstY);
        std::printf("%ld pixels differ; first at (%d, %d): %d,%d,%d instead of %d,%d,%d\n",
                    differing, firstX, firstY, got.r, got.g, got.b, want.r, want.g, want.b);
        return 1;
    }
    if (moving && (red > 0) != model.animated()) {
        std::printf("%ld red dash pixels, but the state is %s\n", red,
                    model.animated() ? "animated" : "still");
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s scene|state <shot.xwd> <position>...\n"
                             "       %s dashes <earlier.xwd> <later.xwd> forward|reverse\n"
                             "       %s ticks <shot.xwd> <from> <count> <position>...\n"
                             "       %s enlarged <window.xwd> <shot.xwd> <zoom> <left> <top>\n"
                             "       %s zoomed <shot.xwd|picture.png> <zoom> <position>...\n",
                     argv[0], argv[0], argv[0], argv[0], argv[0]);
        return 2;
    }
    const std::string mode = argv[1];
    if (mode == "dashes") {
        if (argc != 5)
            return 2;
        const auto earlier = loadXwd(argv[2]);
        const auto later = loadXwd(argv[3]);
        if (!earlier || !later)
            return 2;
        return checkDashes(*earlier, *later, std::strcmp(argv[4], "forward") == 0);
    }
    if (mode == "enlarged") {
        if (argc != 7)
            return 2;
        const auto window = loadXwd(argv[2]);
        const auto shot = loadXwd(argv[3]);
        const int zoom = std::atoi(argv[4]);
        if (!window || !shot || zoom < 1)
            return 2;
        return compareEnlarged(*window, *shot, zoom, std::atoi(argv[5]), std::atoi(argv[6]));
    }
    if (mode == "zoomed") {
        const std::string file = argv[2];
        const auto shot = file.ends_with(".png") ? loadPng(file) : loadXwd(file);
        const int zoom = std::atoi(argv[3]);
        if (!shot || zoom < 1 || argc < 5)
            return 2;
        std::vector<int> path;
        for (int i = 4; i < argc; ++i)
            path.push_back(std::atoi(argv[i]));
        Model model(path);
        return compareZoomed(*shot, model, zoom);
    }
    const bool ticks = mode == "ticks";
    const int first = ticks ? 5 : 3;  // the first position
    const auto shot = loadXwd(argv[2]);
    if (!shot || (mode != "scene" && mode != "state" && !ticks) || argc < first)
        return 2;
    std::vector<int> path;
    for (int i = first; i < argc; ++i)
        path.push_back(std::atoi(argv[i]));
    Model model(path);
    if (ticks)
        return findTicks(*shot, model, std::atoi(argv[3]), std::atoi(argv[4]));
    return compare(*shot, model, mode == "state");
}
