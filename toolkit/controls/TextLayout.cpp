// Laying out the labels' and the annotations' text.
#include "TextLayout.h"

#include "Label.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <string_view>

namespace {

// A line as tall as the face's ascent and descent, each on whole pixels.
int lineHeight(const FontMetrics& metrics)
{
    return static_cast<int>(std::ceil(metrics.ascent) + std::ceil(metrics.descent));
}

struct Line {
    std::size_t from;
    std::size_t length;
};

// The words of `text` filling lines of `width`, broken at spaces, which end
// no line; a word wider than the line stands on one of its own.
std::vector<Line> wrapped(std::string_view text, double width, const FontSpec& font, int pixelSize,
                          const TextMeasure& measure)
{
    std::vector<Line> lines;
    std::size_t from = 0;   // the line's first byte
    std::size_t end = 0;    // one past its last word
    bool empty = true;      // no word on it yet
    for (std::size_t at = 0; at <= text.size();) {
        const std::size_t next = std::min(text.find(' ', at), text.size());
        if (!empty && measure.advance(text.substr(from, next - from), font, pixelSize) > width) {
            lines.push_back({from, end - from});
            from = at = end + 1;
            empty = true;
            continue;
        }
        end = next;
        empty = false;
        at = next + 1;
    }
    if (!empty)
        lines.push_back({from, end - from});
    return lines;
}

} // namespace

std::vector<std::string_view> wrapLines(std::string_view text, double width, const FontSpec& font, int pixelSize,
                                        const TextMeasure& measure)
{
    std::vector<std::string_view> lines;
    for (const Line& line : wrapped(text, width, font, pixelSize, measure)) {
        if (line.length > 0)
            lines.push_back(text.substr(line.from, line.length));
    }
    return lines;
}

PlacedText layOutLabel(const Label& label, int zoom, const TextMeasure& measure)
{
    assert(zoom >= 1);
    const FontSpec& font = label.Font;
    const int size = font.pixelSize * zoom;
    const FontMetrics metrics = measure.metrics(font, size);
    const Rect box = {0, 0, label.bounds().width * zoom, label.bounds().height * zoom};
    PlacedText placed;
    const std::string& text = label.Caption.get();
    if (!label.WordWrap) {
        placed.width = static_cast<int>(std::ceil(measure.advance(text, font, size)));
        placed.height = lineHeight(metrics);
        if (!text.empty())
            placed.runs.push_back({text, 0, 0, &font, size, {0, 0, 0}, 0, std::ceil(metrics.ascent),
                                   {0, 0, placed.width, placed.height}});
        return placed;
    }
    const int margin = label.Margin * zoom;
    const Rect room = {margin, margin, box.width - 2 * margin, box.height - 2 * margin};
    double top = room.top;
    for (const Line& line : wrapped(text, room.width, font, size, measure)) {
        if (line.length == 0)
            continue;
        placed.runs.push_back({text.substr(line.from, line.length), line.from, 0, &font, size, {0, 0, 0},
                               static_cast<double>(room.left), top + std::ceil(metrics.ascent), box});
        top += lineHeight(metrics);
    }
    placed.width = box.width;
    placed.height = box.height;
    return placed;
}

// The line's ascent and descent lie evenly about the box's middle, and each
// run starts on a whole pixel, its baseline too, so that the glyphs are
// hinted alike in every box.
PlacedText layOutAnnotations(const std::vector<Annotation>& annotations, const FontSpec& font, int zoom,
                             const TextMeasure& measure)
{
    assert(zoom >= 1);
    const int size = font.pixelSize * zoom;
    const int subscriptSize = (font.subscriptPixelSize > 0 ? font.subscriptPixelSize : font.pixelSize) * zoom;
    const FontMetrics line = measure.metrics(font, size);
    PlacedText placed;
    for (std::size_t piece = 0; piece < annotations.size(); ++piece) {
        const Annotation& annotation = annotations[piece];
        const Rect box = annotation.box.scaled(zoom);
        if (annotation.disc) {
            placed.discs.push_back({box, *annotation.disc, piece});
            continue;
        }
        const double middle = box.top + box.height / 2.0;
        const double baseline = std::round(middle + (line.ascent - line.descent) / 2);
        const std::size_t first = placed.runs.size();
        double x = 0;
        std::size_t from = 0;
        for (const TextRun& run : annotation.runs) {
            const int runSize = run.subscript ? subscriptSize : size;
            placed.runs.push_back({run.text, from, piece, &font, runSize, {0, 0, 0}, x,
                                   run.subscript ? baseline + font.subscriptDrop * zoom : baseline, box});
            from += run.text.size();
            x = std::ceil(x + measure.advance(run.text, font, runSize));
        }
        const double anchor = annotation.anchorX() * zoom;
        const double shift = annotation.align == TextAlign::Left ? anchor
            : annotation.align == TextAlign::Centre              ? std::round(anchor - x / 2)
                                                                 : std::floor(anchor - x);
        for (std::size_t i = first; i < placed.runs.size(); ++i)
            placed.runs[i].x += shift;
    }
    return placed;
}
