// The native side of the browser test: what the page must show, from the
// same core, for the browser's pictures (binary PPM files) to be held to.
// A path is the changes of the selector in order, one change event each, as
// the page's keys, clicks and drags made them; "1:17" is position 1 and then
// 17 ticks of the timer running there, as many as the page delivered.
//
//   canvas_check state <canvas.ppm> <step>...
//       The canvas is the scene after the path. Prints what the page must
//       then say and run:
//         caption <text>      the read-out
//         description <text>  the scene's description for screen readers
//         timers <ms>...      the intervals of the running timers
//   canvas_check screen <shot.ppm> <step>...
//       A screenshot of the page's top left, one pixel per device pixel,
//       shows the window after the path: the scene, the panel and the
//       selector, but for the read-out's text and the selector's focus ring.
//   canvas_check dashes <earlier.ppm> <later.ppm> forward|reverse
//       as window_check dashes
//
// Exit status: 0 the check holds, 1 it does not (why, on stdout), 2 unusable
// input, 3 (dashes) the two pictures show the same phase: take another.
#include "Dashes.h"
#include "ExpectedWindow.h"
#include "TForm1.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace {

// A binary PPM with a maxval of 255, as the test writes them.
std::optional<Raster> loadPpm(const char* path)
{
    std::ifstream in(path, std::ios::binary);
    std::string magic;
    int width = 0, height = 0, maxval = 0;
    in >> magic >> width >> height >> maxval;
    in.get();
    if (!in || magic != "P6" || width <= 0 || height <= 0 || maxval != 255) {
        std::fprintf(stderr, "%s: not a binary PPM of 8-bit channels\n", path);
        return std::nullopt;
    }
    std::vector<unsigned char> bytes(static_cast<size_t>(width) * height * 3);
    if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) {
        std::fprintf(stderr, "%s: shorter than %d x %d pixels\n", path, width, height);
        return std::nullopt;
    }
    Raster out(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const unsigned char* p = &bytes[(static_cast<size_t>(y) * width + x) * 3];
            out.set(x, y, {p[0], p[1], p[2]});
        }
    return out;
}

std::vector<Timer*> running(const TForm1& f)
{
    std::vector<Timer*> timers;
    for (Timer* timer : {f.Timer1, f.Timer2, f.Timer3})
        if (timer->Enabled)
            timers.push_back(timer);
    return timers;
}

// Nothing if a step is not "<position>[:<ticks>]", or would tick while two
// timers run: their ticks interleave as the page's clock had it.
bool follow(TForm1& form, char** steps, int count)
{
    for (int i = 0; i < count; ++i) {
        char* end = nullptr;
        form.ScrollBar1->Position = static_cast<int>(std::strtol(steps[i], &end, 10));
        const int ticks = *end == ':' ? std::atoi(end + 1) : 0;
        const auto timers = running(form);
        if ((*end != '\0' && *end != ':') || (ticks > 0 && timers.size() != 1)) {
            std::fprintf(stderr, "step %s: not a position with ticks of one running timer\n", steps[i]);
            return false;
        }
        for (int tick = 0; tick < ticks; ++tick)
            timers.front()->tick();
    }
    return true;
}

// Every pixel equal, outside `skipped`.
int compare(const Raster& got, const Raster& want, const std::vector<Rect>& skipped = {})
{
    if (got.width() < want.width() || got.height() < want.height()) {
        std::printf("the picture is %d x %d, not %d x %d\n", got.width(), got.height(),
                    want.width(), want.height());
        return 1;
    }
    long differing = 0;
    int firstX = -1, firstY = -1;
    for (int y = 0; y < want.height(); ++y)
        for (int x = 0; x < want.width(); ++x) {
            if (got.at(x, y) == want.at(x, y))
                continue;
            bool skip = false;
            for (const Rect& r : skipped)
                skip = skip || r.contains(x, y);
            if (!skip && differing++ == 0) {
                firstX = x;
                firstY = y;
            }
        }
    if (differing == 0)
        return 0;
    const Rgb g = got.at(firstX, firstY), w = want.at(firstX, firstY);
    std::printf("%ld pixels differ; first at (%d, %d): %d,%d,%d instead of %d,%d,%d\n", differing,
                firstX, firstY, g.r, g.g, g.b, w.r, w.g, w.b);
    return 1;
}

int checkState(const Raster& canvas, const TForm1& form)
{
    if (canvas.width() != form.Panel2->scene()->width()
        || canvas.height() != form.Panel2->scene()->height()) {
        std::printf("the canvas is %d x %d, not the scene's size\n", canvas.width(), canvas.height());
        return 1;
    }
    if (const int status = compare(canvas, form.Panel2->scene()->render()); status != 0)
        return status;
    std::printf("caption %s\ndescription %s\ntimers", form.Label1->Caption.get().c_str(),
                form.Panel2->AccessibleDescription.get().c_str());
    for (const Timer* timer : running(form))
        std::printf(" %d", timer->Interval.get());
    std::printf("\n");
    return 0;
}

int checkScreen(const Raster& shot, const TForm1& form)
{
    // The browser's focus ring lies around the selector, a few pixels wide.
    constexpr int Ring = 6;
    const Rect panel = form.Panel1->bounds();
    const Rect bar = form.ScrollBar1->bounds();
    const int left = panel.left + bar.left, top = panel.top + bar.top;
    const std::vector<Rect> skipped = {
        readOutArea(form),
        {left - Ring, top - Ring, bar.width + 2 * Ring, Ring},
        {left - Ring, top + bar.height, bar.width + 2 * Ring, Ring},
        {left - Ring, top, Ring, bar.height},
        {left + bar.width, top, Ring, bar.height},
    };
    return compare(shot, expectedWindow(form), skipped);
}

} // namespace

int main(int argc, char** argv)
{
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "dashes" && argc == 5) {
        const auto earlier = loadPpm(argv[2]);
        const auto later = loadPpm(argv[3]);
        if (!earlier || !later)
            return 2;
        return checkDashes(*earlier, *later, std::strcmp(argv[4], "forward") == 0);
    }
    if ((mode == "state" || mode == "screen") && argc >= 3) {
        const auto picture = loadPpm(argv[2]);
        if (!picture)
            return 2;
        TForm1 form;
        Form1 = &form;
        form.create();
        if (!follow(form, argv + 3, argc - 3))
            return 2;
        return mode == "state" ? checkState(*picture, form) : checkScreen(*picture, form);
    }
    std::fprintf(stderr, "usage: %s state|screen <picture.ppm> <position>[:<ticks>]...\n"
                         "       %s dashes <earlier.ppm> <later.ppm> forward|reverse\n",
                 argv[0], argv[0]);
    return 2;
}
