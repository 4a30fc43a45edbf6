// How a text is lettered, the same in every front end: the faces to look
// for, the kind of face to fall back on where none of them is installed, its
// size and weight, and where a text has subscripts (the names' "E" "C"),
// their size and how far their baseline lies below the line's. Sizes are in
// form pixels, at zoom 1.
#pragma once

#include <string>
#include <vector>

enum class GenericFamily { Serif, SansSerif };

struct FontSpec {
    std::vector<std::string> families;  // first installed wins
    GenericFamily generic = GenericFamily::SansSerif;
    int pixelSize = 16;
    bool bold = false;
    int subscriptPixelSize = 0;  // 0: no subscripts
    int subscriptDrop = 0;

    friend bool operator==(const FontSpec&, const FontSpec&) = default;
};
