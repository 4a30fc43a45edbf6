// A panel's background and bevel.
#include "Panel.h"

#include "Look.h"

// Paints the panel from 0,0, wherever it sits; a raised one must be at least 2 x 2 for drawEdge.
Raster Panel::render() const
{
    Raster out(m_bounds.width, m_bounds.height, Color);
    if (BevelOuter == Bevel::Raised)
        drawEdge(out, {0, 0, m_bounds.width, m_bounds.height}, ButtonHighlight, ButtonShadow);
    return out;
}
