// Words and keys laid over a scene: names of what a picture shows, and a
// legend. The core decides every one's text, place and alignment; a front
// end draws them with its own text renderer over the scene's pixels, so
// they stay sharp at every zoom. Nothing else is drawn inside their boxes.
#pragma once

#include "Raster.h"
#include "Rect.h"

#include <optional>
#include <string>
#include <vector>

// A piece of an annotation's text, on the line or as a subscript ("E", "C").
struct TextRun {
    std::string text;  // UTF-8
    bool subscript = false;

    friend bool operator==(const TextRun&, const TextRun&) = default;
};

enum class TextAlign { Left, Centre, Right };

struct Annotation {
    // Text, or a filled disc in the box's colour where the runs are empty.
    std::vector<TextRun> runs;
    std::optional<Rgb> disc;
    TextAlign align = TextAlign::Left;
    // The room it has, in scene pixels; a disc fills it. Text is vertically
    // centred in it, and horizontally at its left edge, centre or right
    // edge as `align` says, by its advance (TextLayout).
    Rect box;

    // Where the alignment puts the text: its left end, centre or right end,
    // at the height of its middle.
    [[nodiscard]] int anchorX() const
    {
        switch (align) {
        case TextAlign::Left: return box.left;
        case TextAlign::Centre: return box.left + box.width / 2;
        case TextAlign::Right: return box.right();
        }
        return box.left;
    }
    [[nodiscard]] int anchorY() const { return box.top + box.height / 2; }

    friend bool operator==(const Annotation&, const Annotation&) = default;
};
