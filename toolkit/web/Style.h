// The CSS the views share: a box at a control's place, in its parent's
// pixels, and colours as CSS writes them.
#pragma once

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
