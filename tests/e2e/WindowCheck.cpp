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
//
// Exit status: 0 the check holds, 1 it does not, 2 unusable input,
// 3 (dashes) the two shots show the same phase: take another.
#include "Dashes.h"
#include "ExpectedWindow.h"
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
                             "       %s dashes <earlier.xwd> <later.xwd> forward|reverse\n",
                     argv[0], argv[0]);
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
    const auto shot = loadXwd(argv[2]);
    if (!shot || (mode != "scene" && mode != "state"))
        return 2;
    std::vector<int> path;
    for (int i = 3; i < argc; ++i)
        path.push_back(std::atoi(argv[i]));
    Model model(path);
    return compare(*shot, model, mode == "state");
}
