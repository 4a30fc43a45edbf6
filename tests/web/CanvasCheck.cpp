// The native side of the browser tests: what the page must show, from the
// same core, for the browser's pictures (binary PPM files) to be held to.
// A path is the changes of the selector in order, one change event each, as
// the page's keys, clicks and drags made them. Each step is a position and
// then ticks of the one timer running there:
//   "1"      position 1, no tick
//   "1:17"   position 1, then exactly 17 ticks
//   "1:3-40" position 1, then some number of ticks from 3 to 40: the page's
//            clock does not say how many it delivered, so the replay looks
//            for them, the fewest first.
//
//   canvas_check state <canvas.ppm> <step>...
//       The canvas is the scene after the path. Prints what the page must
//       then say and run:
//         caption <text>      the read-out
//         description <text>  the scene's description for screen readers
//         timers <ms>...      the intervals of the running timers
//         ticks <n>...        the ticks of each step as the match replayed
//                             them, the current state's last
//   canvas_check screen <shot.ppm> <step>...
//       A screenshot of the page's top left, one pixel per device pixel,
//       shows the window after the path: the scene, the panel and the
//       selector, but for the read-out's text and the selector's focus ring.
//       Prints the ticks as above.
//   canvas_check picture <picture.ppm> <zoom> [labels] [caption] <step>...
//       A picture the page gave out (copied or saved) is the form after the
//       path, with the aids named on, each form pixel as zoom x zoom of its
//       pixels, its size the form's content at that zoom: the scene, the
//       panel and the selector, and the caption's background. Its text is
//       the browser's: the read-out's line, each name's box and the
//       caption inside its margin are held only to show something, and
//       each disc its colour at its middle. Prints the ticks as above.
//   canvas_check dashes <earlier.ppm> <later.ppm> forward|reverse
//       as window_check dashes
//
// Exit status: 0 the check holds, 1 it does not (why, on stdout), 2 unusable
// input, 3 (dashes) the two pictures show the same phase: take another.
#include "CurrentIndicator.h"
#include "Dashes.h"
#include "Enlarge.h"
#include "ExpectedWindow.h"
#include "TForm1.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <memory>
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

struct Step {
    int position = 0;
    int fewest = 0;  // ticks
    int most = 0;
};

// "<position>", "<position>:<ticks>" or "<position>:<fewest>-<most>".
std::optional<Step> parseStep(const char* text)
{
    char* end = nullptr;
    Step step;
    step.position = static_cast<int>(std::strtol(text, &end, 10));
    if (end == text)
        return std::nullopt;
    if (*end == ':') {
        const char* ticks = end + 1;
        step.fewest = static_cast<int>(std::strtol(ticks, &end, 10));
        step.most = step.fewest;
        if (end == ticks || step.fewest < 0)
            return std::nullopt;
        if (*end == '-') {
            const char* most = end + 1;
            step.most = static_cast<int>(std::strtol(most, &end, 10));
            if (end == most || step.most < step.fewest)
                return std::nullopt;
        }
    }
    if (*end != '\0')
        return std::nullopt;
    return step;
}

// How a picture differs from what it must show.
struct Difference {
    long pixels = 0;
    int x = -1, y = -1;  // the first differing pixel
    Rgb got, want;
    std::string size;    // set when the sizes rule out a comparison

    [[nodiscard]] bool none() const { return pixels == 0 && size.empty(); }
    [[nodiscard]] std::string text() const
    {
        if (!size.empty())
            return size;
        char line[160];
        std::snprintf(line, sizeof line, "%ld pixels differ; first at (%d, %d): %d,%d,%d instead of %d,%d,%d",
                      pixels, x, y, got.r, got.g, got.b, want.r, want.g, want.b);
        return line;
    }
};

// Every pixel equal, outside `skipped`.
Difference compare(const Raster& got, const Raster& want, const std::vector<Rect>& skipped = {})
{
    Difference d;
    if (got.width() < want.width() || got.height() < want.height()) {
        d.size = "the picture is " + std::to_string(got.width()) + " x " + std::to_string(got.height())
            + ", not " + std::to_string(want.width()) + " x " + std::to_string(want.height());
        return d;
    }
    for (int y = 0; y < want.height(); ++y)
        for (int x = 0; x < want.width(); ++x) {
            if (got.at(x, y) == want.at(x, y))
                continue;
            bool skip = false;
            for (const Rect& r : skipped)
                skip = skip || r.contains(x, y);
            if (!skip && d.pixels++ == 0) {
                d.x = x;
                d.y = y;
                d.got = got.at(x, y);
                d.want = want.at(x, y);
            }
        }
    return d;
}

