// Composing the form's controls into one picture at a zoom, bottom first.
#include "FormPicture.h"

#include "ControlVisitor.h"
#include "Label.h"
#include "Panel.h"
#include "ScrollBar.h"

#include <algorithm>
#include <cassert>

namespace {

// Builds the form's pixels at zoom 1 and collects its text in enlarged pixels. formPicture walks
// the controls in the form's order, passes over those not shown, sets the composer's left and top,
// and lets accept pick the visit. The corner must be set before each accept, as the visits read
// it. Pixels of a later control cover those of an earlier one; paste and fill clip to the target.
void paste(Raster& target, const Raster& source, int left, int top)
{
    const Rect inside = Rect{left, top, source.width(), source.height()}.intersected(
        {0, 0, target.width(), target.height()});
    // With left at -4 the clipped left is 0, so copying starts at source column 4.
    for (int y = inside.top; y < inside.bottom(); ++y)
        std::copy_n(source.scanline(y - top) + (inside.left - left), inside.width, target.scanline(y) + inside.left);
}

void fill(Raster& target, const Rect& area, Rgb colour)
{
    const Rect inside = area.intersected({0, 0, target.width(), target.height()});
    for (int y = inside.top; y < inside.bottom(); ++y)
        std::fill_n(target.scanline(y) + inside.left, inside.width, colour);
}

void append(PlacedText& to, PlacedText text, int dx, int dy)
{
    for (PlacedRun& run : text.runs) {
        run.x += dx;
        run.baseline += dy;
        run.clip = run.clip.translated(dx, dy);
        to.runs.push_back(std::move(run));
    }
    for (PlacedDisc& disc : text.discs) {
        disc.box = disc.box.translated(dx, dy);
        to.discs.push_back(disc);
    }
}

// Each control at its place in the form: its pixels at zoom 1, its text at
// the zoom.
class Composer : public ControlVisitor {
public:
    Composer(FormPicture& picture, int zoom, const TextMeasure& measure)
        : m_picture(picture)
        , m_zoom(zoom)
        , m_measure(measure)
    {
    }
    int left = 0;  // the control's top-left corner in the form
    int top = 0;

    void visit(Panel& panel) override
    {
        if (const Scene* scene = panel.scene()) {
            paste(m_picture.pixels, scene->render(), left, top);
            // The layout counts from the panel's own corner in enlarged pixels, so that corner is
            // multiplied too: left 10 at zoom 3 moves the text by 30.
            append(m_picture.text,
                   layOutAnnotations(panel.Annotations.get(), panel.AnnotationFace, m_zoom, m_measure),
                   left * m_zoom, top * m_zoom);
        } else {
            paste(m_picture.pixels, panel.render(), left, top);
        }
    }
    void visit(Label& label) override
    {
        PlacedText text = layOutLabel(label, m_zoom, m_measure);
        // Rounds up so that the paper reaches under the whole text: a width of 100 at zoom 3 takes
        // 34 form pixels, as 33 would cover only 99.
        const auto cover = [&](int length) { return (length + m_zoom - 1) / m_zoom; };
        // The text's size is read here, before the text is moved away below.
        fill(m_picture.pixels, {left, top, cover(text.width), cover(text.height)}, label.Color);
        append(m_picture.text, std::move(text), left * m_zoom, top * m_zoom);
    }
    void visit(ScrollBar& bar) override { paste(m_picture.pixels, bar.render(), left, top); }

private:
    FormPicture& m_picture;
    int m_zoom;
    const TextMeasure& m_measure;
};

// Shown, and every container it lies in shown too.
bool shown(const Control& control)
{
    for (const Control* c = &control; c; c = c->Parent) {
        if (!c->Visible)
            return false;
    }
    return true;
}

} // namespace

FormPicture formPicture(const Form& form, int zoom, const TextMeasure& measure)
{
    assert(zoom >= 1);
    const Rect content = form.controlsBounds();  // the tour's panel is no part of the picture
    // The raster starts at the form's origin, not at the content's corner, so places in the form
    // serve as pixel positions unchanged.
    FormPicture picture{Raster(content.right(), content.bottom(), form.Color), zoom, {}};
    Composer composer(picture, zoom, measure);
    for (Control* control : form.controls()) {
        if (!shown(*control))
            continue;
        // Bounds count from the parent's corner: 5 in a panel at 20 gives 25.
        Rect place = control->bounds();
        for (const Control* parent = control->Parent; parent; parent = parent->Parent)
            place = place.translated(parent->bounds().left, parent->bounds().top);
        composer.left = place.left;
        composer.top = place.top;
        control->accept(composer);
    }
    return picture;
}
