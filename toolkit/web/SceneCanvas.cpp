// Dirty-area drawing of a scene panel on a canvas.
#include "web/SceneCanvas.h"

#include "web/Dom.h"
#include "web/Events.h"
#include "web/Style.h"

#include <string>

// The panel must have a scene, as the pointer is dereferenced at once. A change in the scene does
// not draw directly: the callback passes drawChanged() to afterEvent().
SceneCanvas::SceneCanvas(Panel& panel, int parent)
    : m_panel(panel)
    , m_scene(*panel.scene())
    , m_canvas(dom_create("canvas", parent, "scene"))
    , m_description(dom_create("div", parent, "description"))
    , m_names(panel, parent)
    , m_band(1, 1, PixelFormat::Rgba8)
    , m_repaint(m_scene, [this] { afterEvent([this] { drawChanged(); }); })
{
    dom_set_attribute(m_canvas, "width", std::to_string(m_scene.width()).c_str());
    dom_set_attribute(m_canvas, "height", std::to_string(m_scene.height()).c_str());
    dom_set_style(m_canvas, placed(panel.bounds()).c_str());
    dom_set_attribute(m_canvas, "role", "img");
    // The element's number keeps the id distinct when the page has several scenes.
    const std::string descriptionId = "description-" + std::to_string(m_description);
    dom_set_attribute(m_description, "id", descriptionId.c_str());
    // Hidden, so that a screen reader reads it once, as the picture's
    // description, and not again as text of the page.
    dom_set_attribute(m_description, "hidden", "");
    dom_set_attribute(m_canvas, "aria-describedby", descriptionId.c_str());
    followWords();
    // The panel has one Changed handler, so it must serve both the accessible words and the names
    // over the picture.
    m_panel.Changed = [this] {
        followWords();
        m_names.follow();
    };

    // The first drawing covers the whole scene; later ones cover just the areas handed over.
    draw(m_scene.bounds());
}

SceneCanvas::~SceneCanvas()
{
    m_panel.Changed = nullptr;
}

void SceneCanvas::followWords()
{
    dom_set_attribute(m_canvas, "aria-label", m_panel.AccessibleName.get().c_str());
    dom_set_text(m_description, m_panel.AccessibleDescription.get().c_str());
}

void SceneCanvas::drawChanged()
{
    for (const Rect& area : m_repaint.handOver())
        draw(area);
}

void SceneCanvas::draw(const Rect& area)
{
    // The buffer is reused, so each band must reach the canvas inside the callback, before the
    // next one overwrites it. Its pixels start at the buffer's beginning, while left and top say
    // where they go on the canvas.
    m_scene.composeInBands(area, m_band, [&](const Rect& band) {
        dom_put_pixels(m_canvas, m_band.data(), band.left, band.top, band.width, band.height);
    });
}