Difference compareState(const Raster& canvas, const TForm1& form)
{
    const Scene& scene = *form.Panel2->scene();
    if (canvas.width() != scene.width() || canvas.height() != scene.height()) {
        Difference d;
        d.size = "the canvas is " + std::to_string(canvas.width()) + " x " + std::to_string(canvas.height())
            + ", not the scene's size";
        return d;
    }
    return compare(canvas, scene.render());
}

Difference compareScreen(const Raster& shot, const TForm1& form)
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

// The form's content as a picture of it must show it, at `zoom`, and where
// its text lies, in the picture's pixels.
struct ExpectedPicture {
    Raster pixels;
    std::vector<Rect> text;  // each must differ from `pixels` somewhere
    std::vector<std::pair<Rect, Rgb>> discs;
};

ExpectedPicture expectedPicture(const TForm1& form, int zoom)
{
    const Rect content = form.contentBounds();
    Raster window(content.right(), content.bottom(), form.Color);
    const Raster shown = expectedWindow(form);
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            window.set(x, y, shown.at(x, y));
    std::vector<Rect> text = {readOutArea(form)};
    std::vector<std::pair<Rect, Rgb>> discs;
    for (const Annotation& name : form.Panel2->Annotations.get()) {
        const Rect scene = form.Panel2->bounds();
        const Rect box{scene.left + name.box.left, scene.top + name.box.top, name.box.width, name.box.height};
        if (name.disc)
            discs.emplace_back(box.scaled(zoom), *name.disc);
        else
            text.push_back(box);
    }
    if (form.Label2->Visible) {
        const Rect caption = form.Label2->bounds();
        for (int y = caption.top; y < caption.bottom(); ++y)
            for (int x = caption.left; x < caption.right(); ++x)
                window.set(x, y, form.Label2->Color);
        const int margin = form.Label2->Margin;
        text.push_back({caption.left + margin, caption.top + margin, caption.width - 2 * margin,
                        caption.height - 2 * margin});
    }
    for (Rect& area : text)
        area = area.scaled(zoom);
    return {enlargedRaster(window, zoom), std::move(text), std::move(discs)};
}

Difference comparePicture(const Raster& picture, const TForm1& form, int zoom)
{
    const ExpectedPicture want = expectedPicture(form, zoom);
    if (picture.width() != want.pixels.width() || picture.height() != want.pixels.height()) {
        Difference d;
        d.size = "the picture is " + std::to_string(picture.width()) + " x " + std::to_string(picture.height())
            + ", not the form's " + std::to_string(want.pixels.width()) + " x "
            + std::to_string(want.pixels.height()) + " at zoom " + std::to_string(zoom);
        return d;
    }
    std::vector<Rect> skipped = want.text;
    for (const auto& [box, colour] : want.discs)
        skipped.push_back(box);
    Difference d = compare(picture, want.pixels, skipped);
    if (!d.none())
        return d;
    // Blank text is no text, and a disc is its colour at least at its middle.
    for (const Rect& area : want.text) {
        bool inked = false;
        for (int y = area.top; y < area.bottom() && !inked; ++y)
            for (int x = area.left; x < area.right() && !inked; ++x)
                inked = picture.at(x, y) != want.pixels.at(x, y);
        if (!inked) {
            d.size = "no text shows in (" + std::to_string(area.left) + ", " + std::to_string(area.top) + ", "
                + std::to_string(area.width) + ", " + std::to_string(area.height) + ")";
            return d;
        }
    }
    for (const auto& [box, colour] : want.discs) {
        const Rgb middle = picture.at(box.left + box.width / 2, box.top + box.height / 2);
        if (middle != colour) {
            d.pixels = 1;
            d.x = box.left + box.width / 2;
            d.y = box.top + box.height / 2;
            d.got = middle;
            d.want = colour;
            return d;
        }
    }
    return d;
}

enum class Found { Match, NoMatch, BadPath };

