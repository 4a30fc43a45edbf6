// The CSS the views share: a box at a control's place, in its parent's
// pixels, colours and faces as CSS writes them.
#pragma once

#include "FontSpec.h"
#include "Raster.h"
#include "Rect.h"

#include <string>

inline std::string placed(const Rect& r)
{
    return "position:absolute;left:" + std::to_string(r.left) + "px;top:" + std::to_string(r.top)
        + "px;width:" + std::to_string(r.width) + "px;height:" + std::to_string(r.height) + "px;";
}

inline std::string cssColour(Rgb c)
{
    return "rgb(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + ")";
}

// The spec's families in order, then the generic family it falls back on:
// "'Liberation Sans','DejaVu Sans',sans-serif".
inline std::string cssFamilies(const FontSpec& font)
{
    std::string list;
    for (const std::string& family : font.families)
        list += "'" + family + "',";
    return list + (font.generic == GenericFamily::Serif ? "serif" : "sans-serif");
}

// The CSS font shorthand: "bold 16px 'Times New Roman',serif".
inline std::string cssFont(const FontSpec& font, int pixelSize)
{
    return std::string(font.bold ? "bold " : "") + std::to_string(pixelSize) + "px " + cssFamilies(font);
}
