// Where every piece of a control's text goes at a zoom, decided once for
// every front end: a front end measures text (TextMeasure) and draws the
// runs it is handed, each with its own text renderer, so the text stays
// sharp at every zoom. Positions are in device pixels, from the control's
// top-left corner.
//
// - A single-line label: one run from its left edge, the baseline its
//   ascent below its top; it is as wide as its text and as tall as its line.
// - A wrapped label: the words fill lines as wide as the label less its
//   margins, from its top margin down, each line as tall as the face's
//   ascent and descent; a word too long for a line has one of its own.
// - An annotation: its runs from left to right, each on a whole pixel, the
//   line centred on the box's middle; a subscript smaller and lower by the
//   face's own measures; left-, centre- or right-aligned by its advance.
//   A disc fills its box.
#pragma once

#include "Annotation.h"
#include "FontSpec.h"
#include "Raster.h"
#include "Rect.h"
#include "TextMeasure.h"

#include <string>
#include <string_view>
#include <vector>

class Label;

struct PlacedRun {
    std::string text;  // UTF-8
    std::size_t from = 0;   // where it starts in its control's text, in bytes
    std::size_t piece = 0;  // which annotation it belongs to; for a label, 0
    const FontSpec* font = nullptr;
    int pixelSize = 0;  // at the zoom
    Rgb colour{0, 0, 0};
    double x = 0;         // the left end of its baseline
    double baseline = 0;
    Rect clip;            // nothing of it is drawn outside

    friend bool operator==(const PlacedRun&, const PlacedRun&) = default;
};

struct PlacedDisc {
    Rect box;
    Rgb colour;
    std::size_t piece = 0;  // which annotation it is

    friend bool operator==(const PlacedDisc&, const PlacedDisc&) = default;
};

// What a control's text needs: its runs, and where it has discs, those.
struct PlacedText {
    std::vector<PlacedRun> runs;
    std::vector<PlacedDisc> discs;
    int width = 0;   // a single-line label's: as wide as its text
    int height = 0;  // ... and as tall as its line

    friend bool operator==(const PlacedText&, const PlacedText&) = default;
};

[[nodiscard]] PlacedText layOutLabel(const Label& label, int zoom, const TextMeasure& measure);
// The lines of `text` no wider than `width` device pixels, broken as a
// wrapped label's: for a front end's own control whose text does not wrap.
[[nodiscard]] std::vector<std::string_view> wrapLines(std::string_view text, double width, const FontSpec& font,
                                                      int pixelSize, const TextMeasure& measure);
// Annotations over a scene, in the scene's coordinates times the zoom.
[[nodiscard]] PlacedText layOutAnnotations(const std::vector<Annotation>& annotations, const FontSpec& font,
                                           int zoom, const TextMeasure& measure);