// Replays the path for every choice of ticks in its ranges, the fewest
// first, until the form shows what `differs` holds it to. Earlier steps
// are replayed afresh for each choice; the last step's ticks are counted up
// one at a time on the same form. `ticks` gets the choice that matched, or
// the nearest miss; `miss` how it differs.
Found search(const std::vector<Step>& steps, const std::vector<Command>& aids,
             const std::function<Difference(const TForm1&)>& differs,
             const std::function<void(const TForm1&)>& onMatch, std::vector<int>& ticks, Difference& miss)
{
    const int last = static_cast<int>(steps.size()) - 1;
    std::vector<int> choice;
    for (const Step& step : steps)
        choice.push_back(step.fewest);
    bool missed = false;
    for (;;) {
        // A fresh program: the dash phase lives outside the form, as long
        // as the program.
        Phase = 0;
        auto form = std::make_unique<TForm1>();
        Form1 = form.get();
        form->create();
        for (const Command aid : aids)
            form->lesson().perform(aid);
        Timer* timer = nullptr;
        for (int i = 0; i <= last; ++i) {
            form->ScrollBar1->Position = steps[i].position;
            const auto timers = running(*form);
            if (steps[i].most > 0 && timers.size() != 1) {
                std::fprintf(stderr, "position %d: ticks, but %zu timers run there\n", steps[i].position,
                             timers.size());
                return Found::BadPath;
            }
            timer = timers.empty() ? nullptr : timers.front();
            for (int tick = 0; tick < choice[i]; ++tick)
                timer->tick();
        }
        for (;;) {
            const Difference d = differs(*form);
            if (d.none()) {
                ticks = choice;
                onMatch(*form);
                return Found::Match;
            }
            if (!missed || d.pixels < miss.pixels) {
                missed = true;
                miss = d;
                ticks = choice;
            }
            if (!d.size.empty())
                return Found::NoMatch;  // no tick changes the size
            if (last < 0 || choice[last] == steps[last].most)
                break;
            timer->tick();
            ++choice[last];
        }
        // The next choice for the earlier ranges, the later steps counting fastest.
        if (last >= 0)
            choice[last] = steps[last].fewest;
        int i = last - 1;
        for (; i >= 0 && choice[i] == steps[i].most; --i)
            choice[i] = steps[i].fewest;
        if (i < 0)
            return Found::NoMatch;
        ++choice[i];
    }
}

std::string joined(const std::vector<int>& values)
{
    std::string out;
    for (int value : values)
        out += " " + std::to_string(value);
    return out;
}

int check(const std::string& mode, const Raster& picture, int zoom, const std::vector<Command>& aids,
          const std::vector<Step>& steps)
{
    const auto differs = [&](const TForm1& form) {
        if (mode == "picture")
            return comparePicture(picture, form, zoom);
        return mode == "state" ? compareState(picture, form) : compareScreen(picture, form);
    };
    const auto onMatch = [&](const TForm1& form) {
        if (mode != "state")
            return;
        std::printf("caption %s\ndescription %s\ntimers", form.Label1->Caption.get().c_str(),
                    form.Panel2->AccessibleDescription.get().c_str());
        for (const Timer* timer : running(form))
            std::printf(" %d", timer->Interval.get());
        std::printf("\n");
    };
    std::vector<int> ticks;
    Difference miss;
    switch (search(steps, aids, differs, onMatch, ticks, miss)) {
    case Found::Match:
        std::printf("ticks%s\n", joined(ticks).c_str());
        return 0;
    case Found::BadPath:
        return 2;
    case Found::NoMatch:
        break;
    }
    bool ranged = false;
    for (const Step& step : steps)
        ranged = ranged || step.fewest != step.most;
    if (ranged && miss.size.empty())
        std::printf("no ticks in the ranges match; nearest, ticks%s: %s\n", joined(ticks).c_str(),
                    miss.text().c_str());
    else
        std::printf("%s\n", miss.text().c_str());
    return 1;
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
    if ((mode == "state" || mode == "screen" || (mode == "picture" && argc >= 4)) && argc >= 3) {
        const auto picture = loadPpm(argv[2]);
        if (!picture)
            return 2;
        int first = 3;
        int zoom = 1;
        std::vector<Command> aids;
        if (mode == "picture") {
            zoom = std::atoi(argv[first++]);
            if (zoom < 1 || zoom > MaxZoom) {
                std::fprintf(stderr, "zoom %s: not 1 to %d\n", argv[first - 1], MaxZoom);
                return 2;
            }
            for (; first < argc; ++first) {
                if (std::strcmp(argv[first], "labels") == 0)
                    aids.push_back(Command::Labels);
                else if (std::strcmp(argv[first], "caption") == 0)
                    aids.push_back(Command::Caption);
                else
                    break;
            }
        }
        std::vector<Step> steps;
        for (int i = first; i < argc; ++i) {
            const auto step = parseStep(argv[i]);
            if (!step) {
                std::fprintf(stderr, "step %s: not <position>[:<ticks>|:<fewest>-<most>]\n", argv[i]);
                return 2;
            }
            steps.push_back(*step);
        }
        return check(mode, *picture, zoom, aids, steps);
    }
    std::fprintf(stderr, "usage: %s state|screen <picture.ppm> <position>[:<ticks>|:<fewest>-<most>]...\n"
                         "       %s picture <picture.ppm> <zoom> [labels] [caption] <step>...\n"
                         "       %s dashes <earlier.ppm> <later.ppm> forward|reverse\n",
                 argv[0], argv[0], argv[0]);
    return 2;
}
