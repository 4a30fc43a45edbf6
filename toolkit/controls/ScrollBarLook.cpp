// How the scroll bar looks: raised arrow buttons and thumb over a track
// checkered in the highlight and face colours. A held arrow is drawn sunk,
// with its arrow a pixel down and right; a held track part darkens.
#include "Look.h"
#include "ScrollBar.h"

#include "FillRect.h"

namespace {

enum class Pointing { Left, Right };

constexpr int ArrowColumns = 4;  // an arrow is a triangle 1, 3, 5 and 7 px tall

void drawTrack(Raster& out, const Rect& area, bool held)
{
    const Rgb even = held ? Black : ButtonHighlight;
    const Rgb odd = held ? ButtonDarkShadow : ButtonFace;
    for (int y = area.top; y < area.bottom(); ++y) {
        for (int x = area.left; x < area.right(); ++x)
            out.set(x, y, (x + y) % 2 == 0 ? even : odd);
    }
}

void drawButton(Raster& out, const Rect& area, bool held)
{
    fillRect(out, {area.left, area.right() - 1}, {area.top, area.bottom() - 1}, ButtonFace);
    if (held) {
        drawEdge(out, area, ButtonShadow, ButtonShadow);
        return;
    }
    drawEdge(out, area, ButtonFace, ButtonDarkShadow);
    drawEdge(out, {area.left + 1, area.top + 1, area.width - 2, area.height - 2}, ButtonHighlight,
             ButtonShadow);
}

void drawArrowButton(Raster& out, const Rect& area, Pointing pointing, bool held)
{
    drawButton(out, area, held);
    const int shift = held ? 1 : 0;
    const int margin = (area.width - ArrowColumns) / 2;
    const int tip = pointing == Pointing::Left ? area.left + margin : area.right() - 1 - margin;
    const int middle = area.top + area.height / 2 + shift;
    for (int i = 0; i < ArrowColumns; ++i) {
        const int x = (pointing == Pointing::Left ? tip + i : tip - i) + shift;
        fillRect(out, {x, x}, {middle - i, middle + i}, Black);
    }
}

} // namespace

Raster ScrollBar::render() const
{
    Raster out(m_bounds.width, m_bounds.height, ButtonFace);
    const Part held = pressedPart();
    for (Part page : {Part::PageLeft, Part::PageRight}) {
        if (!partRect(page).isEmpty())
            drawTrack(out, partRect(page), held == page);
    }
    drawButton(out, partRect(Part::Thumb), false);
    drawArrowButton(out, partRect(Part::LineLeft), Pointing::Left, held == Part::LineLeft);
    drawArrowButton(out, partRect(Part::LineRight), Pointing::Right, held == Part::LineRight);
    return out;
}
